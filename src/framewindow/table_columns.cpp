#include "framewindow/table_columns.h"

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTableWidget>

#include <algorithm>
#include <numeric>

namespace tarvel::framewindow {

std::vector<int> sharedWidths(const std::vector<int> &needs, int available)
{
    std::vector<int> widths = needs;
    const int spare = available - std::accumulate(needs.begin(), needs.end(), 0);
    if (widths.empty() || spare <= 0)
        return widths;
    const int n = int(widths.size());
    for (int c = 0; c < n; ++c)
        widths[std::size_t(c)] += spare / n + (c < spare % n ? 1 : 0);
    return widths;
}

ColumnWidths::ColumnWidths(QTableWidget *table, bool holdWidth)
    : QObject(table)
    , m_table(table)
    , m_viewport(table->viewport())
    , m_holdWidth(holdWidth)
{
    table->horizontalHeader()->setStretchLastSection(false);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // The viewport's width is what the columns share; it changes with the window, when the
    // vertical scroll bar comes or goes, and when the row headings widen, which moves the
    // viewport's edge without always resizing it while the table is being laid out.
    m_viewport->installEventFilter(this);
    connect(table->verticalHeader(), &QHeaderView::geometriesChanged, this, &ColumnWidths::share,
            Qt::QueuedConnection);
}

void ColumnWidths::setEditorTexts(int column, QStringList texts, bool list)
{
    if (int(m_editors.size()) <= column)
        m_editors.resize(std::size_t(column) + 1);
    m_editors[std::size_t(column)] = {std::move(texts), list};
}

void ColumnWidths::refit()
{
    const QFontMetrics metrics = m_table->fontMetrics();
    QStyle *style = m_table->style();
    // A cell's text sits between the focus frame's margins and the grid line.
    const int cellPadding
        = 2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_table) + 1) + 1;
    m_needs.assign(std::size_t(m_table->columnCount()), 0);
    for (int c = 0; c < m_table->columnCount(); ++c) {
        // QTableView hides its override; the view's own is public.
        const QAbstractItemView *view = m_table;
        int need
            = std::max(m_table->horizontalHeader()->sectionSizeHint(c), view->sizeHintForColumn(c));
        if (c < int(m_editors.size())) {
            const EditorTexts &editor = m_editors[std::size_t(c)];
            int text = 0;
            for (const QString &t : editor.texts)
                text = std::max(text, metrics.horizontalAdvance(t));
            if (editor.list) {
                QStyleOptionComboBox option;
                option.initFrom(m_table);
                option.editable = true;
                need = std::max(need,
                                style
                                    ->sizeFromContents(QStyle::CT_ComboBox, &option,
                                                       QSize(text, metrics.height()), m_table)
                                    .width());
            } else if (text > 0) {
                need = std::max(need, text + cellPadding + 4);
            }
        }
        m_needs[std::size_t(c)] = need;
    }
    if (m_holdWidth) {
        // Room for the row headings, the frame and a vertical scroll bar, which comes as soon
        // as the rows outgrow the table.
        const int width = m_table->verticalHeader()->sizeHint().width()
            + std::accumulate(m_needs.begin(), m_needs.end(), 0) + 2 * m_table->frameWidth()
            + m_table->verticalScrollBar()->sizeHint().width();
        m_table->setMinimumWidth(width);
    }
    share();
}

bool ColumnWidths::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_viewport && event->type() == QEvent::Resize)
        share();
    return QObject::eventFilter(watched, event);
}

void ColumnWidths::share()
{
    if (int(m_needs.size()) != m_table->columnCount())
        return; // not measured yet
    const std::vector<int> widths = sharedWidths(m_needs, m_table->viewport()->width());
    for (int c = 0; c < int(widths.size()); ++c)
        m_table->horizontalHeader()->resizeSection(c, widths[std::size_t(c)]);
}

} // namespace tarvel::framewindow
