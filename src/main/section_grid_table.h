#pragma once

// The item-model face of a section grid: table columns 1 and on as the view's columns, and
// table column 0, the designations, as the row headers. Qt's accessibility reads the cells and
// the row headers through this adapter; the texts themselves stay in the GridModel.

#include "sections/grid_model.h"

#include <QAbstractTableModel>

namespace tarvel::ui {

class SectionGridTable : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit SectionGridTable(const sections::GridModel &grid, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // Takes the grid's new shape and texts; called after every load.
    void reload();

private:
    const sections::GridModel &m_grid;
    int m_rows = 0; // the shape as last announced to the views
    int m_cols = 0;
};

} // namespace tarvel::ui
