// The stability check's window on its own: what it shows for a press and for each far-end
// choice, what a screen reader hears of it, the tooltip's text, the clipboard text, the
// calculation sheet read back through pdftotext with its head remembered between uses, and a
// sheet that cannot be written.

#include "dialog_watcher.h"
#include "gui_fixture.h"

#include "app/program.h"
#include "check/chart_view.h"
#include "check/check_texts.h"
#include "check/check_window.h"
#include "check/frame_texts.h"
#include "check/mu_chart.h"
#include "check/mu_curves.h"
#include "platform/sheet_head.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace Qt::Literals::StringLiterals;
using tarvel::test::withSeparatorInNumbers;
using namespace tarvel;
using calculation::BaseCondition;
using calculation::FrameCase;

namespace {

// One pick per member, each with the placeholder text and no catalogue J: a press where no section
// was chosen, so no member is named by a section.
const std::array<check::SectionPick, 3> NoSections {
    {{u"Сечение"_s, {}}, {u"Сечение"_s, {}}, {u"Сечение"_s, {}}}};

// A press with the start lengths (Lc 600, Lr1 300, Lr2 400) and the J values given with a point,
// made under the given decimal separator (by default the regional one).
check::PressRecord press(FrameCase frameCase, BaseCondition base, const QString &j1,
                         const QString &j2, const QString &jc,
                         const std::array<check::SectionPick, 3> &sections = NoSections,
                         QChar separator = test::regionalSeparator())
{
    const char16_t sep = separator.unicode();
    // Numbers are written with a point and switched to the press's separator, so each test reads
    // the same under either regional setting.
    const auto field = [separator](const QString &text) {
        return QString(text).replace(u'.', separator).toStdU16String();
    };
    const calculation::FieldTexts texts {u"600", u"300", u"400", field(j1), field(j2), field(jc)};
    const calculation::Outcome outcome
        = calculation::CalculateEffectiveLength(frameCase, base, texts, sep);
    // Only a press with a result can be recorded; anything else aborts the whole run through
    // qFatal.
    if (outcome.kind != calculation::Outcome::Kind::Result)
        qFatal("the press gave no result");
    // The separator goes into the record, and the record's later texts are written with it, as the
    // separator test checks.
    return check::recordPress(frameCase, base, texts, outcome, sections, sep);
}

// n = 3.5 under a hinged base: the standard's μ is 2.11. Sections were picked for the column
// and the left beam, and every J typed over after.
check::PressRecord twoBeamsHinged()
{
    // n = (1000/300 + 1000/400) / (1000/600) = 3.5. The picked catalogue J values 449.5 and 80.1
    // differ from the typed 1000, so no member is named by its section.
    return press(FrameCase::TwoBeams, BaseCondition::Hinged, u"1000"_s, u"1000"_s, u"1000"_s,
                 {{{u"HEB 100"_s, test::withSeparator(u"449.5"_s)},
                   {u"IPE 80"_s, test::withSeparator(u"80.1"_s)},
                   {u"Сечение"_s, {}}}});
}

QString label(const check::CheckWindow &window, const QString &name)
{
    // A missing label gives a text naming it instead of a null dereference, so the comparison
    // fails with a readable message.
    const auto *found = window.findChild<QLabel *>(name);
    return found ? found->text() : u"(no label %1)"_s.arg(name);
}

// What a screen reader hears of a control: its accessible name, or its description.
QString heard(QWidget *control, QAccessible::Text what = QAccessible::Name)
{
    // A null control, or one with no accessible interface, gives a marker text instead of
    // crashing.
    QAccessibleInterface *face = control ? QAccessible::queryAccessibleInterface(control) : nullptr;
    return face ? face->text(what) : u"(no control)"_s;
}

// Types the text key by key, as a keyboard with the letters would; QTest::keyClicks knows ASCII
// only.
void typeText(QWidget *control, const QString &text)
{
    // Each character goes in as the text of a key event with an unknown key code, which lets
    // Cyrillic letters and either separator reach the field.
    for (const QChar letter : text)
        QTest::sendKeyEvent(QTest::Click, control, Qt::Key_unknown, QString(letter),
                            Qt::NoModifier);
}

// The other of the two decimal separators.
QChar otherSeparator()
{
    return test::regionalSeparator() == u'.' ? u',' : u'.';
}

// The PDF's text as laid out on the page, a table's row on one line, with every run of white
// space (non-breaking ones too) as one space.
QString pdfText(const QString &path)
{
    QProcess process;
    // -layout keeps a table's row on one line, and "-" sends the text to standard output.
    process.start(u"pdftotext"_s, {u"-layout"_s, u"-enc"_s, u"UTF-8"_s, path, u"-"_s});
    // Waits up to 30 s; on failure the returned text starts with "pdftotext failed", so the
    // containment checks fail and show why.
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return u"pdftotext failed: "_s + QString::fromLocal8Bit(process.readAllStandardError());
    return QString::fromUtf8(process.readAllStandardOutput())
        .simplified()
        .replace(QChar(0xa0), u' ');
}

} // namespace

// Each private slot is a test, and a slot with a _data twin runs once for each row of that table.
// watcher() records the message boxes that appear and answers them as told.
class CheckWindowTest : public tarvel::test::WatchedWindowTest
{
    Q_OBJECT

private Q_SLOTS:
    void theToolTipComparesWithTheFrameAsDrawn_data()
    {
        // Frame case and base travel through the table as int and are cast back in the test.
        QTest::addColumn<int>("frameCase");
        QTest::addColumn<int>("base");
        QTest::addColumn<QString>("j2");
        QTest::addColumn<QString>("jc");
        QTest::addColumn<QString>("expected");
        QTest::newRow("two beams, hinged, n = 3.5: 3.8 % low")
            << int(FrameCase::TwoBeams) << int(BaseCondition::Hinged) << u"1000"_s << u"1000"_s
            << u"Точно решение (ригели на подвижни опори): μ = 2.19; стойността по БДС е с 3.8 % "
               "по-малка — на страната на несигурността."_s;
        // One beam: n = (1000/400) / (1500/600) = 2.5 / 2.5 = 1.
        QTest::newRow("one beam, fixed, n = 1: 8.6 % low")
            << int(FrameCase::OneBeam) << int(BaseCondition::Fixed) << u"1000"_s << u"1500"_s
            << u"Точно решение (ригел на подвижна опора): μ = 1.28; стойността по БДС е с 8.6 % "
               "по-малка — на страната на несигурността."_s;
        // J2 = −1000 makes n negative. The press still gives a result, since press() would abort
        // otherwise, but the exact check refuses it, and the tooltip says why.
        QTest::newRow("negative J: no check, and why")
            << int(FrameCase::OneBeam) << int(BaseCondition::Hinged) << u"-1000"_s << u"1000"_s
            << u"Точно решение (ригел на подвижна опора): Инерционният момент на ригела трябва "
               "да е крайно положително число."_s;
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
        // The expected text is written with points, and withSeparatorInNumbers switches its
        // numbers to the regional separator.
        QCOMPARE(check::resultToolTip(record), withSeparatorInNumbers(expected));
    }

    // The μ axis holds both marks, up to the top of a hinged column's range; an n off the axis
    // is marked nowhere. Each chart is painted too, at the window's size.
    void theChartKeepsItsMarksInView_data()
    {
        // This table uses stability::Base, not calculation::BaseCondition.
        QTest::addColumn<int>("base");
        QTest::addColumn<double>("n");
        QTest::addColumn<double>("muMin");
        QTest::addColumn<double>("muMax");
        QTest::addColumn<bool>("marked");
        QTest::newRow("hinged, n = 3.5")
            << int(stability::Base::Hinged) << 3.5 << 2.0 << 6.0 << true;
        // The hinged axis normally ends at 6 and widens to 10 and then 20, so that large exact
        // values such as 8.3 and 18.1 stay below its top.
        QTest::newRow("hinged, n = 0.05: exact 8.3")
            << int(stability::Base::Hinged) << 0.05 << 2.0 << 10.0 << true;
        QTest::newRow("hinged, n = 0.01: exact 18.1")
            << int(stability::Base::Hinged) << 0.01 << 2.0 << 20.0 << true;
        QTest::newRow("fixed, n = 0.01")
            << int(stability::Base::Fixed) << 0.01 << 1.0 << 2.0 << true;
        // The chart's n runs from 0.01 to 100, so 250 and −1.5 fall outside it and get no marks.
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
        // A column of J/L = 1 under one beam of J/L = n.
        stability::ColumnCheckInput frame;
        // With every length 1, n equals the beam's J.
        frame.column = {.j = 1, .length = 1};
        frame.top.beams = {{.j = n, .length = 1}};
        frame.foot = stability::BaseSupport {.support = base == int(stability::Base::Fixed)
                                                 ? stability::Support::Fixed
                                                 : stability::Support::Hinged};
        const check::MuChart chart({.frame = frame,
                                    .framePhrase = u"ригел на подвижна опора"_s,
                                    .farEndPhrase = u"ригел на подвижна опора"_s,
                                    .conditions = {},
                                    .n = n,
                                    .separator = test::regionalSeparator()});
        QCOMPARE(chart.muMin(), muMin);
        QCOMPARE(chart.muMax(), muMax);
        // Off the axis both marks are non-finite rather than clamped to the edge.
        QCOMPARE(std::isfinite(chart.standardAtN()), marked);
        QCOMPARE(std::isfinite(chart.exactAtN()), marked);
        if (marked) {
            // The standard's mark is exactly standardMu, not an approximation read off the curve.
            QCOMPARE(chart.standardAtN(), stability::standardMu(stability::Base(base), n));
            QVERIFY(chart.exactAtN() > chart.standardAtN());
            QVERIFY(chart.exactAtN() < muMax);
        }
        // The image starts black, so white at (2, 2) shows that the chart filled its whole
        // rectangle with its background.
        QImage image(520, 360, QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        chart.paint(painter, QRectF(image.rect()), QFont(u"Tahoma"_s, 8));
        painter.end();
        QCOMPARE(image.pixelColor(2, 2), QColor(Qt::white));
    }

    // A member is named by its section only when its J is the catalogue's value on the axis
    // chosen at the press.
    void theSectionIsNamedOnlyWithItsCatalogueJ_data()
    {
        QTest::addColumn<QString>("designation");
        QTest::addColumn<QString>("catalogueJ");
        QTest::addColumn<QString>("typedJ");
        QTest::addColumn<QString>("named");
        QTest::newRow("picked") << u"HEB 100"_s << u"449.5"_s << u"449.5"_s << u"HEB 100"_s;
        // 449.50 equals 449.5 as a number, so a trailing zero still counts as the catalogue value.
        QTest::newRow("the same J with a trailing zero")
            << u"HEB 100"_s << u"449.5"_s << u"449.50"_s << u"HEB 100"_s;
        QTest::newRow("typed over") << u"HEB 100"_s << u"449.5"_s << u"1000"_s << QString();
        // The pick carries the other axis's J, 167.3, so the typed 449.5 matches nothing picked.
        QTest::newRow("the other axis's J")
            << u"HEB 100"_s << u"167.3"_s << u"449.5"_s << QString();
        // An empty catalogue J means the section has no catalogue value to match.
        QTest::newRow("not in the catalogue")
            << u"HEB 100"_s << QString() << u"449.5"_s << QString();
        QTest::newRow("none picked") << u"Сечение"_s << QString() << u"449.5"_s << QString();
    }
    void theSectionIsNamedOnlyWithItsCatalogueJ()
    {
        QFETCH(QString, designation);
        QFETCH(QString, catalogueJ);
        QFETCH(QString, typedJ);
        QFETCH(QString, named);
        // The picks belong to the column, and typedJ is passed as its Jc.
        const check::PressRecord record
            = press(FrameCase::TwoBeams, BaseCondition::Hinged, u"1000"_s, u"1000"_s, typedJ,
                    {{{designation, test::withSeparator(catalogueJ)},
                      {u"Сечение"_s, {}},
                      {u"Сечение"_s, {}}}});
        QCOMPARE(record.column().section, named);
        // A member that is not named by its section gets the fixed phrase for a value typed by
        // hand.
        QCOMPARE(check::sectionText(record.column()),
                 named.isEmpty() ? u"въведено ръчно"_s : named);
    }

    // On an elastic base a sway column takes the standard's two multi-storey formulas, which
    // meet with a jump at n = 0.2: the standard's curve breaks there and nowhere else, and the
    // exact curve runs through.
    void theStandardCurveBreaksWhereItsFormulaChanges()
    {
        stability::ColumnCheckInput frame;
        frame.column = {.j = 1000, .length = 600};
        // Column Lc = 600 and Jc = 1000 on an elastic base with S = 500; the curves are sampled
        // over n.
        frame.foot
            = stability::BaseSupport {.support = stability::Support::Elastic, .stiffness = 500};
        const check::Curve standard = check::standardCurve(frame);
        const check::Curve exact = check::exactCurve(frame);
        QList<double> breaks;
        for (std::size_t i = 0; i < standard.n.size(); ++i) {
            // A break shows up as a non-finite μ at a sample point.
            if (!std::isfinite(standard.mu[i]))
                breaks << standard.n[i];
        }
        QCOMPARE(breaks.size(), 1);
        // The break must lie above 0.2 and below 0.2·10^(1/60), one sampling step further up, so
        // it sits at the first sample past the jump.
        QVERIFY2(breaks.front() > 0.2 && breaks.front() < 0.2 * std::pow(10.0, 1.0 / 60),
                 qPrintable(QString::number(breaks.front())));
        // The exact curve stays finite everywhere and above 1, as a sway column's μ must be.
        QVERIFY(std::all_of(exact.mu.begin(), exact.mu.end(),
                            [](double mu) { return std::isfinite(mu) && mu > 1; }));
    }

    void theWindowFollowsTheFarEndChoice_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("exactMu");
        QTest::addColumn<QString>("difference");
        QTest::addColumn<QString>("verdict");
        // With n = 3.5 on a hinged base the exact μ depends on the beams' far ends. Rollers give
        // 2.19, 3.8 % above the standard's value, so the standard is unconservative; continuous
        // beams give 2.1, below it; fixed ends give 2.14, a 1.7 % gap inside the 2 % band that is
        // still acceptable.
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
        // A new window starts with the beams on rollers.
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
        // The standard's μ, 2·√(1 + 0.38/3.5) = 2.1058, does not depend on the far-end choice.
        QCOMPARE(QString::number(chart->standardAtN(), 'f', 4), u"2.1058"_s);
        // The exact mark stays put only when the click re-chooses rollers.
        QCOMPARE(chart->exactAtN() == markBefore, button == u"RollerButton"_s);
    }

    void theWindowFollowsEveryPressAndKeepsItsPlace()
    {
        auto *window = new check::CheckWindow(u"Tarvel v2.0"_s);
        std::unique_ptr<check::CheckWindow> owner(window);
        window->showPress(twoBeamsHinged());
        window->present();
        // Waits until the window is exposed, so that move() and pos() refer to a placed window.
        QVERIFY(QTest::qWaitForWindowExposed(window));
        window->findChild<QRadioButton *>(u"FixedButton"_s)->setChecked(true);
        window->move(40, 50);
        const QPoint placed = window->pos();

        window->showPress(
            press(FrameCase::OneBeam, BaseCondition::Fixed, u"1000"_s, u"1000"_s, u"1500"_s));
        QCOMPARE(label(*window, u"NText"_s), u"1"_s);
        // For one beam the scheme text says which beam is left out.
        QCOMPARE(label(*window, u"SchemeText"_s),
                 u"запъване в основата,\nедин ригел (левият е изключен)"_s);
        // The far-end choice stays as the user left it: α = 4 for n = 1 under a fixed base.
        QCOMPARE(label(*window, u"ExactMuText"_s), withSeparatorInNumbers(u"1.22"_s));

        // Escape hides the window without destroying it; present() shows it again where the user
        // left it.
        QTest::keyClick(window, Qt::Key_Escape);
        QVERIFY(!window->isVisible());
        window->present();
        QCOMPARE(window->pos(), placed);
    }

    void copyGivesTheWholeCalculation()
    {
        check::CheckWindow window(u"Tarvel v2.0"_s);
        window.showPress(twoBeamsHinged());
        // Clearing first guarantees that the compared text came from this click.
        QApplication::clipboard()->clear();
        QTest::mouseClick(window.findChild<QPushButton *>(u"CopyButton"_s), Qt::LeftButton);
        // L_ef = μ·Lc: 2.10577·600 = 1263.46 and, for the exact 2.18930, 1313.58.
        const QString expected
            = u"Коефициент на изчислителната дължина на колона (БДС)\n"
              "Схема: едноетажна рамка, става в основата, два ригела\n"
              "\n"
              "Елемент\tСечение\tL, cm\tJ, cm4\n"
              "Колона\tвъведено ръчно\t600\t1000\n"
              "Ригел ляво\tвъведено ръчно\t300\t1000\n"
              "Ригел дясно\tвъведено ръчно\t400\t1000\n"
              "\n"
              "n = (J1/Lr1 + J2/Lr2) / (Jc/Lc) = (1000/300 + 1000/400) / (1000/600) = 3.5\n"
              "μ = 2·√(1 + 0.38/n) = 2·√(1 + 0.38/3.5) = 2.1058 ≈ 2.11\n"
              "L_ef = μ·Lc = 2.1058·600 = 1263.5 cm\n"
              "\n"
              "Проверка с точното решение (ригели на подвижни опори): μ = 2.19; стойността по "
              "БДС е с 3.8 % по-малка — на страната на несигурността.\n"
              "Точно L_ef = μ·Lc = 2.1893·600 = 1313.6 cm\n"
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
        // The chooser stands in for the file dialog: it records the offered path and answers with
        // one inside the temporary folder.
        window.setPathChooser([&](QWidget *, const QString &offered) {
            proposed = offered;
            return path;
        });
        QTest::mouseClick(window.findChild<QPushButton *>(u"SaveButton"_s), Qt::LeftButton);

        const QString documents
            = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        // Appending "/x" makes absolutePath() return the documents folder itself, so the offered
        // file must lie directly in it.
        QCOMPARE(QFileInfo(proposed).absolutePath(), QFileInfo(documents + u"/x"_s).absolutePath());
        // The offered name is "mu-" followed by eight digits, a hyphen, four digits and ".pdf".
        QVERIFY2(QRegularExpression(u"^mu-\\d{8}-\\d{4}\\.pdf$"_s)
                     .match(QFileInfo(proposed).fileName())
                     .hasMatch(),
                 qPrintable(proposed));

        const QString text = pdfText(path);
        for (const QString &expected : QStringList {
                 u"Коефициент на изчислителната дължина на колона"_s,
                 u"Tarvel v2.0"_s,
                 QString(u"Дата: "_s + QDate::currentDate().toString(u"dd.MM.yyyy"_s)),
                 u"Колона въведено ръчно 600 1000"_s,
                 u"Ригел дясно въведено ръчно 400 1000"_s,
                 withSeparatorInNumbers(
                     u"n = (J1/Lr1 + J2/Lr2) / (Jc/Lc) = (1000/300 + 1000/400) / "
                     "(1000/600) = 3.5"_s),
                 withSeparatorInNumbers(
                     u"μ = 2·√(1 + 0.38/n) = 2·√(1 + 0.38/3.5) = 2.1058 ≈ 2.11"_s),
                 withSeparatorInNumbers(u"L_ef = μ·Lc = 2.1058·600 = 1263.5 cm"_s),
                 withSeparatorInNumbers(u"Точно L_ef = μ·Lc = 2.1893·600 = 1313.6 cm"_s),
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
        // A failed save must leave the clipboard untouched.
        QApplication::clipboard()->setText(u"unchanged"_s);

        // The next message box is answered with OK, and exactly one box must appear.
        watcher().answerNext(u"OK"_s);
        QTest::mouseClick(window.findChild<QPushButton *>(u"SaveButton"_s), Qt::LeftButton);
        QCOMPARE(watcher().seen().size(), 1);
        // The error message gives the path with the platform's native separators.
        QVERIFY2(watcher().seen().front().text.contains(QDir::toNativeSeparators(path)),
                 qPrintable(watcher().seen().front().text));
        QVERIFY(watcher().seen().front().text.startsWith(u"Файлът „"_s));
        QCOMPARE(watcher().seen().front().icon, QMessageBox::Critical);
        QVERIFY(!QFileInfo::exists(path));
        // Nothing was created beside the blocker, not even a partial file.
        QCOMPARE(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList {u"plain-file"_s});
        QCOMPARE(QApplication::clipboard()->text(), u"unchanged"_s);
        // The window keeps showing its check after the failed save.
        QCOMPARE(label(window, u"ExactMuText"_s), withSeparatorInNumbers(u"2.19"_s));
    }

    void cancellingTheFileDialogWritesNothing()
    {
        check::CheckWindow window(u"Tarvel v2.0"_s);
        window.showPress(twoBeamsHinged());
        int asked = 0;
        // An empty path stands for a cancelled dialog.
        window.setPathChooser([&](QWidget *, const QString &) {
            ++asked;
            return QString();
        });
        QTest::mouseClick(window.findChild<QPushButton *>(u"SaveButton"_s), Qt::LeftButton);
        // The chooser is asked exactly once.
        QCOMPARE(asked, 1);
    }

    // The window opens on the frame the press computed (sway, the pressed base, beams on
    // rollers), and its check gives the press's numbers: the standard's μ to the last bit and
    // the exact μ, the difference and the verdict of the single-spring solution.
    void theFirstStateIsThePressedFrame_data()
    {
        QTest::addColumn<int>("frameCase");
        QTest::addColumn<int>("base");
        QTest::addColumn<QString>("j2");
        QTest::addColumn<QString>("jc");
        QTest::addColumn<QString>("pressedBase");
        QTest::newRow("two beams, hinged, n = 3.5")
            << int(FrameCase::TwoBeams) << int(BaseCondition::Hinged) << u"1000"_s << u"1000"_s
            << u"става (както при изчислението)"_s;
        QTest::newRow("one beam, fixed, n = 1")
            << int(FrameCase::OneBeam) << int(BaseCondition::Fixed) << u"1000"_s << u"1500"_s
            << u"запъване (както при изчислението)"_s;
        QTest::newRow("two beams, fixed, n = 0.0301")
            << int(FrameCase::TwoBeams) << int(BaseCondition::Fixed) << u"7.3"_s << u"80000"_s
            << u"запъване (както при изчислението)"_s;
        // One beam: n = (10/400) / (1000/600) = 0.025 / 1.667 = 0.015.
        QTest::newRow("one beam, hinged, n = 0.015")
            << int(FrameCase::OneBeam) << int(BaseCondition::Hinged) << u"10"_s << u"1000"_s
            << u"става (както при изчислението)"_s;
    }
    void theFirstStateIsThePressedFrame()
    {
        QFETCH(int, frameCase);
        QFETCH(int, base);
        QFETCH(QString, j2);
        QFETCH(QString, jc);
        QFETCH(QString, pressedBase);
        const check::PressRecord record
            = press(FrameCase(frameCase), BaseCondition(base), u"1000"_s, j2, jc);
        check::CheckWindow window(u"Tarvel v2.0"_s);
        window.showPress(record);
        // Each of the three choices starts as the press had it: sway, rollers and the pressed
        // base.
        for (const QString &name : {u"SwayButton"_s, u"RollerButton"_s, u"PressedBaseButton"_s})
            QVERIFY2(window.findChild<QRadioButton *>(name)->isChecked(), qPrintable(name));
        QCOMPARE(window.findChild<QRadioButton *>(u"PressedBaseButton"_s)->text(), pressedBase);
        // The stiffness field stays disabled until the elastic base is chosen.
        QVERIFY(!window.findChild<QLineEdit *>(u"StiffnessEdit"_s)->isEnabled());

        // Recomputes the window's check from the record and the window's current choice.
        const check::FrameCheck check = check::checkFrame(record, window.frameChoice());
        // Exact equality: the check must reproduce the press's μ bit for bit.
        QVERIFY2(check.result.code.mu == record.standardMu,
                 qPrintable(QString::number(check.result.code.mu - record.standardMu)));
        const stability::Comparison single = stability::compareWithExact(
            record.base, stability::FarEnd::Roller, record.n, record.standardMu);
        QVERIFY(single.exact.defined && check.result.exact.defined);
        // The frame check and the single-spring comparison must agree to a relative 1e-12.
        QVERIFY(std::fabs(check.result.exact.mu - single.exact.mu) <= 1e-12 * single.exact.mu);
        QVERIFY(std::fabs(*check.result.difference - single.difference) <= 1e-12);
        QCOMPARE(check.result.verdict == stability::Verdict::Unconservative, single.unconservative);
        // Both labels show the press's own μ text.
        QCOMPARE(label(window, u"CodeMuText"_s), record.shownMuText);
        QCOMPARE(label(window, u"StandardMuText"_s), record.shownMuText);
    }

    // Each frame's check against values worked out independently for n = 3.5 (Lc = 600,
    // Jc = 1000): the exact μ by bisection of the frame's buckling equation, the standard's by its
    // formula with p = c_b/6 (sway) or c_b/2 (braced) for an elastic base, c_b = S·Lc/(E·Jc).
    void theCheckFollowsTheFrameChosen_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("farEnd");
        QTest::addColumn<QString>("stiffness"); // empty: the pressed base
        QTest::addColumn<QString>("codeMu");
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("exactMu");
        QTest::addColumn<QString>("difference");
        QTest::addColumn<QString>("verdict");
        const QString safe = u"Стойността по БДС е на страната на сигурността."_s;
        const QString notPossible = u"Проверката не е възможна: точното решение не е определено."_s;
        // The difference is taken relative to the exact μ: (0.7832 − 0.7578) / 0.7578 = 3.4 %.
        // With S = 500, c_b = 1.4286, so p = c_b/6 = 0.2381 for the sway frame and c_b/2 = 0.7143
        // for the braced one.
        QTest::newRow("braced, hinged base: 0.7832 against 0.7578")
            << u"BracedButton"_s << u"RollerButton"_s << QString() << u"0.78"_s
            << u"рамка с непреместваеми възли:\nμ = √((1 + 0.46·(p + n) + 0.18·p·n) / (1 + "
               "0.93·(p + n) + 0.71·p·n))\np = 0; n = 3.5"_s
            << u"0.76"_s << u"стойността по БДС е с 3.4 % по-голяма"_s << safe;
        QTest::newRow("braced, continuous beams: α = 2, exact 0.7808")
            << u"BracedButton"_s << u"ContinuousButton"_s << QString() << u"0.78"_s
            << u"рамка с непреместваеми възли:\nμ = √((1 + 0.46·(p + n) + 0.18·p·n) / (1 + "
               "0.93·(p + n) + 0.71·p·n))\np = 0; n = 3.5"_s
            << u"0.78"_s << u"стойността по БДС е с 0.3 % по-голяма"_s << safe;
        QTest::newRow("sway, S = 500: 1.4812 against 1.5691")
            << u"SwayButton"_s << u"RollerButton"_s << u"500"_s << u"1.48"_s
            << u"многоетажна рамка с преместваеми възли, n > 0.2, еластична основа:\nμ = (p + "
               "0.63)·√(n + 0.28) / √(p·n·(p + 0.9) + 0.1·n)\np = c_b/6 = 0.2381; n = 3.5"_s
            << u"1.57"_s << u"стойността по БДС е с 5.6 % по-малка"_s
            << u"Стойността по БДС е на страната на несигурността за тази рамка."_s;
        QTest::newRow("braced, S = 500: 0.7115 against 0.6925")
            << u"BracedButton"_s << u"RollerButton"_s << u"500"_s << u"0.71"_s
            << u"рамка с непреместваеми възли, еластична основа:\nμ = √((1 + 0.46·(p + n) + "
               "0.18·p·n) / (1 + 0.93·(p + n) + 0.71·p·n))\np = c_b/2 = 0.7143; n = 3.5"_s
            << u"0.69"_s << u"стойността по БДС е с 2.7 % по-голяма"_s << safe;
        // A stiffness that is no number puts the error in place of both μ values, and the check is
        // not possible.
        QTest::newRow("a stiffness that is no number")
            << u"SwayButton"_s << u"RollerButton"_s << u"5x0"_s
            << u"Коравината на основата „5x0“ не е число"_s << QString()
            << u"Коравината на основата „5x0“ не е число"_s << QString() << notPossible;
        QTest::newRow("a negative stiffness")
            << u"BracedButton"_s << u"RollerButton"_s << u"-5"_s
            << u"Коравината на еластичната основа трябва да е крайно неотрицателно число"_s
            << QString()
            << u"Коравината на еластичната основа трябва да е крайно неотрицателно число"_s
            << QString() << notPossible;
    }
    void theCheckFollowsTheFrameChosen()
    {
        QFETCH(QString, mode);
        QFETCH(QString, farEnd);
        QFETCH(QString, stiffness);
        QFETCH(QString, codeMu);
        QFETCH(QString, formula);
        QFETCH(QString, exactMu);
        QFETCH(QString, difference);
        QFETCH(QString, verdict);
        check::CheckWindow window(u"Tarvel v2.0"_s);
        window.showPress(twoBeamsHinged());
        window.present();
        window.findChild<QRadioButton *>(mode)->click();
        window.findChild<QRadioButton *>(farEnd)->click();
        if (!stiffness.isEmpty()) {
            window.findChild<QRadioButton *>(u"ElasticBaseButton"_s)->click();
            auto *field = window.findChild<QLineEdit *>(u"StiffnessEdit"_s);
            QVERIFY(field->isEnabled());
            field->setFocus();
            // The value is typed key by key into the focused field, the way a user enters it.
            typeText(field, stiffness);
        }
        QCOMPARE(label(window, u"CodeMuText"_s), withSeparatorInNumbers(codeMu));
        QCOMPARE(label(window, u"FormulaText"_s), withSeparatorInNumbers(formula));
        QCOMPARE(label(window, u"ExactMuText"_s), withSeparatorInNumbers(exactMu));
        QCOMPARE(label(window, u"DifferenceText"_s), withSeparatorInNumbers(difference));
        // The verdict is compared as written, with no separator switch.
        QCOMPARE(label(window, u"VerdictText"_s), verdict);
        // The press's own value stays as it was.
        QCOMPARE(label(window, u"StandardMuText"_s), withSeparatorInNumbers(u"2.11"_s));

        // The chart draws this frame: its marks are the window's values, on the mode's axis.
        const check::FrameCheck check = check::checkFrame(twoBeamsHinged(), window.frameChoice());
        const check::MuChart *chart = window.chartView()->chart();
        // The μ axis starts at 0.5 for a braced frame, at 2 for a sway column on a hinged base and
        // at 1 for a sway column on an elastic base.
        QCOMPARE(chart->muMin(), mode == u"BracedButton"_s ? 0.5 : stiffness.isEmpty() ? 2.0 : 1.0);
        // The chart's marks are exactly the check's μ values, and when the exact solution is
        // undefined neither mark is drawn.
        if (check.result.exact.defined) {
            QVERIFY(chart->exactAtN() == check.result.exact.mu);
            QVERIFY(chart->standardAtN() == check.result.code.mu);
        } else {
            QVERIFY(!std::isfinite(chart->exactAtN()) && !std::isfinite(chart->standardAtN()));
        }
    }

    // Outside its stated range the standard's formula still gives its value, with a plain
    // warning in the window and the text: S = 200 000 kN·m/rad gives p = c_b/6 = 95.2 > 50.
    void theFormulaSaysWhenItIsOutsideItsRange()
    {
        check::CheckWindow window(u"Tarvel v2.0"_s);
        window.showPress(twoBeamsHinged());
        window.present();
        auto *warning = window.findChild<QLabel *>(u"WarningText"_s);
        QVERIFY(warning->isHidden());
        window.findChild<QRadioButton *>(u"ElasticBaseButton"_s)->click();
        // S = 200000 is 400 times 500, so c_b = 571.4 and p = c_b/6 = 95.24.
        window.findChild<QLineEdit *>(u"StiffnessEdit"_s)->setText(u"200000"_s);
        const QString expected = withSeparatorInNumbers(
            u"Извън обхвата на формулата: p е над 50, а формулата е дадена за 0.03 ≤ p ≤ 50"_s);
        QCOMPARE(warning->text(), expected);
        QVERIFY(!warning->isHidden());
        // A screen reader hears the warning with a "Внимание: " prefix in front of its text.
        QCOMPARE(heard(warning), u"Внимание: "_s + expected);
        QVERIFY(label(window, u"FormulaText"_s)
                    .endsWith(withSeparatorInNumbers(u"p = c_b/6 = 95.24; n = 3.5"_s)));
        QTest::mouseClick(window.findChild<QPushButton *>(u"CopyButton"_s), Qt::LeftButton);
        QVERIFY2(QApplication::clipboard()->text().contains(expected),
                 qPrintable(QApplication::clipboard()->text()));

        // Back inside the range, the warning hides again.
        window.findChild<QLineEdit *>(u"StiffnessEdit"_s)->setText(u"500"_s);
        QVERIFY(warning->isHidden());
    }

    // The clipboard text and the sheet tell the check the window shows, for a frame other than
    // the scheme's: the frame, the standard's μ for it with its formula, both μ and both L_ef.
    void theSheetAndTheClipboardTellTheWindowsCheck()
    {
        check::CheckWindow window(u"Tarvel v2.0"_s);
        window.showPress(twoBeamsHinged());
        window.findChild<QRadioButton *>(u"BracedButton"_s)->click();
        window.findChild<QRadioButton *>(u"ElasticBaseButton"_s)->click();
        window.findChild<QLineEdit *>(u"StiffnessEdit"_s)->setText(u"500"_s);
        QTemporaryDir folder;
        const QString path = folder.filePath(u"sheet.pdf"_s);
        window.setPathChooser([&](QWidget *, const QString &) { return path; });
        // The sheet is saved before the copy, so both texts come from the same window state.
        QTest::mouseClick(window.findChild<QPushButton *>(u"SaveButton"_s), Qt::LeftButton);
        QApplication::clipboard()->clear();
        QTest::mouseClick(window.findChild<QPushButton *>(u"CopyButton"_s), Qt::LeftButton);

        const QString clipboard = QApplication::clipboard()->text();
        const QString sheet = pdfText(path);
        const QString frame = u"рамка с непреместваеми възли, еластична основа S = 500 kN·m/rad, "
                              "ригели на подвижни опори"_s;
        const QStringList lines {
            u"Проверявана рамка: "_s + frame,
            withSeparatorInNumbers(
                u"По БДС (рамка с непреместваеми възли, еластична основа): μ = √((1 + 0.46·(p + "
                "n) + 0.18·p·n) / (1 + 0.93·(p + n) + 0.71·p·n)); p = c_b/2 = 0.7143; n = 3.5; "
                "μ = 0.7115"_s),
            withSeparatorInNumbers(u"L_ef = μ·Lc = 0.7115·600 = 426.9 cm"_s),
            withSeparatorInNumbers(u"μ = 0.69; стойността по БДС е с 2.7 % по-голяма — на страната "
                                   "на сигурността."_s),
            withSeparatorInNumbers(u"Точно L_ef = μ·Lc = 0.6925·600 = 415.5 cm"_s),
            u"Стойността по БДС е на страната на сигурността."_s,
            // The press itself, as it was computed.
            withSeparatorInNumbers(u"L_ef = μ·Lc = 2.1058·600 = 1263.5 cm"_s),
        };
        for (const QString &line : lines) {
            QVERIFY2(clipboard.contains(line),
                     qPrintable(u"clipboard: missing \"%1\" in:\n%2"_s.arg(line, clipboard)));
            QVERIFY2(sheet.contains(line),
                     qPrintable(u"sheet: missing \"%1\" in:\n%2"_s.arg(line, sheet)));
        }
        QVERIFY2(clipboard.contains(u"Проверка с точното решение (%1): μ = "_s.arg(frame)),
                 qPrintable(clipboard));
        QVERIFY2(sheet.contains(u"БДС: μ(p, n) за непреместваеми възли"_s),
                 qPrintable(sheet)); // the chart's legend
        // The tooltip keeps telling the frame as drawn.
        QVERIFY(check::resultToolTip(twoBeamsHinged())
                    .startsWith(u"Точно решение (ригели на подвижни опори): μ = 2"_s));
    }

    // Each value is read with its caption, and stays current after a choice and a press; the
    // chart says in words what it shows at the present n.
    void everyValueIsReadWithItsCaption()
    {
        check::CheckWindow window(u"Tarvel v2.0"_s);
        window.showPress(twoBeamsHinged());
        window.present();
        const auto control = [&](const QString &name) { return window.findChild<QWidget *>(name); };
        const QList<std::pair<QString, QString>> spoken {
            {u"SchemeText"_s, u"Схема: става в основата, два ригела"_s},
            {u"NText"_s, u"n: 3.5"_s},
            {u"StandardMuText"_s, u"μ по БДС: 2.11"_s},
            {u"StandardLefText"_s, u"L_ef по БДС: 1263.5 cm"_s},
            {u"ExactMuText"_s, u"Точно μ: 2.19"_s},
            {u"ExactLefText"_s, u"Точно L_ef: 1313.6 cm"_s},
            {u"DifferenceText"_s, u"Разлика: стойността по БДС е с 3.8 % по-малка"_s},
            {u"VerdictText"_s,
             u"Извод: Стойността по БДС е на страната на несигурността за тази рамка."_s},
        };
        for (const auto &[name, said] : spoken)
            QCOMPARE(heard(control(name)), withSeparatorInNumbers(said));
        QCOMPARE(heard(window.chartView(), QAccessible::Description),
                 withSeparatorInNumbers(
                     u"μ по БДС и точното μ (ригели на подвижни опори) в зависимост от n, от 0.01 "
                     "до 100. При n = 3.5: μ по БДС = 2.11, точно μ = 2.19."_s));

        window.findChild<QRadioButton *>(u"FixedButton"_s)->click();
        QCOMPARE(heard(control(u"ExactMuText"_s)), withSeparatorInNumbers(u"Точно μ: 2.14"_s));
        QCOMPARE(heard(control(u"VerdictText"_s)),
                 u"Извод: Стойността по БДС е приемлива: разликата е в границите на 2 %."_s);
        QVERIFY2(heard(window.chartView(), QAccessible::Description)
                     .endsWith(withSeparatorInNumbers(u"точно μ = 2.14."_s)),
                 qPrintable(heard(window.chartView(), QAccessible::Description)));

        // n = 250 lies off the chart; a negative J gives no check, and says why.
        window.showPress(
            press(FrameCase::OneBeam, BaseCondition::Hinged, u"1000"_s, u"1000"_s, u"6"_s));
        QCOMPARE(heard(control(u"NText"_s)), u"n: 250"_s);
        QCOMPARE(heard(window.chartView(), QAccessible::Description),
                 withSeparatorInNumbers(
                     u"μ по БДС и точното μ (ригел, запънат в далечния край) в зависимост от n, "
                     "от 0.01 до 100. n = 250 е извън графиката."_s));
        // A negative J2 leaves the exact μ undefined, and its label gives the reason instead.
        window.showPress(
            press(FrameCase::OneBeam, BaseCondition::Hinged, u"1000"_s, u"-1000"_s, u"1000"_s));
        QCOMPARE(heard(control(u"ExactMuText"_s)),
                 u"Точно μ: Инерционният момент на ригела трябва да е крайно положително число"_s);
        QCOMPARE(heard(control(u"ExactLefText"_s)), u"Точно L_ef: не е определена"_s);
    }

    // A press made under the other decimal separator is written with it everywhere, even after
    // the regional settings changed: no line mixes the two.
    void aPressKeepsItsSeparatorEverywhere()
    {
        const QChar sep = otherSeparator();
        // J1 = 1000.5 raises n slightly above 3.5, to 3.501, so μ shows as 2.1057 rather than
        // 2.1058.
        const check::PressRecord record = press(FrameCase::TwoBeams, BaseCondition::Hinged,
                                                u"1000.5"_s, u"1000"_s, u"1000"_s, NoSections, sep);
        check::CheckWindow window(u"Tarvel v2.0"_s);
        window.showPress(record);
        QTemporaryDir folder;
        const QString path = folder.filePath(u"sheet.pdf"_s);
        window.setPathChooser([&](QWidget *, const QString &) { return path; });
        QTest::mouseClick(window.findChild<QPushButton *>(u"SaveButton"_s), Qt::LeftButton);
        QTest::mouseClick(window.findChild<QPushButton *>(u"CopyButton"_s), Qt::LeftButton);

        // Matches a digit, the regional separator and another digit: any number written with the
        // regional separator.
        const QRegularExpression regional(u"\\d[%1]\\d"_s.arg(test::regionalSeparator()));
        // The sheet's dates and the program's version are no decimal numbers.
        const QString sheet = pdfText(path)
                                  .remove(u"Tarvel v2.0"_s)
                                  .remove(QRegularExpression(u"\\d\\d\\.\\d\\d\\.\\d{4}"_s));
        const QStringList texts {QApplication::clipboard()->text(), sheet,
                                 check::resultToolTip(record),
                                 heard(window.chartView(), QAccessible::Description)};
        for (const QString &text : texts) {
            QVERIFY2(!regional.match(text).hasMatch(), qPrintable(text));
            // Each text must show a number that starts with "2" followed by the press's separator.
            QVERIFY2(text.contains(u"2%1"_s.arg(sep)), qPrintable(text));
        }
        QVERIFY(QApplication::clipboard()->text().contains(
            QString(u"2"_s + sep + u"1057 ≈ 2"_s + sep + u"11"_s)));
        // Every label's text and spoken name are checked, the captions included.
        for (QLabel *value : window.findChildren<QLabel *>()) {
            QVERIFY2(!regional.match(value->text()).hasMatch(), qPrintable(value->text()));
            QVERIFY2(!regional.match(value->accessibleName()).hasMatch(),
                     qPrintable(value->accessibleName()));
        }
    }

    // The head of the sheet: empty at first, printed in the sheet, and there again in the next
    // window, as in the next run of the program.
    void theSheetHeadIsRememberedBetweenUses()
    {
        // Clears the stored head so that the fields start empty; it is cleared again at the end so
        // that later runs start empty too.
        platform::storeSheetHead({});
        QTemporaryDir folder;
        const QString path = folder.filePath(u"sheet.pdf"_s);
        const QStringList fields {u"ProjectEdit"_s, u"ElementEdit"_s, u"EngineerEdit"_s};
        const QStringList typed {u"Склад Враца, етап 2"_s, u"Колона К-3, ос Б/4"_s,
                                 u"инж. Петрова"_s};
        {
            check::CheckWindow window(u"Tarvel v2.0"_s);
            window.showPress(twoBeamsHinged());
            for (const QString &name : fields) {
                auto *field = window.findChild<QLineEdit *>(name);
                QVERIFY2(field, qPrintable(name));
                QVERIFY(field->text().isEmpty());
                // Each field has an accessible name even while it is empty.
                QVERIFY(!field->accessibleName().isEmpty());
            }
            window.present();
            for (qsizetype i = 0; i < fields.size(); ++i) {
                auto *field = window.findChild<QLineEdit *>(fields[i]);
                field->setFocus();
                typeText(field, typed[i]);
            }
            window.setPathChooser([&](QWidget *, const QString &) { return path; });
            QTest::mouseClick(window.findChild<QPushButton *>(u"SaveButton"_s), Qt::LeftButton);
        }
        const QString text = pdfText(path);
        for (const QString &expected : QStringList {
                 u"Обект: "_s + typed[0], u"Елемент: "_s + typed[1], u"Изготвил: "_s + typed[2]}) {
            QVERIFY2(text.contains(expected),
                     qPrintable(u"missing \"%1\" in: %2"_s.arg(expected, text)));
        }
        // The head comes before the title.
        QVERIFY(text.indexOf(typed[0]) < text.indexOf(u"Коефициент на изчислителната"_s));

        // A new window with no press already shows the stored head.
        check::CheckWindow next(u"Tarvel v2.0"_s);
        for (qsizetype i = 0; i < fields.size(); ++i)
            QCOMPARE(next.findChild<QLineEdit *>(fields[i])->text(), typed[i]);
        platform::storeSheetHead({});
    }

    void everyControlHasABulgarianName()
    {
        check::CheckWindow window(u"Tarvel v2.0"_s);
        window.showPress(twoBeamsHinged());
        const QRegularExpression cyrillic(u"[А-Яа-я]"_s);
        for (QWidget *control : window.findChildren<QWidget *>()) {
            // Controls that take no focus are skipped, except labels and the chart.
            if (control->focusPolicy() == Qt::NoFocus && !qobject_cast<QLabel *>(control)
                && control != window.chartView())
                continue;
            if (qobject_cast<QLabel *>(control) && control->objectName().isEmpty())
                continue; // a form's caption, read with its value
            // A name passes if it holds a Cyrillic letter or starts with "n: ", the n label's
            // spoken form.
            QVERIFY2(control->accessibleName().contains(cyrillic)
                         || control->accessibleName().startsWith(u"n: "_s),
                     qPrintable(control->objectName()));
        }
    }
};

// QTEST_MAIN supplies main(), and the .moc include is needed because the Q_OBJECT class is
// declared in this .cpp file.
QTEST_MAIN(CheckWindowTest)
#include "check_window_test.moc"
