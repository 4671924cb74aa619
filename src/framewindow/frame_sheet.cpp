/*
 * Paints the frame's calculation sheet into a PDF: writeFrameSheet sets up an A4 page at 600 dpi
 * and scales the painter, so SheetPainter can lay everything out in 96-dpi pixels. SheetPainter
 * draws the header, the drawing, the inputs, the results table and the assumptions in that order.
 * It moves one vertical cursor, m_y, down the page and starts a new page through room whenever the
 * next block would pass m_bottom. saveFrameSheet wraps this in a QSaveFile, so a file is replaced
 * only after a complete write.
 */
#include "framewindow/frame_sheet.h"

#include "framewindow/frame_drawing.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextLayout>

#include <array>
#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace tarvel::framewindow {

namespace {

// Laid out in pixels at 96 dpi, like the windows: A4 is 794 × 1123.
constexpr double LayoutDpi = 96;
// Page sides in layout pixels: 210 mm gives about 793.7 px and 297 mm about 1122.5 px at 96 dpi.
constexpr double ShortSide = 210 / 25.4 * LayoutDpi;
constexpr double LongSide = 297 / 25.4 * LayoutDpi;
// The margin is also in layout pixels, and the painter keeps it itself because the PDF page layout
// has zero margins.
constexpr double Margin = 56;

const QColor Rule(150, 150, 150);
const QColor Grey(90, 90, 90);
const QColor Unsafe(170, 20, 20);

// Elastic falls out of the switch to the text with S; hinged and fixed bases need no number.
QString baseText(const stability::FrameBase &base, QChar sep)
{
    switch (base.kind) {
    case stability::FrameBase::Kind::Hinged:
        return u"става"_s;
    case stability::FrameBase::Kind::Fixed:
        return u"запъване"_s;
    case stability::FrameBase::Kind::Elastic:
        break;
    }
    return u"еластично запъване, S = "_s + numberText(base.stiffness, sep) + u" kN·m/rad"_s;
}

class SheetPainter
{
public:
    // Text width is the page width less both margins, e.g. 793.7 − 112 ≈ 681.7 px in portrait;
    // m_bottom is the lowest y a block may reach.
    SheetPainter(QPdfWriter &writer, QPainter &painter, const FrameSheet &sheet, bool landscape)
        : m_writer(writer)
        , m_painter(painter)
        , m_sheet(sheet)
        , m_sep(sheet.separator)
        , m_family(platform::sheetFontFamily())
        , m_width((landscape ? LongSide : ShortSide) - 2 * Margin)
        , m_bottom((landscape ? ShortSide : LongSide) - Margin)
    { }

    // Each section starts where the previous one left m_y, so the order of these calls is the
    // order on the page.
    void paint()
    {
        header();
        drawing();
        inputs();
        results();
        assumptions();
    }

private:
    QFont font(int pixels, bool bold = false) const
    {
        QFont f(m_family);
        f.setPixelSize(pixels);
        f.setBold(bold);
        return f;
    }

    void text(const QRectF &box, int flags, const QString &value, const QFont &f,
              const QColor &colour = Qt::black)
    {
        m_painter.setFont(f);
        m_painter.setPen(colour);
        m_painter.drawText(box, flags, value);
    }

    // Lays the text out first to learn its total height, so room can move the whole paragraph to a
    // new page before it is drawn; returns that height.
    double paragraph(const QString &value, const QFont &f, double indent = 0)
    {
        QTextLayout layout(value, f, m_painter.device());
        layout.beginLayout();
        double y = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(m_width - indent);
            line.setPosition(QPointF(0, y));
            y += line.height() + QFontMetricsF(f).leading();
        }
        layout.endLayout();
        room(y);
        m_painter.setPen(Qt::black);
        layout.draw(&m_painter, QPointF(Margin + indent, m_y));
        m_y += y;
        return y;
    }

    // A new page when the next height does not fit.
    void room(double height)
    {
        if (m_y + height <= m_bottom)
            return;
        // A new page restarts at the top margin; the sheet header is not repeated on it.
        m_writer.newPage();
        m_y = Margin;
    }

    void rule(double y)
    {
        m_painter.setPen(QPen(Rule, 0.75));
        m_painter.drawLine(QPointF(Margin, y), QPointF(Margin + m_width, y));
    }

    void heading(const QString &title)
    {
        // Asks for 60 px so a heading, which takes 34 px with its spacing, is not left at the foot
        // of a page with nothing under it.
        room(60);
        m_y += 12;
        text(QRectF(Margin, m_y, m_width, 18), Qt::AlignLeft | Qt::AlignVCenter, title,
             font(13, true));
        m_y += 22;
    }

    void header()
    {
        // The header always starts the first page, 40 px from the top, above the margin used
        // elsewhere.
        m_y = 40;
        text(QRectF(Margin, m_y, m_width, 14), Qt::AlignLeft | Qt::AlignVCenter, m_sheet.program,
             font(10), Grey);
        text(QRectF(Margin, m_y, m_width, 14), Qt::AlignRight | Qt::AlignVCenter,
             u"Дата: "_s + m_sheet.date.toString(u"dd.MM.yyyy"_s), font(10), Grey);
        m_y += 18;
        rule(m_y);
        m_y += 6;
        // paintSheetHead returns the height it used, which moves the cursor past the project
        // block.
        m_y += platform::paintSheetHead(m_painter, QRectF(Margin, m_y, m_width, 0), m_sheet.head,
                                        m_family);
        rule(m_y);
        m_y += 12;
        text(QRectF(Margin, m_y, m_width, 26), Qt::AlignLeft | Qt::AlignVCenter,
             u"Устойчивост на рамка"_s, font(20, true));
        m_y += 28;
        text(QRectF(Margin, m_y, m_width, 16), Qt::AlignLeft | Qt::AlignVCenter,
             u"Точно решение за цялата рамка и μ на колоните, сравнени с нормата"_s
                 + (m_sheet.fileName.isEmpty() ? QString() : u" · "_s + m_sheet.fileName),
             font(12), Grey);
        m_y += 20;
    }

    void drawing()
    {
        heading(u"1. Рамка и форма на загубата на устойчивост"_s);
        // The drawing takes 0.62 of the smaller of the width and the remaining height, e.g. 0.62 ×
        // 681.7 ≈ 423 px when the page has room and less when it does not, so it stays on the
        // current page.
        const double height = std::min(m_width * 0.62, (m_bottom - m_y) * 0.62);
        DrawingStyle style;
        style.fontPixels = 10;
        style.separator = m_sep;
        m_painter.setFont(font(10));
        paintFrame(m_painter, QRectF(Margin, m_y, m_width, height), m_sheet.results, style);
        m_y += height + 4;
    }

    void inputs()
    {
        heading(u"2. Входни данни"_s);
        const stability::FrameModel &model = m_sheet.results.frame.model;
        const QFont f = font(11);
        QStringList bays;
        for (const double width : model.bays)
            bays += numberText(width, m_sep);
        paragraph(u"Отвори, cm: "_s
                      + (bays.isEmpty() ? u"няма (една колонна ос)"_s : bays.join(u"; "_s)),
                  f);
        QStringList bases;
        for (std::size_t l = 0; l < model.bases.size(); ++l)
            bases += u"ос %1 — %2"_s.arg(l + 1).arg(baseText(model.bases[l], m_sep));
        paragraph(u"Опори: "_s + bases.join(u"; "_s) + u"."_s, f);
        // Members from the catalogue show their designation and axis, and typed ones show J.
        // frame.columns and frame.beams must have an entry for each member of the model, because
        // they are indexed directly.
        const auto name = [&](const framefile::MemberSource *source, double j) -> QString {
            if (source && source->section)
                return QString::fromStdString(*source->section)
                    + (source->axis == framefile::Axis::Y ? u" (Jy)"_s : u" (Jx)"_s);
            return u"J = "_s + numberText(j, m_sep) + u" cm⁴"_s;
        };
        for (std::size_t s = 0; s < model.storeys.size(); ++s) {
            const stability::FrameStorey &storey = model.storeys[s];
            QStringList columns, beams;
            for (std::size_t l = 0; l < storey.columns.size(); ++l)
                columns += name(&m_sheet.results.frame.columns[s][l], storey.columns[l].j)
                    + u", N = "_s + numberText(storey.columns[l].n, m_sep) + u" kN"_s;
            for (std::size_t b = 0; b < storey.beams.size(); ++b)
                beams += name(&m_sheet.results.frame.beams[s][b], storey.beams[b].j);
            paragraph(
                u"Етаж %1: h = %2 cm, %3. Колони: %4."_s.arg(s + 1)
                        .arg(numberText(storey.height, m_sep))
                        .arg(storey.braced ? u"укрепен"_s : u"с преместване"_s)
                        .arg(columns.join(u"; "_s))
                    + (beams.isEmpty() ? QString() : u" Ригели: "_s + beams.join(u"; "_s) + u"."_s),
                f);
        }
    }

    void results()
    {
        heading(u"3. Резултати"_s);
        const FrameResults &r = m_sheet.results;
        paragraph(u"Критичен коефициент на натоварване λcr = "_s
                      + fixedText(r.solution.loadFactor, 3, m_sep) + u"; форма: "_s
                      + modeText(r.solution.sway) + u"."_s,
                  font(11, true));
        m_y += 6;
        const std::array<QString, 8> titles {u"Етаж"_s,       u"Ос"_s,      u"Сечение"_s,
                                             u"N, kN"_s,      u"Ncr, kN"_s, u"μ точно"_s,
                                             u"μ по норма"_s, u"Разлика"_s};
        // Nine edges split the width into eight columns as fractions; e.g. the section column runs
        // from 0.13 to 0.36 of the width, about 157 px in portrait.
        const std::array<double, 9> edges {0, 0.07, 0.13, 0.36, 0.49, 0.62, 0.73, 0.86, 1.0};
        const double rowHeight = 18;
        // Declared as a std::function rather than an auto lambda so that row can call itself to
        // repeat the heading on a new page.
        std::function<void(const std::array<QString, 8> &, const QFont &, bool, const QColor &)>
            row;
        row = [&](const std::array<QString, 8> &cells, const QFont &f, bool head,
                  const QColor &colour) {
            // The heading with at least a few rows under it; on a new page, the heading again.
            if (m_y + rowHeight * (head ? 4 : 1) > m_bottom) {
                // room(m_bottom) always forces a new page, because m_y + m_bottom exceeds m_bottom
                // whenever m_y is positive. The heading's own call then finds room at the top
                // margin, so it does not recurse further.
                room(m_bottom);
                if (!head)
                    row(titles, font(10, true), true, Qt::black);
            }
            if (head)
                m_painter.fillRect(QRectF(Margin, m_y, m_width, rowHeight), QColor(236, 238, 242));
            for (std::size_t c = 0; c < cells.size(); ++c) {
                const double x0 = Margin + edges[c] * m_width, x1 = Margin + edges[c + 1] * m_width;
                // Only the section column is left-aligned, and only the difference column takes
                // the row's colour.
                const int align = c == 2 ? Qt::AlignLeft : Qt::AlignRight;
                text(QRectF(x0 + 3, m_y, x1 - x0 - 6, rowHeight), align | Qt::AlignVCenter,
                     cells[c], f, c == 7 ? colour : QColor(Qt::black));
            }
            m_y += rowHeight;
            rule(m_y);
        };
        row(titles, font(10, true), true, Qt::black);
        const QString none = u"—"_s;
        // "*" after the code μ marks the formula used outside its range, and " !" after the
        // difference marks an unconservative column, whose difference is also drawn in red.
        for (const ColumnRow &c : r.columns)
            row({QString::number(c.storey + 1), QString::number(c.line + 1),
                 c.section.isEmpty() ? u"J = "_s + numberText(c.j, m_sep) : c.section,
                 numberText(c.n, m_sep), c.exact.defined ? fixedText(c.exact.nCr, 1, m_sep) : none,
                 c.exact.defined ? fixedText(c.exact.mu, 3, m_sep) : none,
                 c.muCode ? fixedText(*c.muCode, 3, m_sep) + (c.codeOutOfRange ? u"*"_s : u""_s)
                          : none,
                 c.difference ? fixedText(*c.difference * 100, 1, m_sep) + u" %"_s
                         + (c.unconservative ? u" !"_s : u""_s)
                              : none},
                font(10), false, c.unconservative ? Unsafe : QColor(Qt::black));
        m_y += 6;
        paragraph(u"μ точно = (π/L)·√(E·J/Ncr), Ncr = λcr·N; за N = 0 не е определено. "
                  "Разлика = (μ по норма − μ точно)/μ точно. „!“: μ по нормата е с повече от 2 % "
                  "под точното, на страната на несигурността. „*“: формулата на нормата е "
                  "използвана извън обхвата, за който е дадена."_s,
                  font(10));
    }

    void assumptions()
    {
        heading(u"4. Допускания на модела и сравнение с нормата"_s);
        paragraph(
            u"Равнинна рамка с коравни възли; елементите не се деформират по оста си; ригелите "
            "не носят осова сила; колоните носят натиска N, който расте пропорционално с λ. "
            "E = 210 000 N/mm². Решение по метода на преместванията с точните функции на "
            "устойчивост; най-ниският критичен товар е намерен със сигурност чрез броя на "
            "собствените стойности под λ (Wittrick–Williams) до относителна точност 1e-10. "
            "Етаж „укрепен“: горният му край не се премества хоризонтално спрямо долния."_s,
            font(10));
        m_y += 4;
        // Counts the unconservative rows; when there are any, the summary sentence with the worst
        // column follows the comparison text.
        int unsafe = 0;
        for (const ColumnRow &c : m_sheet.results.columns)
            unsafe += c.unconservative ? 1 : 0;
        QString comparison
            = u"μ по норма: по формулите на нормата за колона в етажа ѝ (единичен, долен, "
              "междинен, горен), с p и n от ригелите в краищата ѝ. "_s;
        comparison += unsafe == 0
            ? u"За нито една колона μ по нормата не е с повече от 2 % под точното."_s
            : u"За %1 колони μ по нормата е с повече от 2 % под точното. "_s.arg(unsafe)
                + describeResults(m_sheet.results, m_sep);
        paragraph(comparison, font(10));
    }

    QPdfWriter &m_writer;
    QPainter &m_painter;
    const FrameSheet &m_sheet;
    QChar m_sep;
    QString m_family;
    double m_width, m_bottom;
    double m_y = 0;
};

} // namespace

bool sheetIsLandscape(const FrameSheet &sheet)
{
    // An aspect of exactly 1.2 already gives landscape.
    return frameAspect(sheet.results.frame.model) >= 1.2;
}

void writeFrameSheet(QIODevice &device, const FrameSheet &sheet)
{
    const bool landscape = sheetIsLandscape(sheet);
    QPdfWriter writer(&device);
    // Zero page margins: the painter keeps Margin itself, so page and layout coordinates share
    // their origin.
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4),
                                     landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                                     QMarginsF(0, 0, 0, 0)));
    writer.setResolution(600);
    writer.setTitle(u"Устойчивост на рамка"_s);
    writer.setCreator(sheet.program);
    QPainter painter(&writer);
    // 600 / 96 = 6.25, so one layout pixel becomes 6.25 device dots and every size in SheetPainter
    // stays in 96-dpi units.
    const double scale = writer.resolution() / LayoutDpi;
    painter.scale(scale, scale);
    SheetPainter(writer, painter, sheet, landscape).paint();
    // Ending the painter finishes the PDF into the device before the caller commits or closes it.
    painter.end();
}

QString saveFrameSheet(const QString &path, const FrameSheet &sheet)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    writeFrameSheet(file, sheet);
    // commit replaces the target only when every write succeeded; otherwise the old file stays and
    // the error text is returned.
    if (!file.commit())
        return file.errorString();
    return {};
}

} // namespace tarvel::framewindow
