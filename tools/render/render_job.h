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
};

// Parses "OUTPUT SOURCE[@X,Y,W,H]... [--size WxH] [--ground COLOR]". On failure returns
// nothing and puts the reason into *error.
std::optional<RenderJob> parseRenderJob(const QStringList &arguments, QString *error);

// Draws the layers. A format without alpha (BMP) gets an opaque white ground under a
// transparent one. The result is 24-bit colour unless some pixel is left transparent. On failure
// returns a null image and sets *error.
QImage renderJob(const RenderJob &job, QString *error);

// Saves the picture in the format named by the output's extension (png or bmp).
bool saveRendered(const QImage &image, const QString &output, QString *error);
