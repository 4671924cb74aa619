// Every window at the display scale this run was started with (QT_SCALE_FACTOR; CTest runs it
// at 100, 125, 150 and 200 %): the designations and section labels stay Tahoma bold, the grid
// lines keep one width, and every built-in picture is shown as drawn for the screen's device
// pixel ratio, not as a 100 % picture enlarged. (At 100 % the start-up pictures come from their
// uncompressed copies; the comparison with the PNGs checks those too.)

#include "about/about_window.h"
#include "app/program.h"
#include "gui_fixture.h"
#include "koef/koef_window.h"
#include "main/main_window.h"
#include "main/section_grid.h"
#include "platform/picture_box.h"

#include <QApplication>
#include <QFontInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QtMath>

#include <map>

using namespace Qt::Literals::StringLiterals;

namespace {

// The picture NAME as drawn at build time for the ratio.
QImage drawing(const QString &name, qreal ratio)
{
    const QString file = ratio == 1 ? name : name + u'@' + QString::number(ratio) + u'x';
    return QImage(u":/pictures/"_s + file + u".png"_s).convertToFormat(QImage::Format_ARGB32);
}

QImage withoutGround(const QString &name, qreal ratio)
{
    return tarvel::platform::withTransparentBackground(drawing(name, ratio))
        .toImage()
        .convertToFormat(QImage::Format_ARGB32);
}

// The ink of a text drawn in the font at the ratio, as a screen of that ratio draws it.
double ink(const QFont &font, const QString &text, qreal ratio)
{
    QImage image(qCeil(160 * ratio), qCeil(20 * ratio), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QRectF(2, 0, 156, 18), Qt::AlignLeft | Qt::AlignBottom, text);
    }
    double sum = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            sum += (255 - qGray(image.pixel(x, y))) / 255.0;
    return sum;
}

// Pixels of the drawing, other than its ground, that the widget's face does not show as they
// are, the drawing's top-left corner lying at the device pixel `at` of the face.
int differencesFromDrawing(QWidget *widget, const QImage &picture, QPoint at = {})
{
    const QImage face = widget->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const QRgb ground = picture.pixel(0, picture.height() - 1);
    int differences = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QPoint p = at + QPoint(x, y);
            if (picture.pixel(x, y) != ground && face.rect().contains(p)
                && face.pixel(p) != picture.pixel(x, y))
                ++differences;
        }
    }
    return differences;
}

// The lengths of the runs of the colour along a line of the image, and how many of each.
std::map<int, int> runs(const QImage &image, QPoint from, QPoint step, QRgb colour)
{
    std::map<int, int> lengths;
    int run = 0;
    for (QPoint p = from; image.rect().contains(p); p += step) {
        if (image.pixel(p) == colour) {
            ++run;
        } else if (run > 0) {
            ++lengths[run];
            run = 0;
        }
    }
    return lengths;
}

} // namespace

class DisplayScaleTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        tarvel::app::setUpApplication();
        m_ratio = qApp->devicePixelRatio();
        if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
            QCOMPARE(m_ratio, qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
        qInfo("device pixel ratio %g", m_ratio);
    }

    void designationsAndSectionLabelsAreBoldTahoma()
    {
        tarvel::test::WorkingFolder folder({u"database.xls"_s});
        auto form = tarvel::test::openMainWindow();
        const QFont regular = form->font();
        const struct
        {
            const char *what;
            QFont font;
        } cases[] = {
            {"StringGrid1's fixed column", form->StringGrid1->verticalHeader()->font()},
            {"StringGrid2's fixed column", form->StringGrid2->verticalHeader()->font()},
            {"StringGrid3's fixed column", form->StringGrid3->verticalHeader()->font()},
            {"Label3", form->Label3->font()},
            {"Label4", form->Label4->font()},
            {"Label5", form->Label5->font()},
        };
        for (const auto &c : cases) {
            const QFontInfo info(c.font);
            QVERIFY2(info.family() == u"Tahoma"_s, c.what);
            QVERIFY2(info.bold(), c.what);
            QVERIFY2(info.pixelSize() == 11, c.what);
            // Bold as the eye sees it: a face that only says it is bold draws as thin as the
            // regular one (a ratio of 1.00 to 1.08 here).
            const double ratio = ink(c.font, u"HEA 100 IPE 80"_s, m_ratio)
                / ink(regular, u"HEA 100 IPE 80"_s, m_ratio);
            qInfo("%s: bold ink %.2f times the regular", c.what, ratio);
            QVERIFY2(ratio > 1.15, c.what);
        }
        QCOMPARE(QFontInfo(regular).family(), u"Tahoma"_s);
        QVERIFY(!QFontInfo(regular).bold());
    }

    void gridLinesHaveOneWidth()
    {
        tarvel::test::WorkingFolder folder({u"database.xls"_s});
        auto form = tarvel::test::openMainWindow();
        tarvel::ui::SectionGrid *grid = form->StringGrid1;
        const QImage cells = grid->viewport()->grab().toImage();
        QStyleOptionViewItem option;
        option.initFrom(grid);
        const auto line = static_cast<QRgb>(
            grid->style()->styleHint(QStyle::SH_Table_GridLineColor, &option, grid));
        // Down the right end of a Jy cell, across the row separators, and along the top of the
        // second row's cells, across the column separators; both clear of the texts.
        const QRect jy = grid->visualRect(grid->cellIndex(2, 1));
        const auto across
            = runs(cells, QPoint(qFloor((jy.right() - 3) * m_ratio), 0), {0, 1}, line | 0xff000000);
        const auto along
            = runs(cells, QPoint(0, qFloor((jy.top() + 1) * m_ratio)), {1, 0}, line | 0xff000000);
        const int width = qMax(1, qFloor(m_ratio));
        QCOMPARE(across.size(), std::size_t {1});
        QCOMPARE(across.begin()->first, width);
        QVERIFY(across.begin()->second > 10);
        QCOMPARE(along.size(), std::size_t {1});
        QCOMPARE(along.begin()->first, width);
    }

    void builtInPicturesArePaintedAtTheRatio()
    {
        tarvel::test::WorkingFolder folder({u"database.xls"_s});
        tarvel::app::StartOptions options;
        options.splashTiming.fadeInSteps = 1;
        tarvel::app::Windows windows = tarvel::app::createWindows(options);
        tarvel::ui::TForm1 &form = *windows.Form1;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));

        // Pictures shown by the program's own painting, compared pixel for pixel.
        QCOMPARE(form.Image1->picture().devicePixelRatio(), m_ratio);
        QCOMPARE(differencesFromDrawing(form.Image1, drawing(u"start"_s, m_ratio)), 0);
        QCOMPARE(differencesFromDrawing(form.Image2, drawing(u"mu"_s, m_ratio)), 0);
        QVERIFY(windows.splash);
        const int margin = qRound(3 * m_ratio);
        QCOMPARE(differencesFromDrawing(windows.splash, drawing(u"splash"_s, m_ratio),
                                        QPoint(margin, margin)),
                 0);

        // Button pictures and the icon, as the buttons and the title bar ask for them.
        const struct
        {
            QPushButton *button;
            const char *picture;
        } buttons[] = {{form.OkBtn, "ok"}, {form.AboutBtn, "about"}, {form.CancelBtn, "exit"}};
        for (const auto &b : buttons) {
            const QPixmap shown = b.button->icon().pixmap(b.button->iconSize(), m_ratio);
            QVERIFY2(shown.toImage().convertToFormat(QImage::Format_ARGB32)
                         == withoutGround(QString::fromLatin1(b.picture), m_ratio),
                     b.picture);
        }
        for (const int size : {16, 32, 48}) {
            const QPixmap icon = QApplication::windowIcon().pixmap(QSize(size, size), m_ratio);
            QVERIFY2(icon.toImage().convertToFormat(QImage::Format_ARGB32)
                         == drawing(u"icon-%1"_s.arg(size), m_ratio),
                     qPrintable(u"icon-%1"_s.arg(size)));
        }

        // The secondary windows take theirs when first shown.
        auto *about = form.findChild<tarvel::ui::TAboutForm *>();
        QVERIFY(about);
        about->show();
        QVERIFY(QTest::qWaitForWindowExposed(about));
        QCOMPARE(differencesFromDrawing(about->Image2, drawing(u"logo"_s, m_ratio)), 0);
        QVERIFY(about->Image1->pixmap().toImage().convertToFormat(QImage::Format_ARGB32)
                == withoutGround(u"buckled-frame"_s, m_ratio));
        QVERIFY(about->BitBtn2->icon()
                    .pixmap(about->BitBtn2->iconSize(), m_ratio)
                    .toImage()
                    .convertToFormat(QImage::Format_ARGB32)
                == withoutGround(u"close"_s, m_ratio));
        about->hide();
        auto *reference = form.findChild<tarvel::ui::TForm2 *>();
        QVERIFY(reference);
        reference->show();
        QVERIFY(QTest::qWaitForWindowExposed(reference));
        QCOMPARE(differencesFromDrawing(reference->Image1, drawing(u"column-cases"_s, m_ratio)), 0);
        reference->hide();
    }

private:
    qreal m_ratio = 1;
};

QTEST_MAIN(DisplayScaleTest)
#include "display_scale_test.moc"
