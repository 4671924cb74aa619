#include "platform/built_in_picture.h"

#include <QDir>
#include <QGuiApplication>
#include <QImageReader>
#include <QtMath>

#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace tarvel::platform {

namespace {

const QString Folder = u":/pictures/"_s;

QString drawingFile(const QString &name, qreal ratio)
{
    if (ratio == 1)
        return Folder + name + u".png"_s;
    return Folder + name + u'@' + QString::number(ratio) + u"x.png"_s;
}

// Of the ratios the picture was drawn for (the names "NAME@RATIOx.png"), the next one above the
// ratio, or the largest.
std::optional<qreal> nearestDrawnRatio(const QString &name, qreal ratio)
{
    const QString prefix = name + u'@';
    std::optional<qreal> larger;
    std::optional<qreal> largest;
    for (const QString &file : QDir(Folder).entryList({prefix + u"*x.png"_s}, QDir::Files)) {
        bool ok = false;
        const qreal drawn = file.mid(prefix.size(), file.size() - prefix.size() - 5).toDouble(&ok);
        if (!ok)
            continue;
        if (drawn > ratio && (!larger || drawn < *larger))
            larger = drawn;
        if (!largest || drawn > *largest)
            largest = drawn;
    }
    return larger ? larger : largest;
}

} // namespace

QImage builtInPicture(const QString &name, qreal ratio)
{
    if (ratio <= 1 || qFuzzyCompare(ratio, 1.0))
        return QImage(drawingFile(name, 1));
    QImage exact(drawingFile(name, ratio));
    if (!exact.isNull()) {
        exact.setDevicePixelRatio(ratio);
        return exact;
    }
    const std::optional<qreal> drawn = nearestDrawnRatio(name, ratio);
    const QSize size = QImageReader(drawingFile(name, 1)).size();
    if (!drawn || !size.isValid())
        return QImage(drawingFile(name, 1));
    QImage resized = QImage(drawingFile(name, *drawn))
                         .scaled(qCeil(size.width() * ratio), qCeil(size.height() * ratio),
                                 Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    resized.setDevicePixelRatio(ratio);
    return resized;
}

QImage builtInPicture(const QString &name)
{
    return builtInPicture(name, qGuiApp->devicePixelRatio());
}

} // namespace tarvel::platform
