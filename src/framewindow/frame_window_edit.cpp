// The frame window's editing: the tables shown from the texts and each edit written back, the
// shape edits, and the solve after every change with its results or the mark of a bad entry.

#include "framewindow/frame_window.h"

#include "framewindow/frame_view.h"
#include "framewindow/table_columns.h"
#include "platform/regional_settings.h"

#include <QAccessible>
#include <QLabel>
#include <QTableWidget>

using namespace Qt::Literals::StringLiterals;

namespace tarvel::framewindow {

namespace {

using Field = FieldPlace::Field;
using Kind = stability::FrameBase::Kind;

// Background of the single cell that markProblem marks as the place of the current problem;
// markProblem recognises a marked cell by any background other than the default brush.
const QColor BadBackground(255, 205, 205);
// Text colour for the cells that cell() makes read-only, so they look different from cells the
// user can type in.
const QColor ReadOnlyText(110, 110, 110);

// Display name of a base kind for the bases table; kindOf turns these same names back, and Fixed,
// or any value not listed, falls through to the last name.
QString kindName(Kind kind)
{
    switch (kind) {
    case Kind::Hinged:
        return u"става"_s;
    case Kind::Elastic:
        return u"еластично запъване"_s;
    case Kind::Fixed:
        break;
    }
    return u"запъване"_s;
}

// Inverse of kindName for the text the bases editor hands back: only the exact names for Hinged
// and Elastic are recognised, and any other text, empty included, reads as Fixed.
Kind kindOf(const QString &name)
{
    if (name == u"става"_s)
        return Kind::Hinged;
    if (name == u"еластично запъване"_s)
        return Kind::Elastic;
    return Kind::Fixed;
}

constexpr Qt::Alignment Figure = Qt::AlignRight | Qt::AlignVCenter;

// A read-only cell loses only its editable flag and is drawn grey, so it can still be selected and
// read; alignment is set only when one is given.
QTableWidgetItem *cell(const QString &text, bool editable, Qt::Alignment alignment = {})
{
    auto *item = new QTableWidgetItem(text);
    if (alignment)
        item->setTextAlignment(alignment);
    if (!editable) {
        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        item->setForeground(ReadOnlyText);
    }
    return item;
}

// A number in the results table that sorts by its value, not its text.
class NumberItem : public QTableWidgetItem
{
public:
    // The value is kept under Qt::UserRole, so sorting compares numbers while the text may carry
    // separators, a mark or a dash.
    NumberItem(const QString &text, double value)
        : QTableWidgetItem(text)
    {
        setData(Qt::UserRole, value);
        setTextAlignment(Figure);
    }
    bool operator<(const QTableWidgetItem &other) const override
    {
        return data(Qt::UserRole).toDouble() < other.data(Qt::UserRole).toDouble();
    }
};

// Which member a row of the members table is: per storey its columns, then its beams.
struct MemberRow
{
    bool column = false;
    std::size_t storey = 0, index = 0;
};

// Rows run storey by storey, and each block holds one column per line followed by one beam per
// bay. Example: with 3 lines and 2 bays there are 5 rows per storey, so row 7 gives storey 1, k =
// 2, column 2, and row 8 gives storey 1, beam 0. The lines and bays together must not be zero, or
// the modulo has nothing to divide by.
MemberRow memberRow(const FrameTexts &texts, int row)
{
    const std::size_t perStorey = texts.lines() + texts.bays.size();
    const std::size_t k = std::size_t(row) % perStorey;
    const std::size_t storey = std::size_t(row) / perStorey;
    return k < texts.lines() ? MemberRow {true, storey, k}
                             : MemberRow {false, storey, k - texts.lines()};
}

// Inverse of memberRow: with the same 3 lines and 2 bays, beam 0 of storey 1 is at row 1 × 5 + 3 +
// 0 = 8.
int rowOf(const FrameTexts &texts, bool column, int storey, int index)
{
    const int perStorey = int(texts.lines() + texts.bays.size());
    return storey * perStorey + (column ? index : int(texts.lines()) + index);
}

// Returns a reference into the texts, so writing through it changes the frame; the row must come
// from memberRow on the same texts, because the indices are not checked.
MemberTexts &member(FrameTexts &texts, const MemberRow &row)
{
    StoreyTexts &storey = texts.storeys[row.storey];
    return row.column ? storey.columns[row.index] : storey.beams[row.index];
}

} // namespace

// Separator for numbers shown and read in the tables; it is taken from the system's regional
// settings each time it is asked for.
QChar FrameWindow::separator() const
{
    return platform::regionalDecimalSeparator();
}

// Rebuilds the four edit tables from m_texts and replaces every item; it is called after any
// change of shape, and after any cell whose neighbours follow from it.
void FrameWindow::fillTables()
{
    // tableEdited returns early while this is set, so the items placed here are not taken as user
    // edits.
    m_filling = true;
    m_bays->setRowCount(int(m_texts.bays.size()));
    for (std::size_t b = 0; b < m_texts.bays.size(); ++b) {
        m_bays->setVerticalHeaderItem(int(b), new QTableWidgetItem(u"Отвор %1"_s.arg(b + 1)));
        m_bays->setItem(int(b), 0, cell(m_texts.bays[b], true, Figure));
    }
    m_storeys->setRowCount(int(m_texts.storeys.size()));
    for (std::size_t s = 0; s < m_texts.storeys.size(); ++s) {
        m_storeys->setVerticalHeaderItem(int(s), new QTableWidgetItem(u"Етаж %1"_s.arg(s + 1)));
        m_storeys->setItem(int(s), 0, cell(m_texts.storeys[s].height, true, Figure));
        // The braced cell is a check box with no text editor, so tableEdited reads back its check
        // state and not its text.
        auto *braced = new QTableWidgetItem(m_texts.storeys[s].braced ? u"да"_s : u"не"_s);
        braced->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        braced->setCheckState(m_texts.storeys[s].braced ? Qt::Checked : Qt::Unchecked);
        m_storeys->setItem(int(s), 1, braced);
    }
    m_bases->setRowCount(int(m_texts.bases.size()));
    for (std::size_t l = 0; l < m_texts.bases.size(); ++l) {
        // The stiffness cell shows its text and can be edited only for an elastic base; other
        // kinds show an empty grey cell, while the stored stiffness text stays in m_texts.
        const bool elastic = m_texts.bases[l].kind == Kind::Elastic;
        m_bases->setVerticalHeaderItem(int(l), new QTableWidgetItem(u"Ос %1"_s.arg(l + 1)));
        m_bases->setItem(int(l), 0, cell(kindName(m_texts.bases[l].kind), true));
        m_bases->setItem(int(l), 1,
                         cell(elastic ? m_texts.bases[l].stiffness : QString(), elastic, Figure));
    }
    // One row per member, in memberRow's order: per storey, a column on each line and a beam in
    // each bay.
    const int rows = int(m_texts.storeys.size() * (m_texts.lines() + m_texts.bays.size()));
    m_members->setRowCount(rows);
    for (int r = 0; r < rows; ++r) {
        const MemberRow row = memberRow(m_texts, r);
        const MemberTexts &texts = member(m_texts, row);
        m_members->setVerticalHeaderItem(
            r,
            new QTableWidgetItem(u"Ет. %1, %2 %3"_s.arg(row.storey + 1)
                                     .arg(row.column ? u"колона"_s : u"ригел"_s)
                                     .arg(row.index + 1)));
        // A section name that is not blank means J comes from the catalogue: the axis cell is then
        // editable, and the J cell is read-only, showing the catalogue's value or a dash when the
        // catalogue lacks the designation. Without a section, the axis shows a dash and the typed
        // J can be edited.
        const bool catalogue = !texts.section.trimmed().isEmpty();
        m_members->setItem(r, 0, cell(texts.section, true));
        m_members->setItem(
            r, 1,
            cell(catalogue ? (texts.axis == framefile::Axis::Y ? u"Jy"_s : u"Jx"_s) : u"—"_s,
                 catalogue));
        QString j = texts.j;
        if (catalogue) {
            const std::optional<double> found = m_catalogue.j(texts.section, texts.axis);
            j = found ? numberText(*found, separator()) : u"—"_s;
        }
        m_members->setItem(r, 2, cell(j, !catalogue, Figure));
        // Only columns carry an N; beams get an empty read-only cell.
        m_members->setItem(r, 3, cell(row.column ? texts.n : QString(), row.column, Figure));
    }
    for (std::size_t t = 0; t < 4; ++t)
        m_widths[t]->refit(); // the row headings and the texts change with the frame
    m_filling = false;
}

// Writes one cell's text back into m_texts, then marks the frame modified and solves it again.
// Cells that other cells depend on (the brace check, base kind, section and axis) also queue a
// rebuild of the tables.
void FrameWindow::tableEdited(QTableWidgetItem *item)
{
    if (m_filling)
        return;
    // The row and column index the vectors of m_texts directly, which holds because fillTables
    // built the tables from those same vectors.
    const int r = item->row(), c = item->column();
    const QString text = item->text();
    bool reshow = false; // the row's other cells follow from this one
    if (item->tableWidget() == m_bays) {
        m_texts.bays[std::size_t(r)] = text;
    } else if (item->tableWidget() == m_storeys) {
        if (c == 0) {
            m_texts.storeys[std::size_t(r)].height = text;
        } else {
            // Column 1 is the brace check box; its text stays as fillTables set it, so the value
            // is taken from the check state.
            m_texts.storeys[std::size_t(r)].braced = item->checkState() == Qt::Checked;
            reshow = true;
        }
    } else if (item->tableWidget() == m_bases) {
        BaseTexts &base = m_texts.bases[std::size_t(r)];
        if (c == 0) {
            // A new kind changes whether the stiffness cell can be edited and what it shows, hence
            // the rebuild.
            base.kind = kindOf(text);
            reshow = true;
        } else {
            base.stiffness = text;
        }
    } else if (item->tableWidget() == m_members) {
        MemberTexts &texts = member(m_texts, memberRow(m_texts, r));
        // Columns 0 to 3 are section, axis, J and N, matching the layout fillTables gives them.
        switch (c) {
        case 0:
            texts.section = text;
            reshow = true;
            break;
        case 1:
            // Any text other than the exact Y axis name, a typed one included, selects X.
            texts.axis = text == u"Jy"_s ? framefile::Axis::Y : framefile::Axis::X;
            reshow = true;
            break;
        case 2:
            texts.j = text;
            break;
        default:
            texts.n = text;
            break;
        }
    }
    if (reshow) {
        // Rebuilt once control is back in the event loop: the editor that sent this still
        // belongs to the item.
        QMetaObject::invokeMethod(
            this,
            [this] {
                // fillTables replaces every item, so the current cell is saved and restored to
                // keep the user's place. markProblem runs again on the new items, because the
                // recompute below runs first and marks the old ones.
                const QModelIndex current = m_members->currentIndex();
                fillTables();
                markProblem();
                m_members->setCurrentIndex(current);
            },
            Qt::QueuedConnection);
    }
    setModified(true);
    recompute();
}

// Each shape edit keeps the same order: change m_texts, rebuild the tables for the new rows, mark
// the frame modified, then solve.
void FrameWindow::addBay()
{
    m_texts.addBay();
    fillTables();
    setModified(true);
    recompute();
}

void FrameWindow::removeBay()
{
    // With no bays there is nothing to remove; otherwise the selected bay is removed, or the last
    // bay when no row is selected and currentRow gives -1.
    if (m_texts.bays.empty())
        return;
    const int current = m_bays->currentRow();
    m_texts.removeBay(current >= 0 ? std::size_t(current) : m_texts.bays.size() - 1);
    fillTables();
    setModified(true);
    recompute();
}

void FrameWindow::addStorey()
{
    m_texts.addStorey();
    fillTables();
    setModified(true);
    recompute();
}

void FrameWindow::removeStorey()
{
    // At least one storey always remains.
    if (m_texts.storeys.size() < 2)
        return;
    const int current = m_storeys->currentRow();
    m_texts.removeStorey(current >= 0 ? std::size_t(current) : m_texts.storeys.size() - 1);
    fillTables();
    setModified(true);
    recompute();
}

// Reads the texts into a frame and solves it, ending in one of three states: a read problem, a
// solve problem or fresh results. In both problem cases m_results keeps the last good results,
// only flagged as out of date.
void FrameWindow::recompute()
{
    const char16_t sep = separator().unicode();
    ReadTexts read = readTexts(m_texts, sep, m_catalogue);
    // The texts did not read; readTexts supplies both the message and the place to mark.
    if (!read.frame) {
        m_problem = read.message;
        m_problemPlace = read.place;
        m_outOfDate = true;
    } else {
        stability::FrameOutcome outcome = stability::solveFrame(read.frame->model);
        if (!outcome.solution) {
            // placeOfProblem maps the solver's problem back to a table cell; when it finds none,
            // the message is shown without a place name in front.
            m_problemPlace = placeOfProblem(outcome.problem, *read.frame);
            m_problem = (m_problemPlace.field == Field::None ? QString()
                                                             : placeName(m_problemPlace) + u": "_s)
                + QString::fromStdString(outcome.problem.message);
            m_outOfDate = true;
        } else {
            // This is the only branch that replaces the results and clears the problem.
            m_results = frameResults(std::move(*read.frame), std::move(*outcome.solution));
            m_problem.clear();
            m_problemPlace = {};
            m_outOfDate = false;
        }
    }
    // Both run for every outcome, so the labels, the message and the marked cell always follow the
    // latest read.
    showResults();
    markProblem();
}

// Shows m_results in the view and the labels, with m_outOfDate deciding whether they are marked
// stale; the results table is refilled only for fresh results.
void FrameWindow::showResults()
{
    const QChar sep = separator();
    m_view->show(m_results, m_outOfDate, sep);
    // Stale results keep their λcr figure with this suffix added; with no results at all, a dash
    // stands in the figure's place.
    const QString stale = m_outOfDate && m_results ? u" (остарял)"_s : QString();
    if (m_results) {
        m_lambda->setText(u"λcr = "_s + fixedText(m_results->solution.loadFactor, 3, sep) + stale);
        m_mode->setText(u"Форма: "_s + modeText(m_results->solution.sway));
    } else {
        m_lambda->setText(u"λcr = —"_s);
        m_mode->setText(QString());
    }
    // The accessible names copy the visible texts, so a screen reader reads the same figures.
    m_lambda->setAccessibleName(m_lambda->text());
    m_mode->setAccessibleName(m_mode->text());
    m_message->setText(m_problem);
    m_message->setAccessibleName(m_problem.isEmpty() ? u"Няма грешки"_s : m_problem);
    m_message->setVisible(!m_problem.isEmpty());
    // A NameChanged event tells assistive tools that the message changed; none is sent when the
    // problem clears.
    if (!m_problem.isEmpty()) {
        QAccessibleEvent event(m_message, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }

    if (!m_results || m_outOfDate)
        return; // the last good table stays
    // Sorting stays off while the rows are filled, because a sorting QTableWidget moves each row
    // as its items are set; turning it back on re-sorts by the header's current column.
    m_table->setSortingEnabled(false);
    m_table->setRowCount(int(m_results->columns.size()));
    const QString none = u"—"_s;
    for (int r = 0; r < int(m_results->columns.size()); ++r) {
        const ColumnRow &row = m_results->columns[std::size_t(r)];
        // A missing value shows a dash and gets the sort key -1e300, which places it below any
        // figure.
        const auto number = [&](std::optional<double> value, int decimals) {
            return value ? new NumberItem(fixedText(*value, decimals, sep), *value)
                         : new NumberItem(none, -1e300);
        };
        // Storey, then line, when sorted by the storey.
        m_table->setItem(
            r, 0, new NumberItem(QString::number(row.storey + 1), row.storey * 1000.0 + row.line));
        m_table->setItem(r, 1, new NumberItem(QString::number(row.line + 1), row.line));
        // Without a section, the member's J is shown in its place; this column is a plain item and
        // sorts by its text.
        m_table->setItem(r, 2,
                         new QTableWidgetItem(row.section.isEmpty()
                                                  ? u"J = "_s + numberText(row.j, sep)
                                                  : row.section));
        m_table->setItem(r, 3, new NumberItem(numberText(row.n, sep), row.n));
        // nCr and μ count only when row.exact.defined is set; otherwise both show dashes.
        const auto exact
            = [&](double value) { return row.exact.defined ? std::optional(value) : std::nullopt; };
        m_table->setItem(r, 4, number(exact(row.exact.nCr), 1));
        m_table->setItem(r, 5, number(exact(row.exact.mu), 3));
        m_table->setItem(r, 6, number(row.muCode, 3));
        // The difference is stored as a fraction and shown as a percent: 0.034 is shown as 3.4.
        QTableWidgetItem *difference
            = number(row.difference ? std::optional(*row.difference * 100) : std::nullopt, 1);
        if (row.unconservative) {
            // The mark before the figure, so that the figures still line up on the right.
            difference->setForeground(QColor(190, 20, 20));
            // The mark does not disturb sorting, because NumberItem compares the stored value, not
            // the text.
            difference->setText(u"! "_s + difference->text());
            difference->setToolTip(u"μ по нормата е с повече от 2 % под точното"_s);
            // The accessible text drops the two-character mark and states the reason in words
            // instead.
            difference->setData(
                Qt::AccessibleTextRole,
                QString(difference->text().mid(2) + u" — по нормата под точното"_s));
        }
        m_table->setItem(r, 7, difference);
    }
    m_table->setSortingEnabled(true);
    // Only the last width entry is refitted here; the first four are refitted for the edit tables
    // in fillTables.
    m_widths.back()->refit();
}

// Clears any earlier mark from the four edit tables, then marks the one cell that m_problemPlace
// names, with the problem text as its tool tip and accessible description.
void FrameWindow::markProblem()
{
    const auto clear = [](QTableWidget *t) {
        // Only cells with a background are reset, and markProblem is the only place here that
        // gives cells one.
        for (int r = 0; r < t->rowCount(); ++r)
            for (int c = 0; c < t->columnCount(); ++c)
                if (QTableWidgetItem *item = t->item(r, c);
                    item && item->background() != QBrush()) {
                    item->setBackground(QBrush());
                    item->setToolTip(QString());
                    item->setData(Qt::AccessibleDescriptionRole, QVariant());
                }
    };
    // Setting backgrounds and tool tips also emits item changes, so m_filling guards tableEdited;
    // its old value is restored rather than cleared, in case a caller had it set.
    const bool wasFilling = m_filling;
    m_filling = true;
    for (QTableWidget *t : {m_bays, m_storeys, m_bases, m_members})
        clear(t);
    QTableWidgetItem *bad = nullptr;
    const FieldPlace &p = m_problemPlace;
    // Bays and heights are found by their own index. Member fields are found through rowOf, in
    // column 0, 2 or 3 for section, J or N. With None, or an index outside the table, nothing is
    // marked, as QTableWidget::item then gives null.
    switch (p.field) {
    case Field::Bay:
        bad = m_bays->item(p.index, 0);
        break;
    case Field::BaseStiffness:
        bad = m_bases->item(p.index, 1);
        break;
    case Field::Height:
        bad = m_storeys->item(p.storey, 0);
        break;
    case Field::Section:
    case Field::J:
    case Field::N:
        bad = m_members->item(rowOf(m_texts, p.column, p.storey, p.index),
                              p.field == Field::Section ? 0
                                  : p.field == Field::J ? 2
                                                        : 3);
        break;
    case Field::None:
        break;
    }
    if (bad) {
        bad->setBackground(BadBackground);
        bad->setToolTip(m_problem);
        bad->setData(Qt::AccessibleDescriptionRole, m_problem);
    }
    m_filling = wasFilling;
}

} // namespace tarvel::framewindow
