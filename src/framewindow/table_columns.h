#pragma once

// The widths of the window's table columns. Each column is as wide as the widest of its heading,
// its cells and the texts its editor may show (a list's choices, a number as long as one is
// typed), so that nothing in it is cut; the width the table has beyond that is shared evenly by
// the columns, so that no one column takes all of it. A table that holds its width asks the
// layout for the whole of what its columns need, and so never shows a horizontal scroll bar.

#include <QObject>
#include <QStringList>

#include <vector>

class QTableWidget;

namespace tarvel::framewindow {

// The widths of columns that need `needs` pixels in `available` pixels: each its need and an
// even share of what is left (the first columns take the odd pixels); just the needs when there
// is nothing left.
std::vector<int> sharedWidths(const std::vector<int> &needs, int available);

class ColumnWidths : public QObject
{
    Q_OBJECT

public:
    // Sizes the table's columns from now on; owned by the table. holdWidth: the table asks for
    // the width its columns need as its minimum.
    ColumnWidths(QTableWidget *table, bool holdWidth);

    // Texts the column's editor may show besides the cells' own; `list` when that editor is a
    // drop-down list, which needs room for its arrow.
    void setEditorTexts(int column, QStringList texts, bool list = false);

    // Measures the columns again: after the cells, the rows or their headings changed.
    void refit();

    // What each column needs, as last measured.
    const std::vector<int> &needs() const { return m_needs; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void share();

    QTableWidget *m_table;
    // Kept from the start: the filter still sees the viewport's last events while the table
    // around it is being destroyed, when the table may no longer be asked for it.
    QWidget *m_viewport;
    bool m_holdWidth;
    struct EditorTexts
    {
        QStringList texts;
        bool list = false;
    };
    std::vector<EditorTexts> m_editors;
    std::vector<int> m_needs;
};

} // namespace tarvel::framewindow
