// A render job: one output picture composed of SVG layers.
//
// The command line is parsed into a RenderJob, which is then drawn into a QImage and saved.
// Each layer is an SVG file drawn either over the whole picture or into a rectangle of it, so a
// picture can reuse another picture's drawing (the splash card holds the buckled frame and the
// maker's logo) without copying its paths.
#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

struct RenderLayer
{
    QString source;
    std::optional<QRectF> target; // empty: the whole picture
};

struct RenderJob
{
    QString output;
    std::vector<RenderLayer> layers;
    std::optional<QSize> size; // empty: the first layer's own size
    QColor ground = Qt::transparent;
    // The device pixel ratios to draw at: 1 gives OUTPUT itself, any other ratio R the file
    // scaledOutputName(OUTPUT, R), as large as the picture times R, for screens scaled by R.
    std::vector<qreal> scales {1.0};
    // Also writes the picture at ratio 1 as uncompressed pixels, pixelsOutputName(OUTPUT), for
    // the pictures the program shows before its first paint: they then need no decoding.
    bool pixels = false;
};

// Parses "OUTPUT SOURCE[@X,Y,W,H]... [--size WxH] [--ground COLOR] [--scales R,R...]
// [--pixels]". On failure returns nothing and puts the reason into *error.
std::optional<RenderJob> parseRenderJob(const QStringList &arguments, QString *error);

// Draws the layers at a device pixel ratio: the image is the picture's size times the ratio,
// rounded up, and the drawing is stretched by less than a pixel to fill it. A format without
// alpha (BMP) gets an opaque white ground under a transparent one. The result is 24-bit colour
// unless some pixel is left transparent. On failure returns a null image and sets *error.
QImage renderJob(const RenderJob &job, QString *error, qreal scale = 1.0);

// The file a picture drawn at the ratio goes to: "start.png" at 1.5 is "start@1.5x.png".
QString scaledOutputName(const QString &output, qreal scale);

// Saves the picture in the format named by the output's extension (png or bmp).
bool saveRendered(const QImage &image, const QString &output, QString *error);

// "start.png" gives "start.pixels".
QString pixelsOutputName(const QString &output);

// The picture as the program's uncompressed pixels: four little-endian 32-bit words, the
// letters "TPIX", the width, the height and the QImage format (RGB888 or ARGB32), then the rows
// top to bottom without padding. The program reads them in builtInPicture().
QByteArray encodePixels(const QImage &image);
