// The bitmap check before decoding: run-length coded pixels load when their data can code the
// picture, and a few bytes that claim a huge picture are refused before Qt allocates it.

#include "bitmap_bytes.h"

#include "platform/bitmap_file.h"
#include "platform/exceptions.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using tarvel::test::bitmapFile;
using tarvel::test::BitmapHeader;
using tarvel::test::runLengthRows;

namespace {

// Two rows of 40 full runs each: 124 pixels a byte, near the best the code can do.
constexpr int TightWidth = 40 * 255;

} // namespace

class BitmapFileTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void runLengthDataMustBeAbleToCodeThePicture_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QSize>("loaded"); // empty: refused as no valid bitmap

        const QByteArray tight8 = runLengthRows(TightWidth, 2, 0x01);
        const QByteArray tight4 = runLengthRows(TightWidth, 2, 0x11);
        const QByteArray endOfBitmap("\0\1", 2);
        QTest::newRow("8-bit runs, as tight as they code")
            << bitmapFile({.width = TightWidth, .height = 2, .bits = 8, .compression = 1}, tight8)
            << QSize(TightWidth, 2);
        QTest::newRow("4-bit runs, as tight as they code")
            << bitmapFile({.width = TightWidth, .height = 2, .bits = 4, .compression = 2}, tight4)
            << QSize(TightWidth, 2);
        QTest::newRow("the same 8-bit runs under a header claiming a third row")
            << bitmapFile({.width = TightWidth, .height = 3, .bits = 8, .compression = 1}, tight8)
            << QSize();
        QTest::newRow("8-bit runs, 64 bytes claiming 4096 x 4096")
            << bitmapFile({.width = 4096, .height = 4096, .bits = 8, .compression = 1}, endOfBitmap)
            << QSize();
        QTest::newRow("4-bit runs, 64 bytes claiming 4096 x 4096")
            << bitmapFile({.width = 4096, .height = 4096, .bits = 4, .compression = 2}, endOfBitmap)
            << QSize();
    }

    void runLengthDataMustBeAbleToCodeThePicture()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QSize, loaded);
        QTemporaryDir folder;
        const QString path = folder.filePath(u"n1.bmp"_s);
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(bytes), bytes.size());
        }
        QImage image;
        QString refusal;
        try {
            image = tarvel::platform::loadBitmapFile(path);
        } catch (const tarvel::platform::Exception &error) {
            refusal = error.message();
        }
        if (loaded.isEmpty()) {
            QCOMPARE(refusal, u"Bitmap image is not valid"_s);
            return;
        }
        QVERIFY2(refusal.isEmpty(), qPrintable(refusal));
        QCOMPARE(image.size(), loaded);
        // Every pixel is index 1, the palette's white: the runs were decoded, not left blank.
        for (const QPoint corner : {QPoint(0, 0), QPoint(loaded.width() - 1, loaded.height() - 1)})
            QCOMPARE(image.pixel(corner), qRgb(255, 255, 255));
    }
};

QTEST_MAIN(BitmapFileTest)
#include "bitmap_file_test.moc"
