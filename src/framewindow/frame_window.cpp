// The frame window's parts and menus. Editing and solving are in frame_window_edit.cpp, files
// and the sheet in frame_window_files.cpp.

#include "framewindow/frame_window.h"

#include "framewindow/frame_view.h"
#include "framewindow/live_delegate.h"
#include "framewindow/table_columns.h"
#include "platform/handler_guard.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace tarvel::framewindow {

namespace {

// Builds an empty table with one column per heading; its rows are added later when the tables are
// filled from the texts.
QTableWidget *table(QWidget *parent, const QString &objectName, const QString &accessibleName,
                    const QStringList &headings)
{
    auto *t = new QTableWidget(0, int(headings.size()), parent);
    t->setObjectName(objectName);
    t->setAccessibleName(accessibleName);
    t->setHorizontalHeaderLabels(headings);
    // Rows are the font's line height plus 8 pixels, so a 16 px line gives 24 px rows; keepRows
    // below multiplies this height.
    t->verticalHeader()->setDefaultSectionSize(t->fontMetrics().height() + 8);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setTabKeyNavigation(false); // Tab leaves the table; the arrows move within it
    // As in a spreadsheet: typing replaces the cell, F2 or a second click edits it. A cell that
    // opened its editor on merely becoming current would greet the window in edit mode.
    t->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked
                       | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    return t;
}

// Figures stand right-aligned under right-aligned headings, as in any table of numbers; words
// and their headings to the left.
void alignNumbers(QTableWidget *t, std::initializer_list<int> figures)
{
    // Every heading is set to the left first, then only the listed figure columns are turned to
    // the right. The header items exist because setHorizontalHeaderLabels in table() created them,
    // so this must run after table().
    for (int c = 0; c < t->columnCount(); ++c)
        t->horizontalHeaderItem(c)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    for (const int c : figures)
        t->horizontalHeaderItem(c)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

// The longest number a user is likely to type into a field.
const QString LongNumber = u"000000,0"_s;

// The object name lets orderTabs find the button with findChild.
QPushButton *button(QWidget *parent, const QString &objectName, const QString &text)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(objectName);
    return b;
}

} // namespace

// The order of calls matters: createEditor and createResults create the tables that fitColumns
// sizes, fillTables puts the starting texts into them before recompute runs, orderTabs needs every
// named widget to exist, and setFirstSize comes last because the editor's minimum width depends on
// the columns already fitted.
FrameWindow::FrameWindow(SectionCatalogue catalogue, QString program, QWidget *parent)
    : QMainWindow(parent)
    , m_catalogue(std::move(catalogue))
    , m_program(std::move(program))
    , m_texts(framewindow::newFrame())
{
    setObjectName(u"frameWindow"_s);
    auto *splitter = new QSplitter(Qt::Horizontal, this);
    splitter->addWidget(createEditor());
    auto *right = new QSplitter(Qt::Vertical, splitter);
    m_view = new FrameView(right);
    right->addWidget(m_view);
    right->addWidget(createResults());
    // When the right side is resized, the drawing and the results share its height 3 to 2; the
    // outer splitter shares width 2 to 3.
    right->setStretchFactor(0, 3);
    right->setStretchFactor(1, 2);
    splitter->addWidget(right);
    splitter->setStretchFactor(0, 2);
    splitter->setStretchFactor(1, 3);
    // Neither side can be dragged down to nothing; each keeps at least its minimum size.
    splitter->setChildrenCollapsible(false);
    setCentralWidget(splitter);
    createMenus();
    fitColumns();
    fillTables();
    recompute();
    updateTitle();
    orderTabs();
    setFirstSize();
}

// One ColumnWidths per table, in the order bays, storeys, bases, members, results. The indices 0
// to 3 below rely on that order. The second argument is true for the four editor tables and false
// for the results table.
void FrameWindow::fitColumns()
{
    // The tables on the left keep the width their columns need: the window is made no narrower
    // than that, and the splitter cannot squeeze them. The results table may scroll.
    for (QTableWidget *t : {m_bays, m_storeys, m_bases, m_members, m_table})
        m_widths.push_back(new ColumnWidths(t, t != m_table));
    // Each column is sized for the widest text it is expected to hold: LongNumber for typed
    // numbers, the full list of choices for the base kind, the axis and the section.
    m_widths[0]->setEditorTexts(0, {LongNumber});
    m_widths[1]->setEditorTexts(0, {LongNumber});
    m_widths[2]->setEditorTexts(0, {u"запъване"_s, u"става"_s, u"еластично запъване"_s}, true);
    m_widths[2]->setEditorTexts(1, {LongNumber});
    // The section column is as wide as the catalogue's longest designation needs.
    m_widths[3]->setEditorTexts(0, m_catalogue.designations(), true);
    m_widths[3]->setEditorTexts(1, {u"Jx"_s, u"Jy"_s}, true);
    m_widths[3]->setEditorTexts(2, {LongNumber});
    m_widths[3]->setEditorTexts(3, {LongNumber});
}

void FrameWindow::setFirstSize()
{
    // The left side at the width its tables need and a little more, the drawing as wide again
    // at least; no larger than the screen's free area, where a window manager's frame must fit
    // too, unless the tables need more.
    auto *splitter = static_cast<QSplitter *>(centralWidget());
    // The left side is the editor's minimum width plus 5 %, so a 400 px minimum gives 420. The
    // window is then at least 1200 px wide or twice that plus 80, whichever is larger; for
    // example, a left side of 700 asks for 1480 × 780.
    const int left = splitter->widget(0)->minimumSizeHint().width() * 21 / 20;
    const QSize wanted(std::max(1200, left * 2 + 80), 780);
    const QSize screen = this->screen()->availableGeometry().size() * 0.94;
    // The window is cut to 94 % of the free screen area, then grown back to the window's minimum.
    // On a free area of 1366 × 728 the limit is 1284 × 684, but tables that need more still get
    // it.
    resize(wanted.boundedTo(screen).expandedTo(minimumSizeHint()));
    // Gives the left side exactly its computed width and the rest to the drawing and results.
    splitter->setSizes({left, width() - left});
}

void FrameWindow::orderTabs()
{
    // Each table before its own buttons, then down the left side, then the drawing and the
    // results line by line.
    QWidget *previous = nullptr;
    // The names must match the setObjectName calls in the create functions. Q_ASSERT stops a debug
    // build when one of them is renamed. Each pair is chained, so the list order is the Tab order.
    for (const char *name :
         {"baysTable", "addBay", "removeBay", "storeysTable", "addStorey", "removeStorey",
          "basesTable", "membersTable", "projectEdit", "elementEdit", "engineerEdit", "frameView",
          "lambdaLabel", "modeLabel", "copyResults", "messageLabel", "resultsTable"}) {
        auto *next = findChild<QWidget *>(QString::fromLatin1(name));
        Q_ASSERT(next);
        if (previous)
            QWidget::setTabOrder(previous, next);
        previous = next;
    }
}

QWidget *FrameWindow::createEditor()
{
    auto *panel = new QWidget;
    auto *layout = new QVBoxLayout(panel);

    auto *frameBox = new QGroupBox(u"Отвори и етажи"_s, panel);
    auto *frameLayout = new QGridLayout(frameBox);
    m_bays = table(frameBox, u"baysTable"_s, u"Отвори"_s, {u"Ширина, cm"_s});
    // The storeys table gets a delegate only for its height column; the braced column keeps the
    // table's default editing.
    m_bays->setItemDelegate(new LiveDelegate({}, false, m_bays));
    m_storeys = table(frameBox, u"storeysTable"_s, u"Етажи, от долу нагоре"_s,
                      {u"Височина, cm"_s, u"Укрепен"_s});
    m_storeys->setItemDelegateForColumn(0, new LiveDelegate({}, false, m_storeys));
    alignNumbers(m_bays, {0});
    alignNumbers(m_storeys, {0});
    frameLayout->addWidget(m_bays, 0, 0, 1, 2);
    frameLayout->addWidget(m_storeys, 0, 2, 1, 2);
    auto *addBayButton = button(frameBox, u"addBay"_s, u"Добави &отвор"_s);
    auto *removeBayButton = button(frameBox, u"removeBay"_s, u"Пре&махни отвор"_s);
    auto *addStoreyButton = button(frameBox, u"addStorey"_s, u"Добави &етаж"_s);
    auto *removeStoreyButton = button(frameBox, u"removeStorey"_s, u"Премахни е&таж"_s);
    frameLayout->addWidget(addBayButton, 1, 0);
    frameLayout->addWidget(removeBayButton, 1, 1);
    frameLayout->addWidget(addStoreyButton, 1, 2);
    frameLayout->addWidget(removeStoreyButton, 1, 3);
    connect(addBayButton, &QPushButton::clicked, this, &FrameWindow::addBay);
    connect(removeBayButton, &QPushButton::clicked, this, &FrameWindow::removeBay);
    connect(addStoreyButton, &QPushButton::clicked, this, &FrameWindow::addStorey);
    connect(removeStoreyButton, &QPushButton::clicked, this, &FrameWindow::removeStorey);
    // Del removes the bay or the storey of the current row.
    auto *deleteBay
        = new QShortcut(QKeySequence::Delete, m_bays, nullptr, nullptr, Qt::WidgetShortcut);
    connect(deleteBay, &QShortcut::activated, this, &FrameWindow::removeBay);
    auto *deleteStorey
        = new QShortcut(QKeySequence::Delete, m_storeys, nullptr, nullptr, Qt::WidgetShortcut);
    connect(deleteStorey, &QShortcut::activated, this, &FrameWindow::removeStorey);
    // The stretch factors 2, 2 and 5 give the members' table most of the spare height; the head
    // box gets none.
    layout->addWidget(frameBox, 2);

    auto *basesBox = new QGroupBox(u"Опори на колонните оси"_s, panel);
    auto *basesLayout = new QVBoxLayout(basesBox);
    m_bases = table(basesBox, u"basesTable"_s, u"Опори"_s, {u"Опора"_s, u"S, kN·m/rad"_s});
    m_bases->setItemDelegateForColumn(
        0, new LiveDelegate({u"запъване"_s, u"става"_s, u"еластично запъване"_s}, false, m_bases));
    m_bases->setItemDelegateForColumn(1, new LiveDelegate({}, false, m_bases));
    alignNumbers(m_bases, {1});
    basesLayout->addWidget(m_bases);
    layout->addWidget(basesBox, 2);

    auto *membersBox = new QGroupBox(u"Колони и ригели"_s, panel);
    auto *membersLayout = new QVBoxLayout(membersBox);
    m_members = table(membersBox, u"membersTable"_s, u"Колони и ригели"_s,
                      {u"Сечение"_s, u"Ос"_s, u"J, cm⁴"_s, u"N, kN"_s});
    // The list of sections begins with an empty entry, so a member can be set back to no section,
    // which means its J is typed.
    QStringList sections {QString()};
    sections += m_catalogue.designations();
    m_members->setItemDelegateForColumn(0, new LiveDelegate(sections, true, m_members));
    m_members->setItemDelegateForColumn(1, new LiveDelegate({u"Jx"_s, u"Jy"_s}, false, m_members));
    m_members->setItemDelegateForColumn(2, new LiveDelegate({}, false, m_members));
    m_members->setItemDelegateForColumn(3, new LiveDelegate({}, false, m_members));
    alignNumbers(m_members, {2, 3});
    membersLayout->addWidget(m_members);
    // When the catalogue is empty, the note carries the catalogue's own error and asks for J to be
    // typed instead.
    auto *note = new QLabel(
        m_catalogue.empty()
            ? u"Каталогът на сеченията не е зареден (%1): въведете J."_s.arg(m_catalogue.error())
            : u"Сечение от каталога (празно: J се въвежда); N — натиск в колоната."_s,
        membersBox);
    note->setWordWrap(true);
    membersLayout->addWidget(note);
    layout->addWidget(membersBox, 5);
    layout->addWidget(createHeadBox());

    // The short tables keep room for a few rows without a scroll bar; the members' table, long
    // and scrolled anyway, gives way when the window is low.
    const auto keepRows = [](QTableWidget *t, int rows) {
        // The minimum height is the header plus the given number of rows plus the frame on both
        // sides. With a 26 px header, 24 px rows and a 1 px frame, four rows need 26 + 96 + 2 =
        // 124 px.
        t->setMinimumHeight(t->horizontalHeader()->sizeHint().height()
                            + rows * t->verticalHeader()->defaultSectionSize()
                            + 2 * t->frameWidth());
    };
    keepRows(m_bays, 4);
    keepRows(m_storeys, 4);
    keepRows(m_bases, 5);

    // Every edit in the four editor tables goes through tableEdited; the results table is
    // read-only and is not connected.
    for (QTableWidget *t : {m_bays, m_storeys, m_bases, m_members})
        connect(t, &QTableWidget::itemChanged, this, &FrameWindow::tableEdited);
    return panel;
}

// The head of the sheet, shared with the check window's sheet: what was typed last in either
// window, kept at every change.
QWidget *FrameWindow::createHeadBox()
{
    // The fields start from the stored sheet head. Each text change writes back all three fields
    // together through sheetHead, so every keystroke in any field stores the whole head.
    auto *box = new QGroupBox(u"Заглавна част на листа"_s);
    auto *layout = new QFormLayout(box);
    const platform::SheetHead head = platform::loadSheetHead();
    const auto field = [&](const QString &name, const QString &accessible, const QString &text,
                           const QString &caption) {
        auto *edit = new QLineEdit(text, box);
        edit->setObjectName(name);
        edit->setAccessibleName(accessible);
        layout->addRow(caption, edit);
        // The store runs inside platform::runHandler rather than directly in the slot.
        connect(edit, &QLineEdit::textChanged, this, [this] {
            platform::runHandler([this] { platform::storeSheetHead(sheetHead()); });
        });
        return edit;
    };
    // The access keys differ from the buttons' above them (о, е are taken there).
    m_project = field(u"projectEdit"_s, u"Обект"_s, head.project, u"О&бект:"_s);
    m_element = field(u"elementEdit"_s, u"Елемент"_s, head.element, u"Е&лемент:"_s);
    m_engineer = field(u"engineerEdit"_s, u"Изготвил"_s, head.engineer, u"&Изготвил:"_s);
    return box;
}

// Read from the three line edits at the time of the call, so it returns what is typed now.
platform::SheetHead FrameWindow::sheetHead() const
{
    return {
        .project = m_project->text(), .element = m_element->text(), .engineer = m_engineer->text()};
}

QWidget *FrameWindow::createResults()
{
    auto *panel = new QWidget;
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(4, 0, 4, 4);
    auto *line = new QHBoxLayout;
    m_lambda = new QLabel(panel);
    m_lambda->setObjectName(u"lambdaLabel"_s);
    // λ_cr can be selected with the mouse or keyboard and copied; it also takes Tab focus like the
    // other result labels.
    m_lambda->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_lambda->setFocusPolicy(Qt::TabFocus);
    m_mode = new QLabel(panel);
    m_mode->setObjectName(u"modeLabel"_s);
    m_mode->setFocusPolicy(Qt::TabFocus);
    auto *copy = button(panel, u"copyResults"_s, u"&Копирай таблицата"_s);
    connect(copy, &QPushButton::clicked, this, &FrameWindow::copyResults);
    line->addWidget(m_lambda);
    line->addSpacing(16);
    line->addWidget(m_mode, 1);
    line->addWidget(copy);
    layout->addLayout(line);
    m_message = new QLabel(panel);
    m_message->setObjectName(u"messageLabel"_s);
    m_message->setWordWrap(true);
    m_message->setFocusPolicy(Qt::TabFocus);
    QPalette warning = m_message->palette();
    // Only the text colour changes: the message is shown in dark red on the palette's own
    // background.
    warning.setColor(QPalette::WindowText, QColor(180, 20, 20));
    m_message->setPalette(warning);
    layout->addWidget(m_message);
    // The values are reached by Tab for a screen reader; a sighted user sees where the focus is.
    for (QLabel *label : {m_lambda, m_mode, m_message})
        label->setStyleSheet(u"QLabel { border: 1px solid transparent; padding: 1px; }"
                             " QLabel:focus { border: 1px dotted palette(highlight); }"_s);
    m_table = table(panel, u"resultsTable"_s, u"μ на колоните"_s,
                    {u"Етаж"_s, u"Ос"_s, u"Сечение"_s, u"N, kN"_s, u"Ncr, kN"_s, u"μ точно"_s,
                     u"μ по норма"_s, u"Разлика, %"_s});
    alignNumbers(m_table, {0, 1, 3, 4, 5, 6, 7});
    // The results can be selected in whole rows but not edited. The table is sorted by the storey
    // column ascending from the start.
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSortingEnabled(true);
    m_table->sortByColumn(0, Qt::AscendingOrder);
    m_table->verticalHeader()->hide();
    auto *copyKey
        = new QShortcut(QKeySequence::Copy, m_table, nullptr, nullptr, Qt::WidgetShortcut);
    connect(copyKey, &QShortcut::activated, this, &FrameWindow::copyResults);
    layout->addWidget(m_table, 1);
    return panel;
}

void FrameWindow::createMenus()
{
    // The slot parameter is generic, so it accepts both member functions and lambdas. save, saveAs
    // and close are wrapped in lambdas that drop their results.
    const auto add = [this](QMenu *menu, const QString &name, const QString &text,
                            const QKeySequence &key, auto slot) {
        QAction *action = menu->addAction(text);
        action->setObjectName(name);
        action->setShortcut(key);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    QMenu *file = menuBar()->addMenu(u"&Файл"_s);
    add(file, u"actionNew"_s, u"&Нова рамка"_s, QKeySequence::New, &FrameWindow::newFrame);
    add(file, u"actionOpen"_s, u"&Отвори…"_s, QKeySequence::Open, &FrameWindow::openFrame);
    add(file, u"actionSave"_s, u"&Запази"_s, QKeySequence::Save, [this] { save(); });
    add(file, u"actionSaveAs"_s, u"Запази &като…"_s, QKeySequence(u"Ctrl+Shift+S"_s),
        [this] { saveAs(); });
    add(file, u"actionSheet"_s, u"Запази като &PDF…"_s, QKeySequence(u"Ctrl+P"_s),
        &FrameWindow::saveSheet);
    file->addSeparator();
    add(file, u"actionClose"_s, u"&Затвори"_s, QKeySequence(u"Ctrl+Q"_s), [this] { close(); });
    QMenu *frame = menuBar()->addMenu(u"&Рамка"_s);
    add(frame, u"actionAddBay"_s, u"Добави &отвор"_s, QKeySequence(u"Ctrl+Shift+B"_s),
        &FrameWindow::addBay);
    // The remove actions have no shortcut of their own; Del removes only from within the bays and
    // storeys tables.
    add(frame, u"actionRemoveBay"_s, u"&Премахни отвор"_s, QKeySequence(), &FrameWindow::removeBay);
    add(frame, u"actionAddStorey"_s, u"Добави &етаж"_s, QKeySequence(u"Ctrl+Shift+E"_s),
        &FrameWindow::addStorey);
    add(frame, u"actionRemoveStorey"_s, u"Премахни е&таж"_s, QKeySequence(),
        &FrameWindow::removeStorey);
    QMenu *edit = menuBar()->addMenu(u"Ре&дактиране"_s);
    add(edit, u"actionCopy"_s, u"&Копирай таблицата на μ"_s, QKeySequence(u"Ctrl+Shift+C"_s),
        &FrameWindow::copyResults);
}

// Does nothing before the first successful result. After that, it copies the last kept result,
// written with the current separator.
void FrameWindow::copyResults()
{
    if (m_results)
        QApplication::clipboard()->setText(resultsTableText(*m_results, separator()));
}

void FrameWindow::closeEvent(QCloseEvent *event)
{
    // confirmDiscard decides; an ignored event keeps the window open with its texts unchanged.
    if (confirmDiscard())
        event->accept();
    else
        event->ignore();
}

} // namespace tarvel::framewindow
