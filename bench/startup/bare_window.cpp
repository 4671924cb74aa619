// The baseline: a bare Qt window of the main window's size, built the same way, ending at its
// first paint.

#include <QApplication>
#include <QDialog>
#include <QEvent>

namespace {

class QuitOnFirstPaint : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            QCoreApplication::quit();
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
