#pragma once

// Bitmap files built byte by byte, for what a drawing program does not write: run-length coded
// pixels, and headers that claim more than the file holds.

#include <QByteArray>
#include <QtGlobal>

namespace tarvel::test {

struct BitmapHeader
{
    qint32 width = 0;
    qint32 height = 0;
    quint16 bits = 8;
    quint32 compression = 0; // 0 none, 1 runs of 8-bit indices, 2 runs of 4-bit indices
    quint32 colours = 2; // grey palette entries: index 0 black, the last white
};

// A file of the 40-byte information header, the palette and the pixel bytes as given.
QByteArray bitmapFile(const BitmapHeader &header, const QByteArray &pixels);

// Run-length coded rows, written as tightly as the code allows: each row in runs of at most
// 255 pixels of the byte `indices` (one index for 8 bits, two alternating ones for 4), closed
// by the end-of-line code, the last row by the end-of-bitmap code.
QByteArray runLengthRows(int width, int height, quint8 indices);

} // namespace tarvel::test
