// The baseline: a bare Qt window of the main window's size, built the same way, ending at its
// first paint.

#include "quit_on_first_paint.h"

#include <QApplication>
#include <QDialog>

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
