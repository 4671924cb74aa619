// The program's own start-up, ending at the main window's first paint: the same set-up, the
// same windows, the splash and the catalogue loads, with only the fade-in left out (its quarter
// of a second is a fixed wait, not work). Timed from outside by run.sh.
//
// With --splash it ends instead at the splash window's first paint, the first step of its
// fade-in, which comes while the main window is being built.

#include "app/program.h"
#include "main/main_window.h"

#include "quit_on_first_paint.h"

#include <QApplication>

#include <cstdlib>
#include <cstring>

namespace {

// Prints the moment of the splash's first paint and ends the process there: the main window
// is still being built, so there is no event loop to leave.
class EndOnSplashPaint : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint
            && watched->objectName() == QLatin1String("AdvSmoothSplashScreen1")) {
            printFirstPaintMoment();
            std::_Exit(0);
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const bool untilSplash = argc > 1 && std::strcmp(argv[1], "--splash") == 0;
    EndOnSplashPaint endOnSplash;
    if (untilSplash)
        application.installEventFilter(&endOnSplash);
    tarvel::app::setUpApplication();
    tarvel::app::StartOptions options;
    if (!untilSplash)
        options.splashTiming.fadeInSteps = 0;
    tarvel::app::Windows windows = tarvel::app::createWindows(options);
    QuitOnFirstPaint quit;
    windows.Form1->installEventFilter(&quit);
    windows.Form1->show();
    QApplication::exec();
    delete windows.splash;
    return 0;
}
