// The stability check's window on its own: what it shows for a press and for each far-end
// choice, the tooltip's text, the clipboard text, the calculation sheet read back through
// pdftotext, and a sheet that cannot be written.

#include "dialog_watcher.h"
#include "gui_fixture.h"

#include "app/program.h"
#include "check/chart_view.h"
#include "check/check_texts.h"
#include "check/check_window.h"
#include "check/mu_chart.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <memory>

using namespace Qt::Literals::StringLiterals;
using tarvel::test::withSeparatorInNumbers;
using namespace tarvel;
using calculation::BaseCondition;
using calculation::FrameCase;

namespace {

const std::array<QString, 3> NoSections {u"Сечение"_s, u"Сечение"_s, u"Сечение"_s};

// A press with the start lengths (Lc 600, Lr1 300, Lr2 400) and the J values given with a point.
check::PressRecord press(FrameCase frameCase, BaseCondition base, const QString &j1,
                         const QString &j2, const QString &jc,
                         const std::array<QString, 3> &sections = NoSections)
{
    const char16_t sep = test::regionalSeparator().unicode();
    const auto field
        = [](const QString &text) { return withSeparatorInNumbers(text).toStdU16String(); };
    const calculation::FieldTexts texts {u"600", u"300", u"400", field(j1), field(j2), field(jc)};
    const calculation::Outcome outcome
        = calculation::CalculateEffectiveLength(frameCase, base, texts, sep);
    if (outcome.kind != calculation::Outcome::Kind::Result)
        qFatal("the press gave no result");
    return check::recordPress(frameCase, base, texts, outcome, sections, sep);
}

// n = 3.5 under a hinged base: the standard's μ is 2.11.
check::PressRecord twoBeamsHinged()
{
    return press(FrameCase::TwoBeams, BaseCondition::Hinged, u"1000"_s, u"1000"_s, u"1000"_s,
                 {u"HEB 100"_s, u"IPE 80"_s, u"Сечение"_s});
}

QString label(const check::CheckWindow &window, const QString &name)
{
    return window.findChild<QLabel *>(name)->text();
}

// The PDF's text, with every run of white space (non-breaking ones too) as one space.
QString pdfText(const QString &path)
{
    QProcess process;
    process.start(u"pdftotext"_s, {u"-enc"_s, u"UTF-8"_s, path, u"-"_s});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return u"pdftotext failed: "_s + QString::fromLocal8Bit(process.readAllStandardError());
    return QString::fromUtf8(process.readAllStandardOutput())
        .simplified()
        .replace(QChar(0xa0), u' ');
}

} // namespace

class CheckWindowTest : public tarvel::test::WatchedWindowTest
{
    Q_OBJECT

private Q_SLOTS:
    void theToolTipComparesWithTheFrameAsDrawn_data()
    {
        QTest::addColumn<int>("frameCase");
        QTest::addColumn<int>("base");
        QTest::addColumn<QString>("j2");
        QTest::addColumn<QString>("jc");
        QTest::addColumn<QString>("expected");
        QTest::newRow("two beams, hinged, n = 3.5: 3.8 % low")
            << int(FrameCase::TwoBeams) << int(BaseCondition::Hinged) << u"1000"_s << u"1000"_s
            << u"Точно решение (ригели на подвижни опори): μ = 2.19; стойността по БДС е с 3.8 % "
               "по-малка — на страната на несигурността."_s;
        QTest::newRow("one beam, fixed, n = 1: 8.6 % low")
            << int(FrameCase::OneBeam) << int(BaseCondition::Fixed) << u"1000"_s << u"1500"_s
            << u"Точно решение (ригел на подвижна опора): μ = 1.28; стойността по БДС е с 8.6 % "
               "по-малка — на страната на несигурността."_s;
        QTest::newRow("negative J: no exact value")
            << int(FrameCase::OneBeam) << int(BaseCondition::Hinged) << u"-1000"_s << u"1000"_s
            << u"Точно решение (ригел на подвижна опора): не съществува при n ≤ 0."_s;
    }
    void theToolTipComparesWithTheFrameAsDrawn()
    {
        QFETCH(int, frameCase);
        QFETCH(int, base);
        QFETCH(QString, j2);
        QFETCH(QString, jc);
        QFETCH(QString, expected);
        const check::PressRecord record
            = press(FrameCase(frameCase), BaseCondition(base), u"1000"_s, j2, jc);
        QCOMPARE(check::resultToolTip(record, test::regionalSeparator()),
                 withSeparatorInNumbers(expected));
    }

    // The μ axis holds both marks, up to the top of a hinged column's range; an n off the axis
    // is marked nowhere. Each chart is painted too, at the window's size.
    void theChartKeepsItsMarksInView_data()
    {
        QTest::addColumn<int>("base");
        QTest::addColumn<double>("n");
        QTest::addColumn<double>("muMin");
        QTest::addColumn<double>("muMax");
        QTest::addColumn<bool>("marked");
        QTest::newRow("hinged, n = 3.5")
            << int(stability::Base::Hinged) << 3.5 << 2.0 << 6.0 << true;
        QTest::newRow("hinged, n = 0.05: exact 8.3")
            << int(stability::Base::Hinged) << 0.05 << 2.0 << 10.0 << true;
        QTest::newRow("hinged, n = 0.01: exact 18.1")
            << int(stability::Base::Hinged) << 0.01 << 2.0 << 20.0 << true;
        QTest::newRow("fixed, n = 0.01")
            << int(stability::Base::Fixed) << 0.01 << 1.0 << 2.0 << true;
        QTest::newRow("hinged, n = 250: off the axis")
            << int(stability::Base::Hinged) << 250.0 << 2.0 << 6.0 << false;
        QTest::newRow("fixed, n = -1.5: off the axis")
            << int(stability::Base::Fixed) << -1.5 << 1.0 << 2.0 << false;
    }
    void theChartKeepsItsMarksInView()
    {
        QFETCH(int, base);
        QFETCH(double, n);
        QFETCH(double, muMin);
        QFETCH(double, muMax);
        QFETCH(bool, marked);
        const check::MuChart chart({.base = stability::Base(base),
                                    .farEnd = stability::FarEnd::Roller,
                                    .twoBeams = true,
                                    .n = n,
                                    .separator = test::regionalSeparator()});
        QCOMPARE(chart.muMin(), muMin);
        QCOMPARE(chart.muMax(), muMax);
        QCOMPARE(std::isfinite(chart.standardAtN()), marked);
        QCOMPARE(std::isfinite(chart.exactAtN()), marked);
        if (marked) {
            QCOMPARE(chart.standardAtN(), stability::standardMu(stability::Base(base), n));
            QVERIFY(chart.exactAtN() > chart.standardAtN());
            QVERIFY(chart.exactAtN() < muMax);
        }
        QImage image(520, 360, QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        chart.paint(painter, QRectF(image.rect()), QFont(u"Tahoma"_s, 8));
        painter.end();
        QCOMPARE(image.pixelColor(2, 2), QColor(Qt::white));
    }

    void theWindowFollowsTheFarEndChoice_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("exactMu");
        QTest::addColumn<QString>("difference");
        QTest::addColumn<QString>("verdict");
        QTest::newRow("rollers")
            << u"RollerButton"_s << u"2.19"_s << u"стойността по БДС е с 3.8 % по-малка"_s
            << u"Стойността по БДС е на страната на несигурността за тази рамка."_s;
        QTest::newRow("continuous")
            << u"ContinuousButton"_s << u"2.1"_s << u"стойността по БДС е с 0.5 % по-голяма"_s
            << u"Стойността по БДС е на страната на сигурността."_s;
        QTest::newRow("fixed")
            << u"FixedButton"_s << u"2.14"_s << u"стойността по БДС е с 1.7 % по-малка"_s
            << u"Стойността по БДС е приемлива: разликата е в границите на 2 %."_s;
    }
    void theWindowFollowsTheFarEndChoice()
    {
        QFETCH(QString, button);
        QFETCH(QString, exactMu);
        QFETCH(QString, difference);
        QFETCH(QString, verdict);
        check::CheckWindow window(u"Tarvel v2.0"_s);
        window.showPress(twoBeamsHinged());
        window.present();
        QVERIFY(window.findChild<QRadioButton *>(u"RollerButton"_s)->isChecked());
        const double markBefore = window.chartView()->chart()->exactAtN();

        QTest::mouseClick(window.findChild<QRadioButton *>(button), Qt::LeftButton, {},
                          QPoint(6, 8));
        QCOMPARE(label(window, u"ExactMuText"_s), withSeparatorInNumbers(exactMu));
        QCOMPARE(label(window, u"DifferenceText"_s), withSeparatorInNumbers(difference));
        QCOMPARE(label(window, u"VerdictText"_s), withSeparatorInNumbers(verdict));
        QCOMPARE(label(window, u"NText"_s), withSeparatorInNumbers(u"3.5"_s));
        // The chart's exact mark moves with the choice; the standard's stays.
        const check::MuChart *chart = window.chartView()->chart();
        QCOMPARE(QString::number(chart->standardAtN(), 'f', 4), u"2.1058"_s);
        QCOMPARE(chart->exactAtN() == markBefore, button == u"RollerButton"_s);
    }

    void theWindowFollowsEveryPressAndKeepsItsPlace()
    {
        auto *window = new check::CheckWindow(u"Tarvel v2.0"_s);
        std::unique_ptr<check::CheckWindow> owner(window);
        window->showPress(twoBeamsHinged());
        window->present();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        window->findChild<QRadioButton *>(u"FixedButton"_s)->setChecked(true);
        window->move(40, 50);
        const QPoint placed = window->pos();

        window->showPress(
            press(FrameCase::OneBeam, BaseCondition::Fixed, u"1000"_s, u"1000"_s, u"1500"_s));
        QCOMPARE(label(*window, u"NText"_s), u"1"_s);
        QCOMPARE(label(*window, u"SchemeText"_s),
                 u"запъване в основата,\nедин ригел (левият е изключен)"_s);
        // The far-end choice stays as the user left it: α = 4 for n = 1 under a fixed base.
        QCOMPARE(label(*window, u"ExactMuText"_s), withSeparatorInNumbers(u"1.22"_s));

        QTest::keyClick(window, Qt::Key_Escape);
        QVERIFY(!window->isVisible());
        window->present();
        QCOMPARE(window->pos(), placed);
    }

    void copyGivesTheWholeCalculation()
    {
        check::CheckWindow window(u"Tarvel v2.0"_s);
        window.showPress(twoBeamsHinged());
        QApplication::clipboard()->clear();
        QTest::mouseClick(window.findChild<QPushButton *>(u"CopyButton"_s), Qt::LeftButton);
        const QString expected
            = u"Коефициент на изчислителната дължина на колона (БДС)\n"
              "Схема: едноетажна рамка, става в основата, два ригела\n"
              "\n"
              "Елемент\tСечение\tL, cm\tJ, cm4\n"
              "Колона\tHEB 100\t600\t1000\n"
              "Ригел ляво\tIPE 80\t300\t1000\n"
              "Ригел дясно\t—\t400\t1000\n"
              "\n"
              "n = (J1/Lr1 + J2/Lr2) / (Jc/Lc) = (1000/300 + 1000/400) / (1000/600) = 3.5\n"
              "μ = 2·√(1 + 0.38/n) = 2·√(1 + 0.38/3.5) = 2.1058 ≈ 2.11\n"
              "\n"
              "Проверка с точното решение (ригели на подвижни опори): μ = 2.19; стойността по "
              "БДС е с 3.8 % по-малка — на страната на несигурността.\n"
              "Стойността по БДС е на страната на несигурността за тази рамка.\n"_s;
        QCOMPARE(QApplication::clipboard()->text(), withSeparatorInNumbers(expected));
    }

    void theSheetHoldsTheCalculation()
    {
        QTemporaryDir folder;
        check::CheckWindow window(u"Tarvel v2.0"_s);
        window.showPress(twoBeamsHinged());
        QString proposed;
        const QString path = folder.filePath(u"sheet.pdf"_s);
        window.setPathChooser([&](QWidget *, const QString &offered) {
            proposed = offered;
            return path;
        });
        QTest::mouseClick(window.findChild<QPushButton *>(u"SaveButton"_s), Qt::LeftButton);

        const QString documents
            = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QCOMPARE(QFileInfo(proposed).absolutePath(), QFileInfo(documents + u"/x"_s).absolutePath());
        QVERIFY2(QRegularExpression(u"^mu-\\d{8}-\\d{4}\\.pdf$"_s)
                     .match(QFileInfo(proposed).fileName())
                     .hasMatch(),
                 qPrintable(proposed));

        const QString text = pdfText(path);
        for (const QString &expected : QStringList {
                 u"Коефициент на изчислителната дължина на колона"_s,
                 u"Tarvel v2.0"_s,
                 QString(u"Дата: "_s + QDate::currentDate().toString(u"dd.MM.yyyy"_s)),
                 u"Колона HEB 100 600 1000"_s,
                 u"Ригел дясно — 400 1000"_s,
                 withSeparatorInNumbers(
                     u"n = (J1/Lr1 + J2/Lr2) / (Jc/Lc) = (1000/300 + 1000/400) / "
                     "(1000/600) = 3.5"_s),
                 withSeparatorInNumbers(
                     u"μ = 2·√(1 + 0.38/n) = 2·√(1 + 0.38/3.5) = 2.1058 ≈ 2.11"_s),
                 u"ригели на подвижни опори"_s,
                 withSeparatorInNumbers(u"μ = 2.19; стойността по БДС е с 3.8 % по-малка"_s),
                 u"Стойността по БДС е на страната на несигурността за тази рамка."_s,
                 withSeparatorInNumbers(u"БДС: μ = 2·√(1 + 0.38/n)"_s),
                 u"Точно решение: ригели на подвижни опори"_s,
                 withSeparatorInNumbers(u"0.01"_s),
             }) {
            QVERIFY2(text.contains(expected),
                     qPrintable(u"missing \"%1\" in: %2"_s.arg(expected, text)));
        }
    }

    void aSheetThatCannotBeWrittenIsReportedWithItsPath()
    {
        QTemporaryDir folder;
        // A regular file where a folder should be: no write succeeds, root's included.
        QFile blocker(folder.filePath(u"plain-file"_s));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const QString path = folder.filePath(u"plain-file/sheet.pdf"_s);
        check::CheckWindow window(u"Tarvel v2.0"_s);
        window.showPress(twoBeamsHinged());
        window.setPathChooser([&](QWidget *, const QString &) { return path; });
        QApplication::clipboard()->setText(u"unchanged"_s);

        watcher().answerNext(u"OK"_s);
        QTest::mouseClick(window.findChild<QPushButton *>(u"SaveButton"_s), Qt::LeftButton);
        QCOMPARE(watcher().seen().size(), 1);
        QVERIFY2(watcher().seen().front().text.contains(QDir::toNativeSeparators(path)),
                 qPrintable(watcher().seen().front().text));
        QVERIFY(watcher().seen().front().text.startsWith(u"Файлът „"_s));
        QCOMPARE(watcher().seen().front().icon, QMessageBox::Critical);
        QVERIFY(!QFileInfo::exists(path));
        QCOMPARE(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList {u"plain-file"_s});
        QCOMPARE(QApplication::clipboard()->text(), u"unchanged"_s);
        QCOMPARE(label(window, u"ExactMuText"_s), withSeparatorInNumbers(u"2.19"_s));
    }

    void cancellingTheFileDialogWritesNothing()
    {
        check::CheckWindow window(u"Tarvel v2.0"_s);
        window.showPress(twoBeamsHinged());
        int asked = 0;
        window.setPathChooser([&](QWidget *, const QString &) {
            ++asked;
            return QString();
        });
        QTest::mouseClick(window.findChild<QPushButton *>(u"SaveButton"_s), Qt::LeftButton);
        QCOMPARE(asked, 1);
    }

    void everyControlHasABulgarianName()
    {
        check::CheckWindow window(u"Tarvel v2.0"_s);
        window.showPress(twoBeamsHinged());
        const QRegularExpression cyrillic(u"[А-Яа-я]"_s);
        for (QWidget *control : window.findChildren<QWidget *>()) {
            if (control->focusPolicy() == Qt::NoFocus && !qobject_cast<QLabel *>(control)
                && control != window.chartView())
                continue;
            if (qobject_cast<QLabel *>(control) && control->objectName().isEmpty())
                continue; // a form's caption, read with its value
            QVERIFY2(control->accessibleName().contains(cyrillic)
                         || control->accessibleName() == u"n"_s,
                     qPrintable(control->objectName()));
        }
    }
};

QTEST_MAIN(CheckWindowTest)
#include "check_window_test.moc"
