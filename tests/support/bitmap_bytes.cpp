/*
 * Builds bitmap files by hand: bitmapFile writes the 14-byte file header, the 40-byte information
 * header and a grey palette, each field little-endian through append, then adds the caller's pixel
 * bytes unchanged. runLengthRows makes pixel bytes in the run-length coding, for callers to pass
 * to bitmapFile as its pixels.
 */
#include "bitmap_bytes.h"

#include <QtEndian>

#include <algorithm>

namespace tarvel::test {

namespace {

template<typename T> void append(QByteArray &bytes, T value)
{
    char little[sizeof(T)];
    qToLittleEndian(value, little);
    bytes.append(little, sizeof(T));
}

} // namespace

QByteArray bitmapFile(const BitmapHeader &header, const QByteArray &pixels)
{
    constexpr quint32 headersSize = 14 + 40;
    // With the default two colours, the pixels start at 14 + 40 + 4·2 = 62 bytes.
    const quint32 pixelOffset = headersSize + 4 * header.colours;
    QByteArray bytes("BM");
    // The file size counts the pixel bytes actually given, not what the header's width and height
    // imply.
    append<quint32>(bytes, pixelOffset + static_cast<quint32>(pixels.size()));
    append<quint32>(bytes, 0);
    append<quint32>(bytes, pixelOffset);
    append<quint32>(bytes, 40);
    append<qint32>(bytes, header.width);
    append<qint32>(bytes, header.height);
    append<quint16>(bytes, 1); // planes
    append<quint16>(bytes, header.bits);
    append<quint32>(bytes, header.compression);
    append<quint32>(bytes, static_cast<quint32>(pixels.size()));
    append<qint32>(bytes, 2835); // 72 dpi
    append<qint32>(bytes, 2835);
    append<quint32>(bytes, header.colours);
    append<quint32>(bytes, 0);
    for (quint32 i = 0; i < header.colours; ++i) {
        // Spreads the greys evenly from 0 to 255 in integer steps: two colours give 0 and 255,
        // sixteen give steps of 17.
        const auto grey
            = static_cast<char>(header.colours > 1 ? 255 * i / (header.colours - 1) : 0);
        const char entry[] {grey, grey, grey, '\0'}; // blue, green, red, reserved
        bytes.append(entry, sizeof entry);
    }
    return bytes + pixels;
}

QByteArray runLengthRows(int width, int height, quint8 indices)
{
    QByteArray rows;
    for (int y = 0; y < height; ++y) {
        // A width of 600 gives runs of 255, 255 and 90; a width of 0 gives no run, only the row's
        // closing code.
        for (int left = width; left > 0; left -= 255) {
            rows.append(static_cast<char>(std::min(left, 255)));
            rows.append(static_cast<char>(indices));
        }
        rows.append('\0');
        // The pair 0, 0 ends a line and 0, 1 ends the bitmap, so only the last row carries the
        // second.
        rows.append(y + 1 < height ? '\0' : '\1');
    }
    return rows;
}

} // namespace tarvel::test
