// The baseline: a bare Qt window of the main window's size, built the same way, ending at its
// first paint.

#include <QApplication>
#include <QDialog>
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
    QDialog window;
    window.setFixedSize(701, 743);
    QuitOnFirstPaint quit;
    window.installEventFilter(&quit);
    window.show();
    QApplication::exec();
    return 0;
}
