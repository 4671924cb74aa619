#include "platform/built_in_picture.h"

#include <QDir>
#include <QGuiApplication>
#include <QImageReader>
#include <QResource>
#include <QtEndian>
#include <QtMath>

#include <cstring>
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

// The uncompressed pixels of a picture shown before the first paint, NAME.pixels, as the render
// tool writes them: "TPIX", width, height and QImage format as little-endian 32-bit words, then
// the rows without padding. A null image where there are none.
QImage fromPixels(const QString &name)
{
    const QResource resource(Folder + name + u".pixels"_s);
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
        return {};
    const auto *bytes = resource.data();
    const qint64 size = resource.size();
    constexpr qint64 HeaderSize = 16;
    if (size < HeaderSize || qFromLittleEndian<quint32>(bytes) != 0x58495054)
        return {};
    const auto width = qFromLittleEndian<quint32>(bytes + 4);
    const auto height = qFromLittleEndian<quint32>(bytes + 8);
    const auto format = static_cast<QImage::Format>(qFromLittleEndian<quint32>(bytes + 12));
    if ((format != QImage::Format_RGB888 && format != QImage::Format_ARGB32) || width > 4096
        || height > 4096)
        return {};
    QImage image(static_cast<int>(width), static_cast<int>(height), format);
    const qint64 row = static_cast<qint64>(width) * (image.depth() / 8);
    if (image.isNull() || size != HeaderSize + row * height)
        return {};
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(image.scanLine(y), bytes + HeaderSize + row * y, static_cast<size_t>(row));
    return image;
}

} // namespace

QImage builtInPicture(const QString &name, qreal ratio)
{
    if (ratio <= 1 || qFuzzyCompare(ratio, 1.0)) {
        // The pictures of the start-up come from their uncompressed pixels, the others from PNG.
        const QImage pixels = fromPixels(name);
        return pixels.isNull() ? QImage(drawingFile(name, 1)) : pixels;
    }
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
