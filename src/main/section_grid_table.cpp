/*
 * Presents the GridModel to Qt's item views and screen readers, reading every text from the grid
 * on each call rather than copying it. View column c is grid column c + FixedCols, and grid column
 * 0 comes out as the vertical header. The row and column counts are cached and change only inside
 * reload's reset, so reload must follow every change in the grid's shape.
 */
#include "main/section_grid_table.h"

namespace tarvel::ui {

namespace {

constexpr Qt::Alignment CellAlignment = Qt::AlignLeft | Qt::AlignBottom;

} // namespace

// With FixedCols of 1, a grid of 10 columns gives the view 9.
SectionGridTable::SectionGridTable(const sections::GridModel &grid, QObject *parent)
    : QAbstractTableModel(parent)
    , m_grid(grid)
    , m_rows(grid.RowCount())
    , m_cols(grid.ColCount() - sections::GridModel::FixedCols)
{ }

int SectionGridTable::rowCount(const QModelIndex &parent) const
{
    // A flat table: no index has children.
    return parent.isValid() ? 0 : m_rows;
}

int SectionGridTable::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_cols;
}

QVariant SectionGridTable::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return QString::fromStdString(
            m_grid.GetCellEx(index.column() + sections::GridModel::FixedCols, index.row()));
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(CellAlignment);
    default:
        return {};
    }
}

QVariant SectionGridTable::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The horizontal header is hidden, so only row headers carry text.
    if (orientation != Qt::Vertical)
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return QString::fromStdString(m_grid.GetCellEx(0, section));
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(CellAlignment);
    default:
        return {};
    }
}

Qt::ItemFlags SectionGridTable::flags(const QModelIndex &index) const
{
    // Selectable for the range selection and for screen readers; never editable.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

void SectionGridTable::reload()
{
    beginResetModel();
    // Read between begin and end, so views never see counts that disagree with the rows they hold.
    m_rows = m_grid.RowCount();
    m_cols = m_grid.ColCount() - sections::GridModel::FixedCols;
    endResetModel();
}

} // namespace tarvel::ui
