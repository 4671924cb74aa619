#include "main/section_grid.h"

#include "main/section_grid_cell_painter.h"
#include "main/section_grid_fixed_column.h"
#include "main/section_grid_table.h"
#include "platform/fonts.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyleOptionViewItem>
#include <QWheelEvent>

#include <optional>

namespace tarvel::ui {

using sections::GridModel;
using sections::GridMove;

namespace {

// One notch of an ordinary mouse wheel, in eighths of a degree.
constexpr int WheelNotch = 120;

std::optional<GridMove> navigationMove(const QKeyEvent &event)
{
    const bool ctrl = event.modifiers().testFlag(Qt::ControlModifier);
    switch (event.key()) {
    case Qt::Key_Up:
        return GridMove::Up;
    case Qt::Key_Down:
        return GridMove::Down;
    case Qt::Key_Left:
        return GridMove::Left;
    case Qt::Key_Right:
        return GridMove::Right;
    case Qt::Key_PageUp:
        return GridMove::PageUp;
    case Qt::Key_PageDown:
        return GridMove::PageDown;
    case Qt::Key_Home:
        return ctrl ? GridMove::FirstRow : GridMove::Home;
    case Qt::Key_End:
        return ctrl ? GridMove::LastRow : GridMove::End;
    default:
        return std::nullopt;
    }
}

} // namespace

SectionGrid::SectionGrid(QWidget *parent)
    : QTableView(parent)
    , m_table(new SectionGridTable(m_grid, this))
    , m_fixedColumn(new SectionGridFixedColumn(this))
{
    setVerticalHeader(m_fixedColumn);
    setModel(m_table);
    auto *cellPainter = new SectionGridCellPainter(m_grid, this);
    setItemDelegate(cellPainter);

    horizontalHeader()->hide(); // no header row
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setMinimumSectionSize(0);
    setCornerButtonEnabled(false);
    // The cells draw the grid lines themselves, in whole device pixels at every scale.
    setShowGrid(false);
    setWordWrap(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setTabKeyNavigation(false);
    // The view scrolls where the model says, never on its own.
    setAutoScroll(false);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The wheel must not take the focus: it moves the current row only in a focused grid.
    setFocusPolicy(Qt::StrongFocus);

    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QColor gridColour = QColor::fromRgb(
        static_cast<QRgb>(style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this)));
    cellPainter->setGridColour(gridColour);
    m_fixedColumn->setGridColour(gridColour);
    useFixedFont();

    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &SectionGrid::onScrollBarMoved);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, &SectionGrid::onScrollBarMoved);
    m_grid.OnClick = [this] { Q_EMIT clicked(); };
    m_grid.setChangeObserver([this](unsigned changes) { onGridChanged(changes); });
    onGridChanged(sections::ContentChanged | sections::CursorChanged | sections::ScrollChanged);
}

SectionGrid::~SectionGrid()
{
    // The adapter and the painter read the model, which goes before the view's own teardown.
    m_grid.OnClick = nullptr;
    m_grid.setChangeObserver(nullptr);
    setModel(nullptr);
    delete m_table;
}

void SectionGrid::load(const sections::Sheet &sheet, char32_t decimalSeparator)
{
    const bool updates = updatesEnabled();
    setUpdatesEnabled(false);
    m_grid.load(sheet, decimalSeparator);
    setUpdatesEnabled(updates);
}

QModelIndex SectionGrid::cellIndex(int col, int row) const
{
    return m_table->index(row, col - GridModel::FixedCols);
}

QString SectionGrid::GetCellEx(int col, int row) const
{
    return QString::fromStdString(m_grid.GetCellEx(col, row));
}

QString SectionGrid::GotoCell(int col, int row)
{
    const std::optional<std::string> error = m_grid.GotoCell(col, row);
    return error ? QString::fromStdString(*error) : QString();
}

void SectionGrid::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid())
        m_grid.press(index.column() + GridModel::FixedCols, index.row());
}

void SectionGrid::mouseMoveEvent(QMouseEvent *event)
{
    if (!event->buttons().testFlag(Qt::LeftButton))
        return;
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid())
        m_grid.dragTo(index.column() + GridModel::FixedCols, index.row());
}

void SectionGrid::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_grid.release();
}

void SectionGrid::mouseDoubleClickEvent(QMouseEvent *)
{
    // The second press of a double click takes nothing, so its release fires nothing: a
    // double click picks once.
}

void SectionGrid::keyPressEvent(QKeyEvent *event)
{
    const std::optional<GridMove> how = navigationMove(*event);
    if (!how) {
        // Enter, Escape and the rest belong to the window.
        event->ignore();
        return;
    }
    m_grid.move(*how);
    event->accept();
}

void SectionGrid::wheelEvent(QWheelEvent *event)
{
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    // Away from the user is up. Each whole notch moves one row; at the first or last row the
    // move does nothing, and the notch is spent all the same.
    m_wheelDelta += event->angleDelta().y();
    while (m_wheelDelta >= WheelNotch) {
        m_wheelDelta -= WheelNotch;
        m_grid.move(GridMove::Up);
    }
    while (m_wheelDelta <= -WheelNotch) {
        m_wheelDelta += WheelNotch;
        m_grid.move(GridMove::Down);
    }
    event->accept();
}

void SectionGrid::changeEvent(QEvent *event)
{
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        useFixedFont();
}

void SectionGrid::updateGeometries()
{
    m_pushingScroll = true;
    QTableView::updateGeometries();
    m_pushingScroll = false;
    m_grid.setViewportSize(viewport()->width(), viewport()->height());
    showScrollPosition();
    showFirstColumnFromItsLeftEdge();
}

void SectionGrid::scrollContentsBy(int dx, int dy)
{
    QTableView::scrollContentsBy(dx, dy);
    showFirstColumnFromItsLeftEdge();
}

// The grid scrolls by whole columns, the first one shown starting at the left edge. At the end
// of its scroll bar Qt lines up the last column's right end with the view's instead, which
// shows only the empty right end of a column wider than the view.
void SectionGrid::showFirstColumnFromItsLeftEdge()
{
    QHeaderView *columns = horizontalHeader();
    const int first = columns->logicalIndex(horizontalScrollBar()->value());
    if (first < 0)
        return;
    const int left = columns->sectionPosition(first);
    if (columns->offset() == left)
        return;
    columns->setOffset(left);
    viewport()->update();
}

void SectionGrid::onGridChanged(unsigned changes)
{
    if (changes & sections::ContentChanged) {
        m_table->reload();
        applySizes();
    }
    if (changes & (sections::ContentChanged | sections::CursorChanged))
        showCursor();
    if (changes & (sections::ContentChanged | sections::ScrollChanged))
        showScrollPosition();
}

void SectionGrid::applySizes()
{
    // Sections take the default size first, so that only rows and columns of their own size
    // need one call each.
    verticalHeader()->setDefaultSectionSize(m_grid.defaultRowHeight());
    for (int row = 0; row < m_grid.RowCount(); ++row) {
        if (m_grid.rowHeight(row) != m_grid.defaultRowHeight())
            setRowHeight(row, m_grid.rowHeight(row));
    }
    horizontalHeader()->setDefaultSectionSize(m_grid.defaultColWidth());
    for (int col = GridModel::FixedCols; col < m_grid.ColCount(); ++col) {
        if (m_grid.colWidth(col) != m_grid.defaultColWidth())
            setColumnWidth(col - GridModel::FixedCols, m_grid.colWidth(col));
    }
    m_fixedColumn->setFixedWidth(m_grid.colWidth(0));
    updateGeometries();
}

void SectionGrid::showCursor()
{
    // Qt's selection mirrors the model's for screen readers; the painting reads the model.
    QItemSelectionModel *selection = selectionModel();
    const sections::GridRange range = m_grid.selection();
    const int offset = GridModel::FixedCols;
    selection->setCurrentIndex(m_table->index(m_grid.GetRowEx(), m_grid.currentCol() - offset),
                               QItemSelectionModel::NoUpdate);
    selection->select(QItemSelection(m_table->index(range.top, range.left - offset),
                                     m_table->index(range.bottom, range.right - offset)),
                      QItemSelectionModel::ClearAndSelect);
    viewport()->update();
}

void SectionGrid::showScrollPosition()
{
    m_pushingScroll = true;
    verticalScrollBar()->setValue(m_grid.topRow());
    horizontalScrollBar()->setValue(m_grid.leftCol() - GridModel::FixedCols);
    m_pushingScroll = false;
}

void SectionGrid::onScrollBarMoved()
{
    if (m_pushingScroll)
        return;
    m_grid.scrollTo(verticalScrollBar()->value(),
                    horizontalScrollBar()->value() + GridModel::FixedCols);
}

void SectionGrid::useFixedFont()
{
    m_fixedColumn->setFont(platform::boldFont(font()));
}

} // namespace tarvel::ui
