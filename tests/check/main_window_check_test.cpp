// The stability check in the main window: the result box's tooltip after each kind of press,
// its context menu with the two actions on top, the calculation on the clipboard, and the
// check window opened from the menu's shortcut and following the presses.

#include "dialog_watcher.h"
#include "gui_fixture.h"

#include "app/program.h"
#include "app/stability_check.h"
#include "check/check_window.h"
#include "main/main_window.h"
#include "platform/radio_group.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using namespace Qt::Literals::StringLiterals;
using tarvel::test::withSeparatorInNumbers;
using tarvel::test::WorkingFolder;
using tarvel::ui::TForm1;

namespace {

const QStringList DataFiles {u"database.xls"_s, u"n1.bmp"_s, u"n2.bmp"_s, u"n1a.bmp"_s,
                             u"n2a.bmp"_s};

// The main window as the program creates it, with the stability check bound to it.
struct Program
{
    Program()
        : windows(tarvel::app::createWindows({.splash = false}))
        , form(windows.Form1.get())
        , check(windows.stabilityCheck)
    {
        form->show();
        QApplication::setActiveWindow(form);
        if (!QTest::qWaitForWindowActive(form))
            qWarning("the main window did not become active");
    }
    TForm1 *operator->() const { return form; }

    tarvel::app::Windows windows;
    TForm1 *form;
    tarvel::app::StabilityCheck *check;
};

void typeJ(TForm1 &form, const QString &j1, const QString &j2, const QString &jc)
{
    form.J1_Edit->setText(withSeparatorInNumbers(j1));
    form.J2_Edit->setText(withSeparatorInNumbers(j2));
    form.Jc_Edit->setText(withSeparatorInNumbers(jc));
}

void press(TForm1 &form)
{
    QTest::mouseClick(form.OkBtn, Qt::LeftButton);
}

// What the context menu of the result box shows when it opens by the given means; the menu is
// read while it is open and closed with Esc.
struct MenuSeen
{
    QStringList texts;
    QList<bool> enabled;
    QString checkShortcut;
    bool shortcutShown = false;
};

MenuSeen openResultMenu(TForm1 &form, const std::function<void()> &open)
{
    MenuSeen seen;
    QTimer::singleShot(0, &form, [&seen] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction *action : menu->actions()) {
            seen.texts << action->text();
            seen.enabled << action->isEnabled();
        }
        const QAction *check = menu->actions().value(0);
        seen.checkShortcut = check->shortcut().toString();
        seen.shortcutShown = check->isShortcutVisibleInContextMenu();
        QTest::keyClick(menu, Qt::Key_Escape);
    });
    open();
    return seen;
}

} // namespace

class MainWindowCheckTest : public tarvel::test::WatchedWindowTest
{
    Q_OBJECT

private Q_SLOTS:
    void theToolTipDescribesOnlyTheLastResult()
    {
        WorkingFolder folder(DataFiles);
        Program form;
        QVERIFY(form->Result_Edit->toolTip().isEmpty());

        typeJ(*form.form, u"1000"_s, u"1000"_s, u"1000"_s);
        press(*form.form);
        const QString expected = withSeparatorInNumbers(
            u"Точно решение (ригели на подвижни опори): μ = 2.19; стойността по "
            "БДС е с 3.8 % по-малка — на страната на несигурността."_s);
        QCOMPARE(form->Result_Edit->text(), withSeparatorInNumbers(u"2.11"_s));
        QCOMPARE(form->Result_Edit->toolTip(), expected);
        QCOMPARE(form->Result_Edit->accessibleDescription(), expected);

        // A change of scheme calculates nothing: the tooltip still tells of the last press.
        tarvel::test::chooseItem(form->RadioGroup2, 1);
        QCOMPARE(form->RadioGroup2->itemIndex(), 1);
        QCOMPARE(form->Result_Edit->toolTip(), expected);

        // The missing-section message and an error both clear it; the shown μ stays.
        form->J2_Edit->clear();
        watcher().answerNext(u"OK"_s);
        press(*form.form);
        QCOMPARE(watcher().seen().size(), 1);
        QVERIFY(form->Result_Edit->toolTip().isEmpty());
        QVERIFY(form->Result_Edit->accessibleDescription().isEmpty());
        QCOMPARE(form->Result_Edit->text(), withSeparatorInNumbers(u"2.11"_s));

        typeJ(*form.form, u"1000"_s, u"1000"_s, u"1000"_s);
        press(*form.form);
        QVERIFY(!form->Result_Edit->toolTip().isEmpty());
        form->Jc_Edit->setText(u"x"_s);
        watcher().answerNext(u"OK"_s);
        press(*form.form);
        QCOMPARE(watcher().seen().size(), 2);
        QVERIFY(form->Result_Edit->toolTip().isEmpty());
    }

    void theMenuPutsTheCheckOnTopOfTheEditsOwn()
    {
        WorkingFolder folder(DataFiles);
        Program form;
        form->Result_Edit->setFocus();
        const auto shiftF10
            = [&] { QTest::keyClick(form->Result_Edit, Qt::Key_F10, Qt::ShiftModifier); };
        MenuSeen before = openResultMenu(*form.form, shiftF10);
        QVERIFY2(before.texts.size() > 4, qPrintable(before.texts.join(u'|')));
        QCOMPARE(before.texts.mid(0, 2),
                 (QStringList {u"Проверка на устойчивостта…"_s, u"Копирай изчислението"_s}));
        QVERIFY(!before.enabled[0] && !before.enabled[1]);
        QCOMPARE(before.checkShortcut, u"F9"_s);
        QVERIFY(before.shortcutShown);
        QVERIFY(before.texts[2].isEmpty()); // the separator before the edit's own actions

        typeJ(*form.form, u"1000"_s, u"1000"_s, u"1000"_s);
        press(*form.form);
        // The Menu key reaches the edit as a keyboard request for its context menu.
        const auto menuKey = [&] {
            const QPoint at(5, 5);
            QContextMenuEvent request(QContextMenuEvent::Keyboard, at,
                                      form->Result_Edit->mapToGlobal(at));
            QApplication::sendEvent(form->Result_Edit, &request);
        };
        MenuSeen after = openResultMenu(*form.form, menuKey);
        QCOMPARE(after.texts.mid(0, 2), before.texts.mid(0, 2));
        QVERIFY(after.enabled[0] && after.enabled[1]);
        QCOMPARE(after.texts.mid(3), before.texts.mid(3));
    }

    void copyPutsTheCalculationOnTheClipboard()
    {
        WorkingFolder folder(DataFiles);
        Program form;
        form->Label5->setText(u"HEB 100"_s); // as the column's picker writes it
        typeJ(*form.form, u"80.1"_s, u"80.1"_s, u"449.5"_s);
        press(*form.form);
        QApplication::clipboard()->clear();
        form.check->copyAction()->trigger();
        const QString text = QApplication::clipboard()->text();
        for (const QString &line : QStringList {
                 u"Схема: едноетажна рамка, става в основата, два ригела"_s,
                 u"Колона\tHEB 100\t600\t"_s + withSeparatorInNumbers(u"449.5"_s),
                 u"Ригел ляво\tвъведено ръчно\t300\t"_s + withSeparatorInNumbers(u"80.1"_s),
                 withSeparatorInNumbers(u"(80.1/300 + 80.1/400) / (449.5/600) = 0.6237"_s),
                 withSeparatorInNumbers(u"= 2.5371 ≈ 2.54"_s),
                 u"Проверка с точното решение (ригели на подвижни опори): μ = "_s,
             }) {
            QVERIFY2(text.contains(line), qPrintable(u"missing \"%1\" in:\n%2"_s.arg(line, text)));
        }
    }

    // A member is named by its section only while its J is the catalogue's value on the axis
    // chosen at the press; the main window's own label keeps the designation it was given.
    void theSectionIsNamedOnlyWhileItsJIsTheCatalogues_data()
    {
        QTest::addColumn<int>("axisAtPick");
        QTest::addColumn<int>("axisAtPress");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("named");
        const QString manual = u"въведено ръчно"_s;
        QTest::newRow("picked, J kept") << 0 << 0 << QString() << u"HEB 100"_s;
        QTest::newRow("picked, J typed over") << 0 << 0 << u"1000"_s << manual;
        QTest::newRow("the catalogue's J typed again") << 0 << 0 << u"449.50"_s << u"HEB 100"_s;
        QTest::newRow("Jx picked, Jy chosen after") << 0 << 1 << QString() << manual;
        QTest::newRow("Jy picked") << 1 << 1 << QString() << u"HEB 100"_s;
    }
    void theSectionIsNamedOnlyWhileItsJIsTheCatalogues()
    {
        QFETCH(int, axisAtPick);
        QFETCH(int, axisAtPress);
        QFETCH(QString, typed);
        QFETCH(QString, named);
        WorkingFolder folder(DataFiles);
        Program form;
        typeJ(*form.form, u"1000"_s, u"1000"_s, u"1000"_s);
        tarvel::test::chooseItem(form->RadioGroup4, axisAtPick);
        tarvel::test::chooseItem(form->RadioGroup8, 1); // HEB: picks HEB 100
        QCOMPARE(form->Label5->text(), u"HEB 100"_s);
        tarvel::test::chooseItem(form->RadioGroup4, axisAtPress);
        if (!typed.isEmpty())
            form->Jc_Edit->setText(withSeparatorInNumbers(typed));
        press(*form.form);
        QApplication::clipboard()->clear();
        form.check->copyAction()->trigger();
        // J as the record writes it: the typed text without trailing decimal zeros.
        const QString jc
            = form->Jc_Edit->text().replace(QRegularExpression(u"([.,]\\d*?)0+$"_s), u"\\1"_s);
        const QString line = u"Колона\t%1\t600\t%2\n"_s.arg(named, jc);
        QVERIFY2(
            QApplication::clipboard()->text().contains(line),
            qPrintable(u"missing \"%1\" in:\n%2"_s.arg(line, QApplication::clipboard()->text())));
        QCOMPARE(form->Label5->text(), u"HEB 100"_s);
    }

    void theWindowOpensOnceAndFollowsEveryResult()
    {
        WorkingFolder folder(DataFiles);
        Program form;
        QTest::keyClick(form.form, Qt::Key_F9); // disabled before a result
        QVERIFY(!form.check->window());

        typeJ(*form.form, u"1000"_s, u"1000"_s, u"1000"_s);
        press(*form.form);
        QTest::keyClick(form.form, Qt::Key_F9);
        tarvel::check::CheckWindow *window = form.check->window();
        QVERIFY(window && window->isVisible());
        QVERIFY(!window->isModal());
        const auto n = [window] { return window->findChild<QLabel *>(u"NText"_s)->text(); };
        QCOMPARE(n(), withSeparatorInNumbers(u"3.5"_s));

        typeJ(*form.form, u"1000"_s, u"500"_s, u"1000"_s);
        press(*form.form);
        QCOMPARE(n(), withSeparatorInNumbers(u"2.75"_s));

        // A failed press leaves the window on the last result.
        form->Jc_Edit->setText(u"0"_s);
        watcher().answerNext(u"OK"_s);
        press(*form.form);
        QCOMPARE(n(), withSeparatorInNumbers(u"2.75"_s));

        window->close();
        typeJ(*form.form, u"1000"_s, u"1000"_s, u"1000"_s);
        press(*form.form);
        form.check->checkAction()->trigger();
        QCOMPARE(form.check->window(), window);
        QCOMPARE(form->findChildren<tarvel::check::CheckWindow *>().size(), 1);
        QCOMPARE(n(), withSeparatorInNumbers(u"3.5"_s));
    }
};

QTEST_MAIN(MainWindowCheckTest)
#include "main_window_check_test.moc"
