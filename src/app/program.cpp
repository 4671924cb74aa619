/*
 * Runs the program from start to end. The Application object gives Qt only the program's name.
 * setUpApplication then sets the title, icon, font and Qt's Bulgarian translations. createWindows
 * builds the main window and the dialogs it owns before the message loop starts. The splash is
 * built through a callback that the main window's constructor receives, and runProgram deletes any
 * splash still alive on either way out.
 */
#include "app/program.h"

#include "about/about_window.h"
#include "app/application_title.h"
#include "app/qt_translations.h"
#include "app/splash_window.h"
#include "app/stability_check.h"
#include "koef/koef_window.h"
#include "main/main_window.h"
#include "platform/built_in_picture.h"
#include "platform/error_box.h"
#include "platform/fonts.h"

#include <QApplication>
#include <QIcon>
#include <QTranslator>

using namespace Qt::Literals::StringLiterals;

namespace tarvel::app {

namespace {

QIcon applicationIcon()
{
    QIcon icon;
    for (const int size : {16, 32, 48})
        icon.addPixmap(QPixmap::fromImage(platform::builtInPicture(u"icon-%1"_s.arg(size))));
    return icon;
}

// The static array gives a name that stays valid for the whole run when the platform passes no
// argv[0].
char *programName(int argc, char **argv)
{
    static char fallback[] = "tarvel";
    return argc > 0 && argv && argv[0] ? argv[0] : fallback;
}

} // namespace

namespace detail {

ProgramNameOnly::ProgramNameOnly(char *name)
    : qtArgv {name, nullptr}
{ }

} // namespace detail

// ProgramNameOnly is the first base, so qtArgc and qtArgv are filled before QApplication's
// constructor reads them. Qt therefore sees an argument count of 1 and only the name.
Application::Application(int argc, char **argv)
    : ProgramNameOnly(programName(argc, argv))
    , QApplication(qtArgc, qtArgv)
{ }

Windows createWindows(const StartOptions &options)
{
    Windows windows;
    ui::TForm1::AfterLayout splash;
    // With the splash turned off the callback stays empty; otherwise it builds the splash from the
    // built-in picture and starts its fade-in.
    if (options.splash) {
        splash = [&windows, timing = options.splashTiming] {
            windows.splash = new SplashWindow(
                QPixmap::fromImage(platform::builtInPicture(u"splash"_s)), timing);
            windows.splash->showAndFadeIn();
        };
    }
    windows.Form1 = std::make_unique<ui::TForm1>(splash);
    // Both are created hidden, owned by the main window, and shown again, never rebuilt.
    auto *about = new ui::TAboutForm(windows.Form1.get());
    windows.AboutForm = about;
    auto *reference = new ui::TForm2(windows.Form1.get());
    windows.Form2 = reference;
    windows.Form1->setAboutWindow(about);
    windows.Form1->setReferenceWindow(reference);
    windows.stabilityCheck = new StabilityCheck(windows.Form1.get());
    return windows;
}

void setUpApplication()
{
    QApplication::setApplicationName(applicationTitle(QCoreApplication::applicationFilePath()));
    QApplication::setWindowIcon(applicationIcon());
    platform::ensureTahoma();
    QApplication::setFont(platform::tahoma(11));
    // Parenting the translator to the application ties its lifetime to it, and release hands
    // ownership over from the unique_ptr.
    if (std::unique_ptr<QTranslator> translations = loadQtTranslations(qtTranslationFolders())) {
        translations->setParent(QCoreApplication::instance());
        QCoreApplication::installTranslator(translations.release());
    }
}

int runProgram(int argc, char **argv)
{
    Application application(argc, argv);
    setUpApplication();

    Windows windows;
    try {
        windows = createWindows();
        windows.Form1->show();
    } catch (...) {
        platform::ShowException(std::current_exception());
        // Without a message loop the splash would never close itself, so it is deleted here.
        delete windows.splash;
        return 0;
    }
    QApplication::exec();
    // The QPointer is null if the splash already deleted itself, so this delete then does nothing.
    delete windows.splash;
    return 0;
}

} // namespace tarvel::app
