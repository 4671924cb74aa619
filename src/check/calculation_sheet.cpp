/*
 * Paints the calculation sheet into a PDF on A4, laid out in 96-dpi pixels that writeSheet scales
 * up to the writer's 600 dpi. SheetPainter carries one running position, m_y, down the page: each
 * section draws at m_y and moves it on by the height it used, so paint must call the sections in
 * their order. It builds two frame checks up front. The one with a default choice gives the
 * standard's effective length, and the one with the user's choice feeds the exact check, the chart
 * and the resistance. saveSheet writes through a QSaveFile, so a failed write leaves an existing
 * file as it was.
 */
#include "check/calculation_sheet.h"

#include "check/check_texts.h"
#include "check/frame_texts.h"
#include "check/mu_chart.h"
#include "check/resistance_texts.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgRenderer>
#include <QTextLayout>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace tarvel::check {

namespace {

// The page is laid out in pixels at 96 dpi, like the windows: an A4 page is 794 × 1123.
constexpr double LayoutDpi = 96;
// 210 mm over 25.4 mm per inch at 96 dpi gives about 793.7 px wide; 297 mm gives about 1122.5 px
// high.
constexpr double PageWidth = 210 / 25.4 * LayoutDpi;
constexpr double PageHeight = 297 / 25.4 * LayoutDpi;
constexpr double Margin = 64;
// With 64 px on each side the content is about 665.7 px wide; every rule, heading and paragraph
// uses this width.
constexpr double ContentWidth = PageWidth - 2 * Margin;

// Rule draws lines, Grey draws secondary text, and Unsafe and Safe colour the verdict.
const QColor Rule(150, 150, 150);
const QColor Grey(90, 90, 90);
const QColor Unsafe(170, 20, 20);
const QColor Safe(20, 110, 40);

// Picks one of four scheme pictures from two flags: two beams or one, and hinged base or not.
QString schemeResource(const PressRecord &record)
{
    const bool hinged = record.base == stability::Base::Hinged;
    if (record.twoBeams)
        return hinged ? u":/schemes/n1.svg"_s : u":/schemes/n2.svg"_s;
    return hinged ? u":/schemes/n1a.svg"_s : u":/schemes/n2a.svg"_s;
}

// Draws text wrapped to the width from the top-left corner; returns the height it took.
double drawParagraph(QPainter &painter, const QPointF &at, double width, const QString &text,
                     const QFont &font)
{
    // Laying out against the painter's device measures the text at the device's resolution.
    QTextLayout layout(text, font, painter.device());
    layout.beginLayout();
    double y = 0;
    const double leading = QFontMetricsF(font).leading();
    // Lines are stacked from y 0 with the font's leading after each one, the last included, and
    // the total is returned so callers can advance by it.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height() + leading;
    }
    layout.endLayout();
    // The whole layout is drawn at the corner only after endLayout has fixed every line.
    layout.draw(&painter, at);
    return y;
}

// Holds references to the writer, painter and content for one paint, plus the running y; an
// instance must not outlive them.
class SheetPainter
{
public:
    // m_drawn is checked with a default-constructed choice and m_check with the user's choice,
    // both once, before any drawing.
    SheetPainter(QPdfWriter &writer, QPainter &painter, const SheetContent &content)
        : m_writer(writer)
        , m_painter(painter)
        , m_content(content)
        , m_sep(content.record.separator)
        , m_family(platform::sheetFontFamily())
        , m_drawn(checkFrame(content.record, {}))
        , m_check(checkFrame(content.record, content.choice))
    { }

    // Each section starts at the m_y the previous one left. resistancePage comes last because it
    // may start a second page.
    void paint()
    {
        header();
        inputs();
        standard();
        exact();
        chart();
        resistancePage();
    }

private:
    QFont font(int pixels, bool bold = false) const
    {
        QFont f(m_family);
        f.setPixelSize(pixels);
        f.setBold(bold);
        return f;
    }

    // Font and pen are set on every call, so no section inherits another's pen colour.
    void text(const QRectF &box, int flags, const QString &value, const QFont &f,
              const QColor &colour = Qt::black)
    {
        m_painter.setFont(f);
        m_painter.setPen(colour);
        m_painter.drawText(box, flags, value);
    }

    // A horizontal line across the content width, 0.75 px wide by default.
    void rule(double y, double width = 0.75)
    {
        m_painter.setPen(QPen(Rule, width));
        m_painter.drawLine(QPointF(Margin, y), QPointF(Margin + ContentWidth, y));
    }

    // Adds 14 px above and a 20 px row, so each heading takes 34 px of m_y.
    void heading(const QString &title)
    {
        m_y += 14;
        text(QRectF(Margin, m_y, ContentWidth, 18), Qt::AlignLeft | Qt::AlignVCenter, title,
             font(13, true));
        m_y += 20;
    }

    void header()
    {
        // The program name on the left and the date on the right share one 14 px row 44 px from
        // the top.
        m_y = 44;
        const QFont small = font(10);
        text(QRectF(Margin, m_y, ContentWidth, 14), Qt::AlignLeft | Qt::AlignVCenter,
             m_content.program, small, Grey);
        text(QRectF(Margin, m_y, ContentWidth, 14), Qt::AlignRight | Qt::AlignVCenter,
             u"Дата: "_s + m_content.date.toString(u"dd.MM.yyyy"_s), small, Grey);
        m_y += 18;
        rule(m_y);
        m_y += 6;
        // The head is given a box of zero height, and its return value is added to m_y as the
        // height it took.
        m_y += platform::paintSheetHead(m_painter, QRectF(Margin, m_y, ContentWidth, 0),
                                        m_content.head, m_family);
        rule(m_y);
        m_y += 14;
        text(QRectF(Margin, m_y, ContentWidth, 26), Qt::AlignLeft | Qt::AlignVCenter,
             u"Коефициент на изчислителната дължина на колона"_s, font(20, true));
        m_y += 28;
        text(QRectF(Margin, m_y, ContentWidth, 16), Qt::AlignLeft | Qt::AlignVCenter,
             u"Едноетажна рамка: μ по БДС и проверка с точното решение на устойчивостта"_s,
             font(12), Grey);
        m_y += 20;
    }

    void inputs()
    {
        heading(u"1. Схема и входни данни"_s);
        const PressRecord &record = m_content.record;
        // The scheme as the main window draws it, from the picture's vector source.
        const QRectF picture(Margin, m_y + 2, 256, 256 * 267.0 / 366.0);
        // The SVG fills a 256 px wide box in the 366:267 proportion, about 187 px tall, and
        // schemeLabels scales its label positions from the same proportion.
        QSvgRenderer scheme(schemeResource(record));
        scheme.render(&m_painter, picture);
        schemeLabels(picture);

        // The table takes the space right of the picture, after a 24 px gap.
        const double left = picture.right() + 24;
        const double width = Margin + ContentWidth - left;
        double y = m_y + 4;
        text(QRectF(left, y, width, 16), Qt::AlignLeft | Qt::AlignVCenter,
             u"Схема: "_s + schemeText(record), font(11));
        y += 24;

        // Column starts as fractions of the table width. The last column runs to the right edge,
        // and columns 2 and 3 hold numbers, so they align right.
        const std::array<double, 4> columns {0, 0.30, 0.62, 0.81};
        const QStringList titles {u"Елемент"_s, u"Сечение"_s, u"L, cm"_s, u"J, cm4"_s};
        const double rowHeight = 20;
        const auto cell = [&](std::size_t column, double rowY, const QString &value,
                              const QFont &f) {
            const double x0 = left + columns[column] * width;
            const double x1 = column + 1 < 4 ? left + columns[column + 1] * width : left + width;
            const int align = column >= 2 ? Qt::AlignRight : Qt::AlignLeft;
            text(QRectF(x0 + 4, rowY, x1 - x0 - 8, rowHeight), align | Qt::AlignVCenter, value, f);
        };
        m_painter.fillRect(QRectF(left, y, width, rowHeight), QColor(236, 238, 242));
        for (std::size_t c = 0; c < 4; ++c)
            cell(c, y, titles[static_cast<qsizetype>(c)], font(11, true));
        m_painter.setPen(QPen(Rule, 0.75));
        m_painter.drawLine(QPointF(left, y), QPointF(left + width, y));
        y += rowHeight;
        m_painter.drawLine(QPointF(left, y), QPointF(left + width, y));
        // Writes one row per active member, each closed by a rule, with lengths and moments of
        // inertia as they were typed.
        for (const MemberValues &member : record.activeMembers()) {
            cell(0, y, memberName(member.role), font(11));
            cell(1, y, sectionText(member), font(11));
            cell(2, y, fieldValueText(member.length, m_sep), font(11));
            cell(3, y, fieldValueText(member.j, m_sep), font(11));
            y += rowHeight;
            m_painter.setPen(QPen(Rule, 0.75));
            m_painter.drawLine(QPointF(left, y), QPointF(left + width, y));
        }
        // The next section starts 4 px below the taller of the picture and the table.
        m_y = std::max(picture.bottom(), y + 6) + 4;
    }

    void schemeLabels(const QRectF &picture)
    {
        // Label positions are given in the picture's 366-wide units and scaled to the drawn width;
        // at 256 px the factor is about 0.70.
        const double scale = picture.width() / 366.0;
        const auto at = [&](double x, double y) {
            return QPointF(picture.left() + x * scale, picture.top() + y * scale);
        };
        const QFont f = font(11, true);
        const auto label = [&](QPointF point, const QString &value) {
            text(QRectF(point, QSizeF(70, 16)), Qt::AlignLeft | Qt::AlignVCenter, value, f,
                 QColor(40, 40, 40));
        };
        // The J1 label only appears when the scheme has two beams.
        if (m_content.record.twoBeams)
            label(at(92, 4), u"J1, Lr1"_s);
        label(at(232, 76), u"J2, Lr2"_s);
        label(at(196, 140), u"Jc, Lc"_s);
    }

    void standard()
    {
        heading(u"2. Изчисление по БДС"_s);
        const PressRecord &record = m_content.record;
        const QFont body = font(12);
        // Each line is wrapped to the content width, and m_y moves by its height plus a small gap.
        m_y += drawParagraph(m_painter, QPointF(Margin, m_y), ContentWidth,
                             stiffnessRatioLine(record), body);
        m_y += 4;
        m_y += drawParagraph(m_painter, QPointF(Margin, m_y), ContentWidth, standardMuLine(record),
                             body);
        m_y += 4;
        m_y += drawParagraph(m_painter, QPointF(Margin, m_y), ContentWidth,
                             codeLengthLine(record, m_drawn), body);
        m_y += 6;
        // The summary row gives n to 4 significant digits, μ as the press showed it, and L_ef from
        // m_drawn, the scheme's frame.
        text(QRectF(Margin, m_y, ContentWidth, 20), Qt::AlignLeft | Qt::AlignVCenter,
             u"n = %1     μ = %2     L_ef = %3"_s.arg(
                 significantText(record.n, 4, m_sep), record.shownMuText,
                 lengthText(m_drawn.result.codeEffectiveLength, m_sep)),
             font(14, true));
        m_y += 22;
    }

    void exact()
    {
        heading(u"3. Проверка с точното решение"_s);
        const PressRecord &record = m_content.record;
        const FrameCheck &check = m_check;
        // Empty texts are skipped together with their gap, so optional lines leave no blank space.
        const auto paragraph = [&](const QString &value, const QFont &f, double after) {
            if (value.isEmpty())
                return;
            m_y += drawParagraph(m_painter, QPointF(Margin, m_y), ContentWidth, value, f);
            m_y += after;
        };
        const QFont body = font(12);
        // The standard's value again where the checked frame is not the scheme's.
        if (check.choice.mode != stability::Mode::Sway || check.elasticBase()) {
            paragraph(u"Проверявана рамка: %1."_s.arg(framePhrase(record, check)), body, 4);
            if (check.result.code.defined) {
                paragraph(u"По БДС (%1): %2; %3; μ = %4."_s.arg(
                              formulaName(check.result.code, m_sep),
                              formulaSymbols(check.result.code, m_sep), ratiosText(check, m_sep),
                              decimalsText(check.result.code.mu, 4, m_sep)),
                          body, 4);
                paragraph(formulaWarning(check, m_sep), font(11), 4);
                paragraph(codeLengthLine(record, check), body, 6);
            } else {
                paragraph(u"По БДС: %1."_s.arg(codeMuText(check, m_sep)), body, 6);
            }
        }
        paragraph(assumptionsText(record, check), font(11), 6);
        paragraph(u"Точно решение: %1."_s.arg(comparisonText(record, check)), body, 4);
        paragraph(exactLengthLine(record, check), body, 4);
        const stability::Verdict verdict = check.result.verdict;
        // Black when no verdict can be reached, red when unconservative, green otherwise.
        const QColor colour = verdict == stability::Verdict::NotDecidable ? QColor(Qt::black)
            : verdict == stability::Verdict::Unconservative               ? Unsafe
                                                                          : Safe;
        text(QRectF(Margin, m_y, ContentWidth, 18), Qt::AlignLeft | Qt::AlignVCenter,
             verdictText(check), font(12, true), colour);
        m_y += 22;
    }

    void chart()
    {
        heading(u"4. Графика μ – n"_s);
        const MuChart chart(chartInput(m_content.record, m_check));
        // The footer line sits 48 px above the page bottom, at about 1074.5 px.
        const double footer = PageHeight - 48;
        // The chart takes at most 420 px and otherwise ends 16 px above the footer.
        const QRectF area(Margin, m_y, ContentWidth, std::min(420.0, footer - 16 - m_y));
        chart.paint(m_painter, area, font(11));
        rule(footer);
        text(QRectF(Margin, footer + 4, ContentWidth, 14), Qt::AlignLeft | Qt::AlignVCenter,
             u"Изготвено с %1, %2"_s.arg(m_content.program,
                                         m_content.date.toString(u"dd.MM.yyyy, HH:mm"_s)),
             font(10), Grey);
    }

    // The resistance on a page of its own, under the same head line and footer.
    void resistancePage()
    {
        // No second page is drawn without resistance inputs, and none when they give no lines.
        if (!m_content.resistance)
            return;
        const QStringList lines = resistanceLines(
            checkResistance(m_content.record, m_check, *m_content.resistance), m_sep);
        if (lines.isEmpty())
            return;
        // newPage moves the painter to a fresh page, and m_y restarts at the same 44 px head row
        // as the first page.
        m_writer.newPage();
        m_y = 44;
        const QFont small = font(10);
        text(QRectF(Margin, m_y, ContentWidth, 14), Qt::AlignLeft | Qt::AlignVCenter,
             m_content.program, small, Grey);
        text(QRectF(Margin, m_y, ContentWidth, 14), Qt::AlignRight | Qt::AlignVCenter,
             u"Дата: "_s + m_content.date.toString(u"dd.MM.yyyy"_s), small, Grey);
        m_y += 18;
        rule(m_y);
        m_y += 6;
        heading(u"5. "_s + resistanceTitle());
        const QFont body = font(12);
        // A line that ends with a colon opens one μ's figures, which are indented under it;
        // the difference closes them.
        bool under = false;
        // For example, a line ending in a colon is drawn bold and opens a group whose lines are
        // indented 16 px. A line starting with Разлика adds the same gap, and since it does not
        // end in a colon it closes the indent.
        for (const QString &line : lines) {
            const bool opens = line.endsWith(u':');
            if (opens || line.startsWith(u"Разлика"_s)) {
                m_y += 6;
                under = opens;
            }
            const double indent = under && !opens ? 16 : 0;
            m_y += drawParagraph(m_painter, QPointF(Margin + indent, m_y), ContentWidth - indent,
                                 line, opens ? font(12, true) : body);
            m_y += 4;
        }
        const double footer = PageHeight - 48;
        rule(footer);
        text(QRectF(Margin, footer + 4, ContentWidth, 14), Qt::AlignLeft | Qt::AlignVCenter,
             u"Изготвено с %1, %2"_s.arg(m_content.program,
                                         m_content.date.toString(u"dd.MM.yyyy, HH:mm"_s)),
             font(10), Grey);
    }

    // The writer and painter live in writeSheet's stack frame, and the content belongs to its
    // caller.
    QPdfWriter &m_writer;
    QPainter &m_painter;
    const SheetContent &m_content;
    QChar m_sep;
    QString m_family;
    FrameCheck m_drawn; // the frame as the scheme draws it, which the press computed
    FrameCheck m_check; // the frame the user chose to check
    // The top of the next drawing, in 96-dpi page pixels.
    double m_y = 0;
};

} // namespace

// Scaling by 600 / 96 = 6.25 maps layout pixels to device units, so every coordinate in
// SheetPainter stays in 96-dpi pixels.
void writeSheet(QIODevice &device, const SheetContent &content)
{
    QPdfWriter writer(&device);
    writer.setTitle(u"Коефициент на изчислителната дължина на колона"_s);
    writer.setCreator(content.program);
    // Zero page margins, since the layout keeps its own 64 px margin.
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    writer.setResolution(600);
    QPainter painter(&writer);
    const double scale = writer.resolution() / LayoutDpi;
    painter.scale(scale, scale);
    SheetPainter(writer, painter, content).paint();
    // end finishes the PDF output before saveSheet commits the file.
    painter.end();
}

QString saveSheet(const QString &path, const SheetContent &content)
{
    QSaveFile file(path);
    // If the file cannot be opened, nothing is written and the file's error text is returned.
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    writeSheet(file, content);
    // commit replaces the target only now; if it fails, the old file stays and the reason is
    // returned.
    if (!file.commit())
        return file.errorString();
    return {};
}

// Minutes are the finest unit, so two sheets saved within one minute get the same proposed name.
QString proposedSheetName(const QDateTime &date)
{
    return u"mu-%1.pdf"_s.arg(date.toString(u"yyyyMMdd-HHmm"_s));
}

} // namespace tarvel::check
