// Checks the built pictures against what the windows rely on: sizes, the transparent-colour
// corner, the scheme geometry under the main window's input boxes, and that the committed scheme
// bitmaps are current renders of their sources.
#include "render_job.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QRect>
#include <QtMath>

#include <gtest/gtest.h>

namespace {

const QString sourceDir = QStringLiteral(TARVEL_SOURCE_DIR);

bool isDark(QRgb pixel)
{
    return qAlpha(pixel) > 128 && qGray(pixel) < 128;
}

// Dark pixels of the image inside the rectangle.
int darkPixels(const QImage &image, const QRect &area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += isDark(image.pixel(x, y)) ? 1 : 0;
    return count;
}

// Any dark pixel within two pixels of the point.
bool inkNear(const QImage &image, int x, int y)
{
    return darkPixels(image, QRect(x - 2, y - 2, 5, 5)) > 0;
}

QImage renderScheme(const QString &name)
{
    RenderJob job;
    job.output = QStringLiteral("scheme.bmp");
    job.layers.push_back(
        {sourceDir + QStringLiteral("/resources/schemes/") + name + QStringLiteral(".svg"),
         std::nullopt});
    QString error;
    const QImage image = renderJob(job, &error);
    EXPECT_FALSE(image.isNull()) << error.toStdString();
    return image;
}

TEST(Pictures, EmbeddedPicturesHaveTheirSizesAndDepths)
{
    // Only the icons keep an alpha channel; everything else is plain 24-bit colour.
    struct Case
    {
        const char *path;
        int width;
        int height;
        bool alpha;
    };
    const Case cases[] = {
        {":/pictures/start.png", 366, 267, false},
        {":/pictures/mu.png", 27, 30, false},
        {":/pictures/ok.png", 32, 32, false},
        {":/pictures/about.png", 24, 24, false},
        {":/pictures/exit.png", 24, 24, false},
        {":/pictures/close.png", 24, 24, false},
        {":/pictures/icon-16.png", 16, 16, true},
        {":/pictures/icon-32.png", 32, 32, true},
        {":/pictures/icon-48.png", 48, 48, true},
        {":/pictures/icon.svg", 48, 48, true},
        {":/pictures/splash.png", 247, 335, false},
        {":/pictures/buckled-frame.png", 336, 282, false},
        {":/pictures/logo.png", 195, 122, false},
        {":/pictures/column-cases.png", 535, 202, false},
    };
    for (const Case &c : cases) {
        const QImage image(QString::fromLatin1(c.path));
        EXPECT_EQ(image.size(), QSize(c.width, c.height)) << c.path;
        EXPECT_EQ(image.hasAlphaChannel(), c.alpha) << c.path;
    }
}

TEST(Pictures, EachPictureIsDrawnForEveryDisplayScale)
{
    // NAME@RATIOx.png is NAME.png drawn for a screen scaled by RATIO: the same drawing, as many
    // times larger, with the same transparent colour in its bottom-left corner.
    const QStringList names {
        QStringLiteral("start"),         QStringLiteral("mu"),      QStringLiteral("ok"),
        QStringLiteral("about"),         QStringLiteral("exit"),    QStringLiteral("close"),
        QStringLiteral("icon-16"),       QStringLiteral("icon-32"), QStringLiteral("icon-48"),
        QStringLiteral("splash"),        QStringLiteral("logo"),    QStringLiteral("column-cases"),
        QStringLiteral("buckled-frame"),
    };
    const QStringList scales = QStringLiteral(TARVEL_PICTURE_SCALES).split(QLatin1Char(','));
    ASSERT_FALSE(scales.isEmpty());
    for (const QString &name : names) {
        const QString path = QStringLiteral(":/pictures/") + name + QStringLiteral(".png");
        const QImage base(path);
        ASSERT_FALSE(base.isNull()) << path.toStdString();
        for (const QString &scale : scales) {
            const qreal ratio = scale.toDouble();
            const QString scaledPath = scaledOutputName(path, ratio);
            SCOPED_TRACE(scaledPath.toStdString());
            const QImage scaled(scaledPath);
            ASSERT_FALSE(scaled.isNull());
            EXPECT_EQ(scaled.size(),
                      QSize(qCeil(base.width() * ratio), qCeil(base.height() * ratio)));
            EXPECT_EQ(scaled.hasAlphaChannel(), base.hasAlphaChannel());
            EXPECT_EQ(scaled.pixel(0, scaled.height() - 1), base.pixel(0, base.height() - 1));
            // Brought back to the base size, it is the base drawing, every layer in its place.
            // (The small icons differ too much in their resampled thin lines to compare.)
            if (base.width() < 100)
                continue;
            const QImage back
                = scaled.scaled(base.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            qint64 difference = 0;
            for (int y = 0; y < base.height(); ++y)
                for (int x = 0; x < base.width(); ++x)
                    difference += qAbs(qGray(back.pixel(x, y)) - qGray(base.pixel(x, y)))
                        + qAbs(qAlpha(back.pixel(x, y)) - qAlpha(base.pixel(x, y)));
            EXPECT_LT(difference / (base.width() * base.height()), 4);
        }
    }
}

TEST(Pictures, TransparentColourCornerIsOpaqueAndFlat)
{
    // The program takes the bottom-left pixel as the colour to leave out, so it must be the
    // picture's own flat ground and never a half-transparent edge.
    struct Case
    {
        const char *path;
        QRgb ground;
    };
    const Case cases[] = {
        {":/pictures/start.png", qRgb(255, 255, 255)},
        {":/pictures/mu.png", qRgb(255, 255, 255)},
        {":/pictures/ok.png", qRgb(255, 255, 255)},
        {":/pictures/about.png", qRgb(255, 255, 255)},
        {":/pictures/exit.png", qRgb(255, 255, 255)},
        {":/pictures/close.png", qRgb(255, 255, 255)},
        {":/pictures/buckled-frame.png", qRgb(255, 255, 255)},
        {":/pictures/column-cases.png", qRgb(255, 251, 240)},
    };
    for (const Case &c : cases) {
        const QImage image(QString::fromLatin1(c.path));
        ASSERT_FALSE(image.isNull()) << c.path;
        EXPECT_EQ(image.pixel(0, image.height() - 1), c.ground) << c.path;
        EXPECT_EQ(image.pixel(1, image.height() - 2), c.ground) << c.path;
    }
}

TEST(Pictures, IconsHaveATransparentGround)
{
    for (const char *path :
         {":/pictures/icon-16.png", ":/pictures/icon-32.png", ":/pictures/icon-48.png"}) {
        const QImage image(QString::fromLatin1(path));
        ASSERT_TRUE(image.hasAlphaChannel()) << path;
        EXPECT_EQ(qAlpha(image.pixel(0, image.height() - 1)), 0) << path;
        EXPECT_EQ(qAlpha(image.pixel(image.width() - 1, image.height() - 1)), 0) << path;
        EXPECT_GT(darkPixels(image, image.rect()), 0) << path;
    }
}

TEST(Pictures, ColumnCasesStayInsideTheVisibleBox)
{
    // The reference window shows only 529 x 201 of the picture.
    const QImage image(QStringLiteral(":/pictures/column-cases.png"));
    EXPECT_EQ(darkPixels(image, QRect(529, 0, 6, 202)), 0);
    EXPECT_EQ(darkPixels(image, QRect(0, 201, 535, 1)), 0);
}

TEST(Pictures, SchemesKeepTheGeometryTheInputsAreLaidOutFor)
{
    // The main window's inputs over the picture, in picture coordinates: section labels, spans,
    // J boxes with their units, the exclusion box, the column's inputs and the base group.
    const QRect inputs[] = {
        {95, 14, 49, 14},   {231, 46, 49, 14},  {60, 78, 73, 22},   {138, 81, 14, 14},
        {60, 105, 73, 22},  {138, 108, 20, 14}, {60, 132, 98, 18},  {237, 78, 73, 22},
        {237, 105, 73, 22}, {196, 148, 49, 14}, {185, 182, 38, 22}, {228, 185, 14, 14},
        {185, 209, 73, 22}, {257, 212, 20, 14}, {0, 207, 98, 60},
    };
    struct Case
    {
        const char *name;
        bool leftBeam;
        bool hinged;
    };
    for (const Case c : {Case {"n1", true, true}, Case {"n2", true, false},
                         Case {"n1a", false, true}, Case {"n2a", false, false}}) {
        SCOPED_TRACE(c.name);
        const QImage image = renderScheme(QString::fromLatin1(c.name));
        ASSERT_EQ(image.size(), QSize(366, 267));
        EXPECT_TRUE(inkNear(image, 190, 60)) << "joint";
        EXPECT_TRUE(inkNear(image, 328, 51)) << "right beam end";
        EXPECT_TRUE(inkNear(image, 174, 238)) << "column foot";
        EXPECT_EQ(inkNear(image, 51, 51), c.leftBeam) << "left beam end";
        EXPECT_EQ(darkPixels(image, QRect(100, 30, 30, 8)) > 0, c.leftBeam) << "left beam crest";
        // A hinge is a solid triangle under the foot; a fixed foot stands on a ground line.
        EXPECT_EQ(darkPixels(image, QRect(170, 250, 9, 5)) == 45, c.hinged) << "hinge";
        EXPECT_EQ(darkPixels(image, QRect(154, 237, 40, 2)) > 60, !c.hinged) << "ground line";
        for (const QRect &box : inputs)
            EXPECT_EQ(darkPixels(image, box), 0)
                << "ink under the input box at " << box.x() << "," << box.y();
    }
}

TEST(Pictures, StartPictureIsTheHingedTwoBeamScheme)
{
    const QImage start
        = QImage(QStringLiteral(":/pictures/start.png")).convertToFormat(QImage::Format_RGB888);
    EXPECT_EQ(start, renderScheme(QStringLiteral("n1")));
}

TEST(Pictures, CommittedSchemeBitmapsAreCurrentRenders)
{
    // tools/render-schemes.sh writes data/n*.bmp; a scheme edited without re-running it fails
    // here. Other Qt versions may smooth edges a little differently, so allow small deviations.
    for (const char *name : {"n1", "n2", "n1a", "n2a"}) {
        SCOPED_TRACE(name);
        const QString path = sourceDir + QStringLiteral("/data/") + QString::fromLatin1(name)
            + QStringLiteral(".bmp");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        const QByteArray header = file.read(30);
        ASSERT_EQ(header.size(), 30);
        EXPECT_EQ(header.left(2), QByteArray("BM"));
        EXPECT_EQ(static_cast<unsigned char>(header[28]), 24) << "bits per pixel";

        const QImage committed = QImage(path).convertToFormat(QImage::Format_RGB888);
        const QImage fresh = renderScheme(QString::fromLatin1(name));
        ASSERT_EQ(committed.size(), fresh.size());
        int different = 0;
        for (int y = 0; y < fresh.height(); ++y)
            for (int x = 0; x < fresh.width(); ++x)
                different += qAbs(qGray(committed.pixel(x, y)) - qGray(fresh.pixel(x, y))) > 48;
        EXPECT_LE(different, 20);
    }
}

TEST(RenderJob, RejectsBadCommandLines)
{
    const QStringList bad[] = {
        {},
        {QStringLiteral("out.png")},
        {QStringLiteral("out.gif"), QStringLiteral("a.svg")},
        {QStringLiteral("out.png"), QStringLiteral("a.svg@1,2,3")},
        {QStringLiteral("out.png"), QStringLiteral("a.svg@1,2,0,4")},
        {QStringLiteral("out.png"), QStringLiteral("a.svg"), QStringLiteral("--size")},
        {QStringLiteral("out.png"), QStringLiteral("a.svg"), QStringLiteral("--size"),
         QStringLiteral("99999x2")},
        {QStringLiteral("out.png"), QStringLiteral("a.svg"), QStringLiteral("--ground"),
         QStringLiteral("no-such-colour")},
        {QStringLiteral("out.png"), QStringLiteral("a.svg"), QStringLiteral("--bogus")},
        {QStringLiteral("out.png"), QStringLiteral("a.svg"), QStringLiteral("--scales"),
         QStringLiteral("1,0.5")},
        {QStringLiteral("out.png"), QStringLiteral("a.svg"), QStringLiteral("--scales"),
         QStringLiteral("1.5,1.5")},
        {QStringLiteral("out.png"), QStringLiteral("a.svg"), QStringLiteral("--scales"),
         QStringLiteral("2,x")},
    };
    for (const QStringList &arguments : bad) {
        QString error;
        EXPECT_FALSE(parseRenderJob(arguments, &error)) << arguments.join(u' ').toStdString();
        EXPECT_FALSE(error.isEmpty());
    }
}

TEST(RenderJob, PlacesLayersAndReportsUnreadableSources)
{
    QString error;
    const auto job = parseRenderJob({QStringLiteral("out.bmp"), QStringLiteral("card.svg"),
                                     QStringLiteral("frame.svg@22,8,203.5,170"),
                                     QStringLiteral("--size"), QStringLiteral("247x335")},
                                    &error);
    ASSERT_TRUE(job) << error.toStdString();
    ASSERT_EQ(job->layers.size(), 2u);
    EXPECT_FALSE(job->layers[0].target);
    EXPECT_EQ(job->layers[1].source, QStringLiteral("frame.svg"));
    EXPECT_EQ(job->layers[1].target, QRectF(22, 8, 203.5, 170));
    EXPECT_EQ(job->size, QSize(247, 335));

    EXPECT_TRUE(renderJob(*job, &error).isNull());
    EXPECT_TRUE(error.contains(QStringLiteral("card.svg"))) << error.toStdString();
}

TEST(RenderJob, NamesTheScaledDrawingsAfterTheirRatio)
{
    EXPECT_EQ(scaledOutputName(QStringLiteral("a/start.png"), 1), QStringLiteral("a/start.png"));
    EXPECT_EQ(scaledOutputName(QStringLiteral("a/start.png"), 1.25),
              QStringLiteral("a/start@1.25x.png"));
    EXPECT_EQ(scaledOutputName(QStringLiteral("a.b/icon-16.png"), 2),
              QStringLiteral("a.b/icon-16@2x.png"));
}

} // namespace

int main(int argc, char *argv[])
{
    // Headless, also while CTest lists the tests.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
