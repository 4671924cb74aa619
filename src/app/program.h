#pragma once

// The program's windows, created once at start-up in a fixed order and owned until it ends.

#include "app/splash_window.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>

#include <memory>

namespace tarvel::ui {
class TForm1;
}

namespace tarvel::app {

class SplashWindow;
class StabilityCheck;

namespace detail {

// The arguments that Qt is given: the program's name alone.
struct ProgramNameOnly
{
    explicit ProgramNameOnly(char *programName);
    int qtArgc = 1;
    char *qtArgv[2];
};

} // namespace detail

// The application object. Qt acts on the options it finds among its arguments (-style,
// -reverse, -platform …); the program reads no command line, so Qt is given the program's name
// and nothing else. The environment (QT_QPA_PLATFORM and the like) still applies.
class Application : private detail::ProgramNameOnly, public QApplication
{
public:
    Application(int argc, char **argv);
};

struct Windows
{
    std::unique_ptr<ui::TForm1> Form1;
    // The secondary windows are owned by Form1 and go with it.
    QPointer<QDialog> AboutForm;
    QPointer<QDialog> Form2;
    // The stability check beside the result, owned by Form1.
    StabilityCheck *stabilityCheck = nullptr;
    // Closes and deletes itself a second after its fade-in, when a message loop runs.
    QPointer<SplashWindow> splash;
};

struct StartOptions
{
    bool splash = true; // the splash window during the main window's creation
    SplashTiming splashTiming = {};
};

// Creates the windows in order: Form1 (the splash comes up while it is built, then its
// FormCreate runs), AboutForm, Form2; then binds the stability check to Form1. Errors are left
// to the caller.
Windows createWindows(const StartOptions &options = {});

// The application's title from the executable's name, its icon, the window font and Qt's
// Bulgarian translations.
void setUpApplication();

// The whole run: set-up, windows, message loop. Always returns 0; an error during start-up is
// shown in the standard error box and ends the program.
int runProgram(int argc, char **argv);

} // namespace tarvel::app
