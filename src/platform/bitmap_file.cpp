#include "platform/bitmap_file.h"

#include "platform/exceptions.h"

#include <QFile>
#include <QFileInfo>

#include <system_error>

using namespace Qt::Literals::StringLiterals;

namespace tarvel::platform {

namespace {

constexpr qsizetype FileHeaderSize = 14;
constexpr qint64 MaxPixels = 64LL * 1024 * 1024;

// Compression kinds of the information header.
constexpr quint32 Uncompressed = 0;
constexpr quint32 RunLength8 = 1;
constexpr quint32 RunLength4 = 2;
constexpr quint32 BitFields = 3;

// A run codes at most 255 pixels in two bytes and each row ends in a two-byte code, so run data
// decode to less than 128 bytes (one a pixel) for each of their bytes. Data that claim more
// must leave pixels to the skip and end codes, with which a few bytes claim a picture of any
// size; they are refused, so that a picture costs at most this many times its file's bytes.
constexpr qint64 MaxRunLengthExpansion = 128;

// Little-endian fields; callers have checked that the bytes are there.
quint32 littleEndian(const QByteArray &b, qsizetype at, int bytes)
{
    quint32 value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = (value << 8) | static_cast<uchar>(b.at(at + i));
    return value;
}

quint32 u32(const QByteArray &b, qsizetype at)
{
    return littleEndian(b, at, 4);
}

quint16 u16(const QByteArray &b, qsizetype at)
{
    return static_cast<quint16>(littleEndian(b, at, 2));
}

// The reason without trailing blanks and full stops, as it stands in the message.
QString trimmedReason(QString reason)
{
    while (!reason.isEmpty() && (reason.back() == u' ' || reason.back() == u'.'))
        reason.chop(1);
    return reason;
}

[[noreturn]] void cannotOpen(const QString &fullPath, const QString &reason)
{
    throw Exception(u"Cannot open file \"%1\". %2"_s.arg(fullPath, trimmedReason(reason)));
}

} // namespace

bool isPlausibleBitmap(const QByteArray &bytes)
{
    if (bytes.size() < FileHeaderSize + 12 || !bytes.startsWith("BM"))
        return false;
    const quint32 pixelOffset = u32(bytes, 10);
    const quint32 infoSize = u32(bytes, FileHeaderSize);
    qint64 width = 0;
    qint64 height = 0;
    quint16 planes = 0;
    quint16 bitsPerPixel = 0;
    quint32 compression = 0;
    if (infoSize == 12) {
        width = u16(bytes, FileHeaderSize + 4);
        height = u16(bytes, FileHeaderSize + 6);
        planes = u16(bytes, FileHeaderSize + 8);
        bitsPerPixel = u16(bytes, FileHeaderSize + 10);
    } else if (infoSize >= 40 && infoSize <= 124 && bytes.size() >= FileHeaderSize + 40) {
        width = static_cast<qint32>(u32(bytes, FileHeaderSize + 4));
        height = static_cast<qint32>(u32(bytes, FileHeaderSize + 8));
        planes = u16(bytes, FileHeaderSize + 12);
        bitsPerPixel = u16(bytes, FileHeaderSize + 14);
        compression = u32(bytes, FileHeaderSize + 16);
    } else {
        return false;
    }
    height = height < 0 ? -height : height;
    if (width <= 0 || height <= 0 || planes != 1 || width * height > MaxPixels)
        return false;
    switch (bitsPerPixel) {
    case 1:
    case 4:
    case 8:
    case 16:
    case 24:
    case 32:
        break;
    default:
        return false;
    }
    if (pixelOffset >= static_cast<quint64>(bytes.size()))
        return false;
    const qint64 pixelBytes = bytes.size() - static_cast<qint64>(pixelOffset);
    switch (compression) {
    case Uncompressed:
    case BitFields: {
        // Every row must be there.
        const qint64 stride = ((width * bitsPerPixel + 31) / 32) * 4;
        return stride * height <= pixelBytes;
    }
    case RunLength8:
    case RunLength4: {
        // Qt decodes runs into one byte a pixel, rows padded to four bytes.
        const qint64 decoded = ((width + 3) / 4) * 4 * height;
        return decoded <= MaxRunLengthExpansion * pixelBytes;
    }
    default:
        return false;
    }
}

QImage loadBitmapFile(const QString &fileName)
{
    const QFileInfo info(fileName);
    const QString fullPath = info.absoluteFilePath();
    if (info.isDir())
        cannotOpen(
            fullPath,
            QString::fromStdString(std::make_error_code(std::errc::is_a_directory).message()));
    QFile file(fullPath);
    if (!file.open(QIODevice::ReadOnly))
        cannotOpen(fullPath, file.errorString());
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        cannotOpen(fullPath, file.errorString());
    file.close();

    QImage image;
    if (!isPlausibleBitmap(bytes) || !image.loadFromData(bytes, "BMP") || image.isNull())
        throw Exception(u"Bitmap image is not valid"_s);
    return image;
}

} // namespace tarvel::platform
