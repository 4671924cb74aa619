// The main window as a user meets it: its controls where the table puts them, the keyboard
// order, Enter and Esc, the calculation with its dialogs, and the exit confirmation.

#include "dialog_watcher.h"
#include "gui_fixture.h"

#include "app/program.h"
#include "main/main_window.h"
#include "main/main_window_layout.h"
#include "platform/picture_box.h"
#include "platform/radio_group.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace Qt::Literals::StringLiterals;
using tarvel::test::DialogWatcher;
using tarvel::test::withSeparator;
using tarvel::test::WorkingFolder;
using tarvel::ui::TForm1;

namespace {

// The table name of the control that holds the focus (a radio group for its items).
QString focusedControl()
{
    // Walks from the focus widget up through its parents, so a radio button inside a group reports
    // the group's table name; with no focus widget the loop does not run and an empty string comes
    // back.
    for (QWidget *w = QApplication::focusWidget(); w; w = w->parentWidget()) {
        const QString name = w->objectName();
        // The whole table is scanned for each ancestor, and the first ancestor whose object name
        // appears in it wins.
        for (const auto &row : tarvel::ui::mainWindowControls()) {
            if (name == QLatin1String(row.name))
                return name;
        }
    }
    return {};
}

} // namespace

// Each test opens its own main window in a new working folder holding a copy of database.xls,
// while a DialogWatcher records the message boxes the window raises and gives them the queued
// answers.
class MainWindowTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<WorkingFolder> m_folder;
    std::unique_ptr<DialogWatcher> m_watcher;
    std::unique_ptr<TForm1> m_form;

    // Keeps the window in m_form so that cleanup destroys it before reading the watcher; the
    // returned reference is valid until the next openWindow call or cleanup.
    TForm1 &openWindow()
    {
        m_form = tarvel::test::openMainWindow();
        return *m_form;
    }

private Q_SLOTS:
    // Runs the program's own application setup once, so that the window is built as the program
    // builds it and the error boxes' caption, which is checked against the application name, is
    // set.
    void initTestCase() { tarvel::app::setUpApplication(); }

    void init()
    {
        // Each test gets a new WorkingFolder, which copies database.xls in and makes its folder
        // the current directory.
        m_folder = std::make_unique<WorkingFolder>(QStringList {u"database.xls"_s});
        m_watcher = std::make_unique<DialogWatcher>();
    }

    void cleanup()
    {
        // Everything goes first, so that a failure below cannot leak into the next test.
        m_form.reset();
        // The report is taken while the watcher still exists; the folder goes last, so the earlier
        // current directory comes back only after the window is gone.
        const QString problems = m_watcher->problems();
        m_watcher.reset();
        m_folder.reset();
        // A dialog the test did not expect or did not answer shows up here as a failure of the
        // test that just ran.
        QVERIFY2(problems.isEmpty(), qPrintable(problems));
    }

    // Compares every row of the layout table with the live widget (position, size for all but
    // labels, font and visibility), then checks the starting texts, colours, alignment and states.
    void controlsStandWhereTheTableSays()
    {
        TForm1 &form = openWindow();
        for (const auto &row : tarvel::ui::mainWindowControls()) {
            const QString name = QString::fromLatin1(row.name);
            auto *widget = form.findChild<QWidget *>(name);
            QVERIFY2(widget, qPrintable(name));
            // Spoken in the window's language: never a name in plain ASCII, as an English one is.
            const QString spoken = widget->accessibleName();
            // Any letter above U+007F passes, so a Cyrillic name does and an ASCII-only name such
            // as "Length" fails.
            QVERIFY2(std::any_of(spoken.cbegin(), spoken.cend(),
                                 [](QChar c) { return c.isLetter() && c.unicode() > 0x7F; }),
                     qPrintable(name + u": "_s + spoken));
            QCOMPARE(widget->pos(), row.rect.topLeft());
            if (row.kind() != tarvel::ui::ControlKind::Label)
                QCOMPARE(widget->size(), row.rect.size());
            QCOMPARE(widget->font().pixelSize(), row.fontPixels);
            QCOMPARE(widget->font().bold(), row.bold);
            QVERIFY2(widget->isVisible(), qPrintable(name));
        }
        QCOMPARE(form.Lc_Edit->text(), u"600"_s);
        QCOMPARE(form.Lr1_Edit->text(), u"300"_s);
        QCOMPARE(form.Lr2_Edit->text(), u"400"_s);
        QCOMPARE(form.Label5->text(), u"Сечение"_s);
        QVERIFY(form.Jc_Edit->text().isEmpty() && form.Result_Edit->text().isEmpty());
        QCOMPARE(form.Lc_Edit->palette().color(QPalette::Base), QColor(192, 220, 192));
        QCOMPARE(form.J2_Edit->palette().color(QPalette::Text), QColor(255, 0, 255));
        QCOMPARE(form.Jc_Edit->alignment(), Qt::AlignCenter);
        QVERIFY(!form.RadioGroup1->isEnabled());
        QVERIFY(form.OkBtn->isDefault());
        // The pictures are built in: the scheme picture has its size from the start.
        QCOMPARE(form.Image1->size(), QSize(366, 267));
    }

    void windowIsFixedCentredAndTitled()
    {
        TForm1 &form = openWindow();
        QCOMPARE(form.windowTitle(), u"Tarvel v2.0"_s);
        QCOMPARE(form.size(), QSize(701, 743));
        QCOMPARE(form.minimumSize(), form.maximumSize());
        const Qt::WindowFlags flags = form.windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        const QPoint screenCentre = form.screen()->availableGeometry().center();
        // The frame's centre may be at most 2 px (Manhattan distance) from the centre of the
        // screen's available area, which leaves room for rounding when halving odd sizes such as
        // 701 × 743.
        QVERIFY((form.frameGeometry().center() - screenCentre).manhattanLength() <= 2);
        // The window opens with the focus on OkBtn, the first stop of the keyboard order below.
        QCOMPARE(focusedControl(), u"OkBtn"_s);
    }

    // Starts at the focused control and presses Tab once for each remaining entry: 22 presses
    // visit the 21 other stops and the last must bring the focus back to OkBtn, which shows that
    // the order wraps.
    void tabFollowsTheKeyboardOrderAndWraps()
    {
        TForm1 &form = openWindow();
        const QStringList expected {
            u"OkBtn"_s,       u"CancelBtn"_s,   u"StringGrid1"_s, u"AboutBtn"_s,
            u"StringGrid2"_s, u"RadioGroup2"_s, u"Lc_Edit"_s,     u"Lr1_Edit"_s,
            u"Lr2_Edit"_s,    u"Result_Edit"_s, u"RadioGroup4"_s, u"J1_Edit"_s,
            u"J2_Edit"_s,     u"Jc_Edit"_s,     u"RadioGroup5"_s, u"CheckBox2"_s,
            u"BitBtn1"_s,     u"StringGrid3"_s, u"RadioGroup3"_s, u"RadioGroup6"_s,
            u"RadioGroup7"_s, u"RadioGroup8"_s, u"OkBtn"_s};
        QStringList seen {focusedControl()};
        for (qsizetype i = 1; i < expected.size(); ++i) {
            // Each Tab goes to whichever widget holds the focus now, as a user's would, and
            // focusedControl maps a radio button to its group.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            seen.append(focusedControl());
        }
        QCOMPARE(seen, expected);
        // The window only needs to be open; the focus chain is read from the application.
        Q_UNUSED(form);
    }

    // Each row gives the one-beam switch, the base item (0 or 1), the three J texts and the
    // expected result, all written with '.' and turned to the regional separator before use.
    void enterInAnEditCalculates_data()
    {
        QTest::addColumn<bool>("oneBeam");
        QTest::addColumn<int>("base");
        QTest::addColumn<QString>("j1");
        QTest::addColumn<QString>("j2");
        QTest::addColumn<QString>("jc");
        QTest::addColumn<QString>("shown");
        // With the default lengths Lc 600, Lr1 300 and Lr2 400: n = (1000/300 + 1000/400) ·
        // 600/1000 = 3.5 and μ = 2·√(1 + 0.38/3.5) = 2.1058…, shown as 2.11.
        QTest::newRow("two beams, hinged")
            << false << 0 << u"1000"_s << u"1000"_s << u"1000"_s << u"2.11"_s;
        QTest::newRow("two beams, fixed")
            << false << 1 << u"1000"_s << u"1000"_s << u"1000"_s << u"1.06"_s;
        QTest::newRow("HEA 180 beams on HEA 200")
            << false << 0 << u"2510"_s << u"2510"_s << u"3692"_s << u"2.15"_s;
        // With one beam only J2 counts: n = 1000/400 · 600/1000 = 1.5 and μ = 2·√(1 + 0.38/1.5) =
        // 2.239…, shown as 2.24, so a non-number in J1 is never read.
        QTest::newRow("one beam ignores J1")
            << true << 0 << u"no number"_s << u"1000"_s << u"1000"_s << u"2.24"_s;
        // This case comes out at exactly 2 and is shown with no decimals at all.
        QTest::newRow("one beam, fixed, whole")
            << true << 1 << u""_s << u"0"_s << u"1000"_s << u"2"_s;
        // The J2 text carries a decimal point, so this row fails unless the regional separator is
        // accepted on reading.
        QTest::newRow("regional decimals")
            << true << 1 << u""_s << u"1240.0"_s << u"1000"_s << u"1.1"_s;
    }

    void enterInAnEditCalculates()
    {
        QFETCH(bool, oneBeam);
        QFETCH(int, base);
        QFETCH(QString, j1);
        QFETCH(QString, j2);
        QFETCH(QString, jc);
        QFETCH(QString, shown);
        TForm1 &form = openWindow();
        // Set silently: the scheme's handlers would read pictures that this folder lacks.
        form.CheckBox2->blockSignals(true);
        form.CheckBox2->setChecked(oneBeam);
        form.CheckBox2->blockSignals(false);
        form.RadioGroup2->blockSignals(true);
        form.RadioGroup2->setItemIndex(base);
        form.RadioGroup2->blockSignals(false);
        form.J1_Edit->setText(withSeparator(j1));
        form.J2_Edit->setText(withSeparator(j2));
        form.Jc_Edit->setText(withSeparator(jc));
        // Return is typed into Jc_Edit rather than OkBtn being clicked: what is tested is that
        // Enter inside an edit calculates.
        form.Jc_Edit->setFocus();
        QTest::keyClick(form.Jc_Edit, Qt::Key_Return);
        // The expected text is converted too, so "2.11" is compared as "2,11" under a comma
        // locale.
        QCOMPARE(form.Result_Edit->text(), withSeparator(shown));
    }

    // One beam with Lc 0.38, Lr2 1, J2 1 and Jc 2.5e27 gives n = 1 · 0.38/2.5e27 = 1.52e-28 and μ
    // = 2·√(1 + 2.5e27) = 1e14, a 15-digit result wider than the box.
    void aLongResultShowsItsBeginning()
    {
        TForm1 &form = openWindow();
        form.CheckBox2->blockSignals(true);
        form.CheckBox2->setChecked(true);
        form.CheckBox2->blockSignals(false);
        form.Lc_Edit->setText(withSeparator(u"0.38"_s));
        form.Lr2_Edit->setText(u"1"_s);
        form.J2_Edit->setText(u"1"_s);
        form.Jc_Edit->setText(withSeparator(u"2.5e27"_s));
        // The earlier text puts the cursor at its end, so the box would otherwise go on showing
        // the end of the new digits.
        form.Result_Edit->setText(u"typed"_s); // the cursor at the end of an earlier text
        QTest::mouseClick(form.OkBtn, Qt::LeftButton);
        QCOMPARE(form.Result_Edit->text(), u"100000000000000"_s);
        // A line edit scrolls to keep its cursor in view, so cursor 0 puts the first digit in
        // view.
        QCOMPARE(form.Result_Edit->cursorPosition(), 0);
        // The text scrolled so that its first digit stands at the box's left edge.
        const QRect cursor = form.Result_Edit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        // The left quarter leaves room for the frame and margins yet fails if the view stayed
        // scrolled towards the end.
        QVERIFY2(cursor.left() < form.Result_Edit->width() / 4,
                 qPrintable(QString::number(cursor.left())));
    }

    // No section is picked at start-up, so Jc_Edit is empty and pressing OkBtn must give a
    // question box instead of a result, leaving the earlier result text in place.
    void anEmptyJFieldAsksForASection()
    {
        TForm1 &form = openWindow();
        form.Result_Edit->setText(u"typed"_s);
        // The box is answered with Esc; its escape button is OK, so this closes it as OK would.
        m_watcher->answerNext(u"Key_Escape"_s);
        QTest::mouseClick(form.OkBtn, Qt::LeftButton);
        QCOMPARE(m_watcher->seen().size(), 1);
        const auto &dialog = m_watcher->seen().front();
        QCOMPARE(dialog.text, u"Изберете сечение!"_s);
        QCOMPARE(dialog.caption, u"Confirm"_s);
        QCOMPARE(dialog.icon, QMessageBox::Question);
        QCOMPARE(dialog.buttons, QStringList {u"OK"_s});
        QCOMPARE(dialog.defaultButton, u"OK"_s);
        QCOMPARE(dialog.escapeButton, u"OK"_s);
        QCOMPARE(form.Result_Edit->text(), u"typed"_s);
    }

    // Each row puts one bad Lc or Jc into an otherwise working calculation and gives the exact
    // text the error box must show.
    void failuresReachTheErrorBoxAndTheWindowGoesOn_data()
    {
        QTest::addColumn<QString>("lc");
        QTest::addColumn<QString>("jc");
        QTest::addColumn<QString>("message");
        QTest::newRow("not a number")
            << u"abc"_s << u"1000"_s << u"'abc' is not a valid floating point value."_s;
        QTest::newRow("empty length")
            << u""_s << u"1000"_s << u"'' is not a valid floating point value."_s;
        QTest::newRow("a lone space in J")
            << u"600"_s << u" "_s << u"' ' is not a valid floating point value."_s;
        // Digit grouping is not accepted: "1 000" fails like any other text.
        QTest::newRow("grouping") << u"1 000"_s << u"1000"_s
                                  << u"'1 000' is not a valid floating point value."_s;
        QTest::newRow("division by zero")
            << u"600"_s << u"0"_s << u"Floating point division by zero."_s;
        // Lc 0 with Jc 0 makes 0/0, which is reported as an invalid operation, not as a division
        // by zero.
        QTest::newRow("zero by zero") << u"0"_s << u"0"_s << u"Invalid floating point operation."_s;
        // 1e400 lies beyond the largest double (about 1.8e308), so reading it overflows.
        QTest::newRow("overflow") << u"1e400"_s << u"1000"_s << u"Floating point overflow."_s;
        // 40 000 sevens and a trailing x: the whole text must appear in the message, without being
        // shortened.
        const QString longText = QString(40000, u'7') + u'x';
        QTest::newRow("longer than an edit box usually holds")
            << longText << u"1000"_s
            << u"'%1' is not a valid floating point value."_s.arg(longText);
    }

    // A good calculation first sets a baseline; the bad input must then raise exactly one error
    // box and leave that result alone, and the corrected input must work again.
    void failuresReachTheErrorBoxAndTheWindowGoesOn()
    {
        QFETCH(QString, lc);
        QFETCH(QString, jc);
        QFETCH(QString, message);
        TForm1 &form = openWindow();
        form.J1_Edit->setText(u"1000"_s);
        form.J2_Edit->setText(u"1000"_s);
        form.Jc_Edit->setText(u"1000"_s);
        QTest::mouseClick(form.OkBtn, Qt::LeftButton);
        const QString before = form.Result_Edit->text();
        // J1, J2 and Jc all 1000 with the default lengths give 2.11, as in the hinged row of the
        // Enter test.
        QCOMPARE(before, withSeparator(u"2.11"_s));

        form.Lc_Edit->setText(lc);
        form.Jc_Edit->setText(jc);
        m_watcher->answerNext(u"OK"_s);
        QTest::mouseClick(form.OkBtn, Qt::LeftButton);
        QCOMPARE(m_watcher->seen().size(), 1);
        const auto &box = m_watcher->seen().front();
        QCOMPARE(box.text, message);
        // The error box takes the application name as its caption, unlike the "Confirm" caption of
        // the question boxes.
        QCOMPARE(box.caption, QApplication::applicationName());
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.buttons, QStringList {u"OK"_s});
        QCOMPARE(form.Result_Edit->text(), before);

        // The next press with corrected inputs works as ever.
        form.Lc_Edit->setText(u"600"_s);
        form.Jc_Edit->setText(u"1000"_s);
        QTest::mouseClick(form.OkBtn, Qt::LeftButton);
        // The corrected inputs repeat the first calculation, so 2.11 comes back.
        QCOMPARE(form.Result_Edit->text(), before);
    }

    // Each answer is given to the exit question: Enter takes the default button &Yes, and Esc
    // takes the escape button &No.
    void escAsksBeforeExit_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("ends");
        QTest::newRow("Yes ends") << u"&Yes"_s << true;
        QTest::newRow("Enter answers Yes") << u"Key_Return"_s << true;
        QTest::newRow("No stays") << u"&No"_s << false;
        QTest::newRow("Esc answers No") << u"Key_Escape"_s << false;
    }

    void escAsksBeforeExit()
    {
        QFETCH(QString, answer);
        QFETCH(bool, ends);
        TForm1 &form = openWindow();
        // The edit has the focus and a text, so the test shows that Esc reaches the window through
        // an edit and that the edit's text survives either answer.
        form.Lc_Edit->setFocus();
        form.Lc_Edit->setText(u"123"_s);
        m_watcher->answerNext(answer);
        QTest::keyClick(form.Lc_Edit, Qt::Key_Escape);
        QCOMPARE(m_watcher->seen().size(), 1);
        const auto &dialog = m_watcher->seen().front();
        QCOMPARE(dialog.text, u"Изход?"_s);
        QCOMPARE(dialog.caption, u"Confirm"_s);
        QCOMPARE(dialog.icon, QMessageBox::Question);
        QCOMPARE(dialog.buttons, (QStringList {u"&Yes"_s, u"&No"_s}));
        QCOMPARE(dialog.defaultButton, u"&Yes"_s);
        QCOMPARE(dialog.escapeButton, u"&No"_s);
        // The window goes away only when the answer is yes.
        QCOMPARE(form.isVisible(), !ends);
        QCOMPARE(form.Lc_Edit->text(), u"123"_s);
    }

    // CancelBtn raises the same exit question; answering &No keeps the window open.
    void theExitButtonAsksToo()
    {
        TForm1 &form = openWindow();
        m_watcher->answerNext(u"&No"_s);
        QTest::mouseClick(form.CancelBtn, Qt::LeftButton);
        QCOMPARE(m_watcher->seen().size(), 1);
        QVERIFY(form.isVisible());
    }

    void closingFromTheTitleBarAsksNothing()
    {
        TForm1 &form = openWindow();
        // Unlike Esc and the exit button, closing by the window's own close path raises no
        // question and close() reports success.
        QVERIFY(form.close());
        QVERIFY(!form.isVisible());
        QVERIFY(m_watcher->seen().isEmpty());
    }

    // Queries what a screen reader sees: the window by its title and role, OkBtn as a button with
    // actions, and Lc_Edit by its Bulgarian name and its current value.
    void everyControlIsReachableByAssistiveTechnology()
    {
        TForm1 &form = openWindow();
        QAccessibleInterface *window = QAccessible::queryAccessibleInterface(&form);
        QVERIFY(window);
        QCOMPARE(window->text(QAccessible::Name), u"Tarvel v2.0"_s);
        QCOMPARE(window->role(), QAccessible::Window);
        QAccessibleInterface *calculate = QAccessible::queryAccessibleInterface(form.OkBtn);
        QVERIFY(calculate);
        QCOMPARE(calculate->role(), QAccessible::Button);
        QVERIFY(calculate->actionInterface());
        QAccessibleInterface *length = QAccessible::queryAccessibleInterface(form.Lc_Edit);
        QCOMPARE(length->text(QAccessible::Name), u"Дължина на колоната, cm"_s);
        QCOMPARE(length->text(QAccessible::Value), u"600"_s);
    }
};

// Creates the application object and runs every private slot of the class in declaration order.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
