// The program's own start-up, ending at the main window's first paint: the same set-up, the
// same windows, the splash and the catalogue loads, with only the fade-in left out (its quarter
// of a second is a fixed wait, not work). Timed from outside by run.sh.

#include "app/program.h"
#include "main/main_window.h"

#include "quit_on_first_paint.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    tarvel::app::setUpApplication();
    tarvel::app::StartOptions options;
    options.splashTiming.fadeInSteps = 0;
    tarvel::app::Windows windows = tarvel::app::createWindows(options);
    QuitOnFirstPaint quit;
    windows.Form1->installEventFilter(&quit);
    windows.Form1->show();
    QApplication::exec();
    delete windows.splash;
    return 0;
}
