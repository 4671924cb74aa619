#pragma once

// The editors of the window's tables: a line that hands each keystroke to the table at once, so
// that the frame is solved as the user types, or a list of choices (editable for the section
// names, where typing finds a designation).

#include <QStringList>
#include <QStyledItemDelegate>

namespace tarvel::framewindow {

class LiveDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    // No choices: a line editor. editable: the list takes typed text too.
    explicit LiveDelegate(QStringList choices = {}, bool editable = false,
                          QObject *parent = nullptr);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;

private:
    QStringList m_choices;
    bool m_editable;
};

} // namespace tarvel::framewindow
