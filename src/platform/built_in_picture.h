#pragma once

// The program's own pictures. Their vector sources are drawn at build time (resources/) for
// 100 % and for the common display scales, NAME.png and NAME@RATIOx.png, so that each screen
// gets a picture of its own resolution instead of an enlarged 100 % one. The pictures shown
// before the main window's first paint also come as uncompressed NAME.pixels, which take no
// decoding at 100 %.

#include <QImage>
#include <QString>

namespace tarvel::platform {

// The picture NAME for screens of the device pixel ratio: the drawing made for that ratio, or,
// for a ratio drawn for no screen, the drawing for the next larger one (above them all, the
// largest) resized smoothly. The image carries the ratio, so that it is painted at its size in
// device-independent pixels.
QImage builtInPicture(const QString &name, qreal ratio);

// The same for the ratio of the application's screens (the highest, where they differ).
QImage builtInPicture(const QString &name);

} // namespace tarvel::platform
