// The application shell: the title from the executable's name, the splash window, and the
// order in which the windows are made.

#include "dialog_watcher.h"
#include "gui_fixture.h"

#include "app/application_title.h"
#include "app/program.h"
#include "app/qt_translations.h"
#include "app/splash_window.h"
#include "main/main_window.h"
#include "platform/exceptions.h"
#include "platform/handler_guard.h"
#include "platform/message_dialog.h"

#include <QApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <stdexcept>

using namespace Qt::Literals::StringLiterals;
using tarvel::test::DialogWatcher;

class ShellTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { tarvel::app::setUpApplication(); }

    // Worked rows: "/opt/Tarvel.Beta.2.exe" is cut at the first full stop to "Tarvel"; in
    // "/x/tARVEL" the rest is lower-cased and the first letter kept, giving "tarvel"; "/x/.hidden"
    // has nothing before its full stop, so the title is empty.
    void titleComesFromTheExecutablesName_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        QTest::newRow("plain") << u"/usr/bin/tarvel"_s << u"tarvel"_s;
        QTest::newRow("upper case with extension") << u"C:/Prog/TARVEL.EXE"_s << u"Tarvel"_s;
        QTest::newRow("several full stops") << u"/opt/Tarvel.Beta.2.exe"_s << u"Tarvel"_s;
        QTest::newRow("first character keeps its case") << u"/x/tARVEL"_s << u"tarvel"_s;
        QTest::newRow("Cyrillic") << u"/x/ТАРВЕЛ.exe"_s << u"Тарвел"_s;
        QTest::newRow("a leading full stop") << u"/x/.hidden"_s << u""_s;
    }

    void titleComesFromTheExecutablesName()
    {
        QFETCH(QString, path);
        QFETCH(QString, title);
        QCOMPARE(tarvel::app::applicationTitle(path), title);
    }

    void qtsOwnTextsAreBulgarianWhileTheProgramsOwnStay()
    {
        // The set-up has loaded Qt's Bulgarian translations: an edit box's context menu is
        // Bulgarian.
        QLineEdit edit;
        // createStandardContextMenu hands the menu to the caller, so the unique_ptr deletes it.
        const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
        const QString undo = menu->actions().front()->text();
        QVERIFY2(undo.contains(QRegularExpression(u"[А-Яа-я]"_s)), qPrintable(undo));

        // The boxes keep the texts the program gives them, and name their pictures in Bulgarian.
        DialogWatcher watcher;
        // Answers are used in order: "&No" for the confirmation, then "OK" for the error box.
        watcher.answerNext(u"&No"_s);
        watcher.answerNext(u"OK"_s);
        QCOMPARE(tarvel::platform::MessageDlg(
                     u"Изход?"_s, tarvel::platform::DialogType::Confirmation,
                     tarvel::platform::DialogButton::Yes | tarvel::platform::DialogButton::No),
                 tarvel::platform::mrNo);
        // The exception thrown inside runHandler must end in the second box seen, not leave the
        // test; the watcher's problems list must stay empty.
        tarvel::platform::runHandler([] { throw tarvel::platform::Exception(u"Broken"_s); });
        QVERIFY2(watcher.problems().isEmpty(), qPrintable(watcher.problems()));
        const tarvel::test::SeenDialog confirm = watcher.seen().at(0);
        // The caption and button texts stay in English, as the program gives them, while the
        // picture names are Bulgarian.
        QCOMPARE(confirm.caption, u"Confirm"_s);
        QCOMPARE(confirm.buttons, (QStringList {u"&Yes"_s, u"&No"_s}));
        QCOMPARE(confirm.pictureName, u"Въпрос"_s);
        const tarvel::test::SeenDialog error = watcher.seen().at(1);
        QCOMPARE(error.buttons, QStringList {u"OK"_s});
        QCOMPARE(error.defaultButton, u"OK"_s);
        QCOMPARE(error.escapeButton, u"OK"_s);
        QCOMPARE(error.pictureName, u"Грешка"_s);
    }

    void qtsTranslationsAreTakenFromTheFirstFolderThatHoldsThem()
    {
        QTemporaryDir empty;
        QTemporaryDir beside;
        // Neither the empty folder nor the empty path holds the file, so nothing is loaded.
        QVERIFY(!tarvel::app::loadQtTranslations({empty.path(), QString()}));
        QVERIFY(QFile::copy(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + u"/qtbase_bg.qm"_s,
                            beside.filePath(u"qtbase_bg.qm"_s)));
        // The file is copied only into the second folder; the result must come from that copy,
        // showing the folders are searched in order past one that lacks it.
        const auto translations = tarvel::app::loadQtTranslations({empty.path(), beside.path()});
        QVERIFY(translations);
        QCOMPARE(translations->filePath(), beside.filePath(u"qtbase_bg.qm"_s));
    }

    void theSplashFadesInStaysOutOfTheWayAndClosesItself()
    {
        tarvel::app::SplashTiming timing;
        timing.timeoutMs = 300;
        QPointer<tarvel::app::SplashWindow> splash
            = new tarvel::app::SplashWindow(QPixmap(u":/pictures/splash.png"_s), timing);
        const Qt::WindowFlags flags = splash->windowFlags();
        QVERIFY(flags.testFlag(Qt::FramelessWindowHint));
        QVERIFY(flags.testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(flags.testFlag(Qt::WindowDoesNotAcceptFocus));
        QCOMPARE(splash->size(), QSize(253, 341));
        QVERIFY(splash->accessibleName().contains(u"Начален екран"_s));
        QCOMPARE(splash->frameGeometry().center(), splash->screen()->availableGeometry().center());

        QElapsedTimer clock;
        clock.start();
        splash->showAndFadeIn();
        // showAndFadeIn returns only after the fade, so at least 200 ms have passed and the
        // opacity has reached 1.0 by then.
        QVERIFY(clock.elapsed() >= 200); // the fade-in blocks for about a quarter of a second
        QVERIFY(splash->isVisible());
        QCOMPARE(splash->windowOpacity(), 1.0);

        // It asks the window system never to give it the focus, and a click does nothing.
        QVERIFY(splash->testAttribute(Qt::WA_ShowWithoutActivating));
        QCOMPARE(splash->focusPolicy(), Qt::NoFocus);
        // A click must neither close nor hide it; the QPointer turns null once the splash deletes
        // itself after the 300 ms timeout, which must happen within 3 s.
        QTest::mouseClick(splash, Qt::LeftButton);
        QVERIFY(splash->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(splash.isNull(), 3000);
    }

    void theSplashClosedDuringItsFadeOutEndsCleanly()
    {
        // The program ending closes every window, the fading splash too.
        tarvel::app::SplashTiming timing;
        timing.fadeInSteps = 2;
        timing.timeoutMs = 50;
        timing.fadeOutStepMs = 40; // 13 steps: about half a second
        QPointer<tarvel::app::SplashWindow> splash
            = new tarvel::app::SplashWindow(QPixmap(u":/pictures/splash.png"_s), timing);
        splash->showAndFadeIn();
        // Closing at 150 ms falls after the 50 ms timeout, while the half-second fade-out is still
        // going; the splash must still be deleted within 3 s.
        QTimer::singleShot(150, splash.data(), [&splash] { splash->close(); });
        QTRY_VERIFY_WITH_TIMEOUT(splash.isNull(), 3000);
    }

    void windowsAreMadeInOrderWithTheSplashDuringTheMainWindow()
    {
        // With no catalogue in the folder, creating the windows must raise exactly one message,
        // answered OK.
        tarvel::test::WorkingFolder folder; // no catalogue: the load reports once
        DialogWatcher watcher;
        watcher.answerNext(u"OK"_s);
        tarvel::app::StartOptions options;
        options.splashTiming.fadeInSteps = 2;
        tarvel::app::Windows windows = tarvel::app::createWindows(options);
        QCOMPARE(watcher.seen().size(), 1);
        QVERIFY(watcher.seen().front().text.startsWith(u"Cannot open file "_s));
        QVERIFY(windows.splash && windows.splash->isVisible());
        QVERIFY(windows.Form1 && !windows.Form1->isVisible());
        QVERIFY(windows.AboutForm && windows.Form2);
        QVERIFY(!windows.AboutForm->isVisible() && !windows.Form2->isVisible());
        // Both are owned by the main window, the About window made first.
        const QObjectList owned = windows.Form1->children();
        QVERIFY(owned.indexOf(windows.AboutForm.data()) >= 0);
        QVERIFY(owned.indexOf(windows.AboutForm.data()) < owned.indexOf(windows.Form2.data()));
        // The splash is deleted here by hand, so it does not outlive the test.
        delete windows.splash;
    }
};

QTEST_MAIN(ShellTest)
#include "shell_test.moc"
