#pragma once

// Loading a bitmap picture from a file named by the user's folder: the file is opened for the
// moment of reading only, and its header is checked against its real size before any pixel
// memory is taken, so that a damaged or hostile file costs no more than its own bytes (a small
// multiple of them for run-length coded pixels).

#include <QByteArray>
#include <QImage>
#include <QString>

namespace tarvel::platform {

// True when the bytes hold a bitmap whose declared size fits the bytes it has: all its rows
// when uncompressed, and runs that can code the whole picture when run-length coded.
bool isPlausibleBitmap(const QByteArray &bytes);

// Reads the file (a bare name is looked up in the current working directory). Throws
// Exception with `Cannot open file "<full path>". <reason>` when it cannot be read and
// "Bitmap image is not valid" when it is no valid bitmap.
QImage loadBitmapFile(const QString &fileName);

} // namespace tarvel::platform
