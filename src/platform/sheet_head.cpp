/*
 * Keeps the three-part sheet head in per-user settings under the CalculationSheet group and paints
 * it as captioned fields. Each load or store opens its own settings object, so nothing is held
 * between calls. paintSheetHead draws the project across the full width and the element and
 * engineer on the two halves of the row below, each through headField.
 */
#include "platform/sheet_head.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QSettings>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace tarvel::platform {

namespace {

// Kept under the program's own name, not the application name, which follows the executable's
// file name: in the user's configuration folder, ~/.config/Tarvel/Tarvel.conf on Linux.
std::unique_ptr<QSettings> sheetSettings()
{
    auto settings = std::make_unique<QSettings>(QSettings::UserScope, u"Tarvel"_s, u"Tarvel"_s);
    settings->beginGroup(u"CalculationSheet"_s);
    return settings;
}

QFont headFont(const QString &family, bool bold)
{
    QFont f(family);
    f.setPixelSize(11);
    f.setBold(bold);
    return f;
}

void headField(QPainter &painter, const QRectF &box, const QString &caption, const QString &value,
               const QString &family)
{
    const QFont bold = headFont(family, true);
    const QFont plain = headFont(family, false);
    // The value starts 6 px after the bold caption's width; a 40 px caption puts the value box 46
    // px in.
    const double captionWidth = QFontMetricsF(bold).horizontalAdvance(caption) + 6;
    painter.setPen(Qt::black);
    painter.setFont(bold);
    painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, caption);
    const QRectF rest = box.adjusted(captionWidth, 0, 0, 0);
    painter.setFont(plain);
    painter.drawText(
        rest, Qt::AlignLeft | Qt::AlignVCenter,
        QFontMetricsF(plain).elidedText(value.simplified(), Qt::ElideRight, rest.width()));
}

} // namespace

SheetHead loadSheetHead()
{
    const std::unique_ptr<QSettings> settings = sheetSettings();
    return {.project = settings->value(u"Project"_s).toString(),
            .element = settings->value(u"Element"_s).toString(),
            .engineer = settings->value(u"Engineer"_s).toString()};
}

void storeSheetHead(const SheetHead &head)
{
    const std::unique_ptr<QSettings> settings = sheetSettings();
    settings->setValue(u"Project"_s, head.project);
    settings->setValue(u"Element"_s, head.element);
    settings->setValue(u"Engineer"_s, head.engineer);
}

QString sheetFontFamily()
{
    const QString printFace = QStringLiteral("DejaVu Sans");
    // Tahoma is used only when DejaVu Sans is not installed.
    return QFontDatabase::hasFamily(printFace) ? printFace : QStringLiteral("Tahoma");
}

double paintSheetHead(QPainter &painter, const QRectF &area, const SheetHead &head,
                      const QString &family)
{
    const double x = area.left(), y = area.top(), width = area.width(), half = width / 2;
    headField(painter, QRectF(x, y, width, 18), u"Обект:"_s, head.project, family);
    // The element box ends 12 px short of the middle, leaving a gap before the engineer's caption.
    headField(painter, QRectF(x, y + 20, half - 12, 18), u"Елемент:"_s, head.element, family);
    headField(painter, QRectF(x + half, y + 20, half, 18), u"Изготвил:"_s, head.engineer, family);
    // Two 18 px rows with a 2 px gap between them take 38 px; the 42 returned leaves 4 px more
    // below the head.
    return 42;
}

} // namespace tarvel::platform
