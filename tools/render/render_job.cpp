/*
 * Turns the command line into a RenderJob, draws its SVG layers into a QImage at a device pixel
 * ratio, and writes the picture as PNG or BMP, or as a raw pixel dump. parseRenderJob checks every
 * argument through the small parsers in the anonymous namespace and fills the job. renderJob reads
 * only the job. The name helpers derive the file each scale or pixel dump goes to, and
 * saveRendered writes the image under the format its extension names.
 */
#include "render_job.h"

#include <QFileInfo>
#include <QPainter>
#include <QSvgRenderer>
#include <QtEndian>
#include <QtMath>

#include <algorithm>
#include <memory>

namespace {

// The extension is compared without case, so "PIC.BMP" also counts as a format without alpha.
bool isOpaqueFormat(const QString &output)
{
    return QFileInfo(output).suffix().compare(QStringLiteral("bmp"), Qt::CaseInsensitive) == 0;
}

bool isFullyOpaque(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        // Each row is read as 32-bit QRgb words, which matches the ARGB32_Premultiplied image
        // renderJob passes in; an alpha of 255 is the same premultiplied or not.
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) != 255)
                return false;
        }
    }
    return true;
}

// "10,20,100,50" gives QRectF(10, 20, 100, 50); a negative X or Y is allowed, a zero or negative
// width or height is not.
std::optional<QRectF> parseRect(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 4)
        return std::nullopt;
    double values[4] = {};
    for (qsizetype i = 0; i < 4; ++i) {
        bool ok = false;
        values[i] = parts[i].toDouble(&ok);
        if (!ok)
            return std::nullopt;
    }
    if (values[2] <= 0 || values[3] <= 0)
        return std::nullopt;
    return QRectF(values[0], values[1], values[2], values[3]);
}

std::optional<QSize> parseSize(const QString &text)
{
    // The split is on a lowercase 'x' only, so "640X480" is rejected.
    const QStringList parts = text.split(QLatin1Char('x'));
    if (parts.size() != 2)
        return std::nullopt;
    bool okWidth = false;
    bool okHeight = false;
    const int width = parts[0].toInt(&okWidth);
    const int height = parts[1].toInt(&okHeight);
    // Pictures of this program are small; a cap keeps a typo from asking for gigabytes.
    if (!okWidth || !okHeight || width <= 0 || height <= 0 || width > 4096 || height > 4096)
        return std::nullopt;
    return QSize(width, height);
}

// "1,1.5,2": ratios from 1 to 4, each once.
std::optional<std::vector<qreal>> parseScales(const QString &text)
{
    // An empty text fails, because "" is no number; "1,1.0" fails as a duplicate, because both
    // parse to 1.
    std::vector<qreal> scales;
    for (const QString &part : text.split(QLatin1Char(','))) {
        bool ok = false;
        const qreal scale = part.toDouble(&ok);
        if (!ok || scale < 1 || scale > 4
            || std::find(scales.begin(), scales.end(), scale) != scales.end())
            return std::nullopt;
        scales.push_back(scale);
    }
    return scales;
}

} // namespace

std::optional<RenderJob> parseRenderJob(const QStringList &arguments, QString *error)
{
    RenderJob job;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (argument == QLatin1String("--size") || argument == QLatin1String("--ground")
            || argument == QLatin1String("--scales")) {
            // An option given as the last argument has no value and fails here.
            if (i + 1 >= arguments.size()) {
                *error = argument + QStringLiteral(" needs a value");
                return std::nullopt;
            }
            // The value is taken whatever it looks like, so "--ground --pixels" reads "--pixels"
            // as a colour. A repeated option overrides the earlier one.
            const QString value = arguments[++i];
            if (argument == QLatin1String("--size")) {
                job.size = parseSize(value);
                if (!job.size) {
                    *error = QStringLiteral("bad size \"%1\", expected WxH").arg(value);
                    return std::nullopt;
                }
            } else if (argument == QLatin1String("--scales")) {
                const std::optional<std::vector<qreal>> scales = parseScales(value);
                if (!scales) {
                    *error = QStringLiteral("bad scales \"%1\", expected ratios from 1 to 4 "
                                            "such as 1,1.5,2")
                                 .arg(value);
                    return std::nullopt;
                }
                job.scales = *scales;
            } else {
                job.ground = QColor::fromString(value);
                if (!job.ground.isValid()) {
                    *error = QStringLiteral("bad colour \"%1\"").arg(value);
                    return std::nullopt;
                }
            }
        } else if (argument == QLatin1String("--pixels")) {
            job.pixels = true;
        } else if (argument.startsWith(QLatin1String("--"))) {
            *error = QStringLiteral("unknown option ") + argument;
            return std::nullopt;
        } else if (job.output.isEmpty()) {
            job.output = argument;
        } else {
            RenderLayer layer;
            const qsizetype at = argument.lastIndexOf(QLatin1Char('@'));
            layer.source = at < 0 ? argument : argument.left(at);
            if (at >= 0) {
                layer.target = parseRect(argument.mid(at + 1));
                if (!layer.target) {
                    *error = QStringLiteral("bad placement in \"%1\", expected @X,Y,W,H")
                                 .arg(argument);
                    return std::nullopt;
                }
            }
            job.layers.push_back(layer);
        }
    }
    // The extension is only checked when an output was given; without one, the usage text below is
    // the error.
    const QString suffix = QFileInfo(job.output).suffix().toLower();
    if (!job.output.isEmpty() && suffix != QLatin1String("png") && suffix != QLatin1String("bmp")) {
        *error = QStringLiteral("output must end in .png or .bmp: \"%1\"").arg(job.output);
        return std::nullopt;
    }
    if (job.output.isEmpty() || job.layers.empty()) {
        *error
            = QStringLiteral("usage: tarvel_render OUTPUT.png|OUTPUT.bmp SOURCE.svg[@X,Y,W,H]... "
                             "[--size WxH] [--ground COLOR] [--scales R,R...] [--pixels]");
        return std::nullopt;
    }
    return job;
}

QImage renderJob(const RenderJob &job, QString *error, qreal scale)
{
    // Load every layer first, so a broken source fails before anything is drawn.
    std::vector<std::unique_ptr<QSvgRenderer>> renderers;
    for (const RenderLayer &layer : job.layers) {
        // Each renderer stays alive in the vector until drawing ends, and the painter draws
        // through all of them.
        auto renderer = std::make_unique<QSvgRenderer>(layer.source);
        if (!renderer->isValid()) {
            *error = QStringLiteral("cannot read SVG \"%1\"").arg(layer.source);
            return {};
        }
        renderers.push_back(std::move(renderer));
    }
    // front() relies on at least one layer, which parseRenderJob requires.
    const QSize size = job.size.value_or(renderers.front()->defaultSize());
    if (size.isEmpty()) {
        *error = QStringLiteral("\"%1\" has no size; pass --size").arg(job.layers.front().source);
        return {};
    }

    const bool opaque = isOpaqueFormat(job.output);
    // A 30x20 picture at 1.25 gives 37.5x25, rounded up to 38x25.
    QImage image(qCeil(size.width() * scale), qCeil(size.height() * scale),
                 QImage::Format_ARGB32_Premultiplied);
    // A BMP cannot keep alpha, so a ground that is not fully opaque is replaced by white there.
    image.fill(opaque && job.ground.alpha() < 255 ? QColor(Qt::white) : job.ground);
    {
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform
                               | QPainter::TextAntialiasing);
        // The drawing fills whole pixels, up to the picture's edges: a partly covered last row
        // would change the colour of the bottom-left pixel, which the program makes transparent.
        painter.scale(qreal(image.width()) / size.width(), qreal(image.height()) / size.height());
        for (std::size_t i = 0; i < renderers.size(); ++i) {
            const RenderLayer &layer = job.layers[i];
            // Targets are in picture units, not pixels, because the painter is already scaled.
            renderers[i]->render(&painter, layer.target.value_or(QRectF(QPointF(0, 0), size)));
        }
    }
    // A picture without any transparent pixel is stored as plain 24-bit colour.
    const bool keepAlpha = !opaque && !isFullyOpaque(image);
    return image.convertToFormat(keepAlpha ? QImage::Format_ARGB32 : QImage::Format_RGB888);
}

QString scaledOutputName(const QString &output, qreal scale)
{
    if (scale == 1)
        return output;
    const qsizetype dot = output.lastIndexOf(QLatin1Char('.'));
    return output.left(dot) + QLatin1Char('@') + QString::number(scale) + QLatin1Char('x')
        + output.mid(dot);
}

QString pixelsOutputName(const QString &output)
{
    return output.left(output.lastIndexOf(QLatin1Char('.'))) + QStringLiteral(".pixels");
}

QByteArray encodePixels(const QImage &image)
{
    // Only the two formats named in the header reach the file, so the reader has to handle just
    // RGB888 and ARGB32.
    const QImage pixels = image.hasAlphaChannel() ? image.convertToFormat(QImage::Format_ARGB32)
                                                  : image.convertToFormat(QImage::Format_RGB888);
    QByteArray bytes;
    const auto word = [&bytes](quint32 value) {
        const quint32 little = qToLittleEndian(value);
        bytes.append(reinterpret_cast<const char *>(&little), sizeof little);
    };
    word(0x58495054); // "TPIX"
    word(static_cast<quint32>(pixels.width()));
    word(static_cast<quint32>(pixels.height()));
    // The number stored is the QImage::Format value itself, so the reader must use the same
    // numbering.
    word(static_cast<quint32>(pixels.format()));
    // QImage pads each scanline to 4 bytes. With RGB888 at width 5, a row is 15 bytes in a 16-byte
    // scanline, and only the 15 are copied, so the dump has no padding.
    const qsizetype row = pixels.width() * (pixels.depth() / 8);
    for (int y = 0; y < pixels.height(); ++y)
        bytes.append(reinterpret_cast<const char *>(pixels.constScanLine(y)), row);
    return bytes;
}

bool saveRendered(const QImage &image, const QString &output, QString *error)
{
    const QString suffix = QFileInfo(output).suffix().toLower();
    // The lowercased extension is passed as the format name, so "png" and "bmp" pick Qt's writers.
    // A failed write leaves only the message, with no further reason.
    if (!image.save(output, suffix.toLatin1().constData())) {
        *error = QStringLiteral("cannot write \"%1\"").arg(output);
        return false;
    }
    return true;
}
