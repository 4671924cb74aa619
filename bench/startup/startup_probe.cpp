// The program's own start-up, ending at the main window's first paint: the same set-up, the
// same windows, the splash and the catalogue loads, with only the fade-in left out (its quarter
// of a second is a fixed wait, not work). Timed from outside by run.sh.

#include "app/program.h"
#include "main/main_window.h"

#include <QApplication>
#include <QEvent>

#include <chrono>
#include <cstdio>

namespace {

class QuitOnFirstPaint : public QObject
{
    bool m_seen = false;

public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            // The moment of the first paint, for the timing script to set against the launch.
            const auto now = std::chrono::system_clock::now().time_since_epoch();
            std::printf("%lld\n",
                        static_cast<long long>(
                            std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
            std::fflush(stdout);
            QCoreApplication::quit();
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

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
