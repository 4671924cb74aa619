// Renders the reference and About windows' faces to PNG files, to look at them:
//   render_secondary_windows <folder>   writes <folder>/secondary-reference.png and
//                                      <folder>/secondary-about.png

#include "about/about_window.h"
#include "koef/koef_window.h"
#include "platform/fonts.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QPixmap>
#include <QTextStream>

using namespace Qt::Literals::StringLiterals;

// Needs exactly one argument, the output folder; returns 2 on wrong usage, 1 if a file cannot be
// written, and 0 after both files are written and their paths printed.
int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 2) {
        QTextStream(stderr) << "usage: render_secondary_windows <folder>\n";
        return 2;
    }
    // The font is set on the application before any window is made, so both windows start in
    // Tahoma 11.
    tarvel::platform::ensureTahoma();
    QApplication::setFont(tarvel::platform::tahoma(11));

    // The parent dialog is never shown; it only owns both windows, as a main window would.
    QDialog mainWindow;
    tarvel::ui::TForm2 reference(&mainWindow);
    tarvel::ui::TAboutForm about(&mainWindow);
    const QDir folder(arguments.at(1));
    const struct
    {
        QWidget *window;
        QString file;
    } faces[] = {{&reference, u"secondary-reference.png"_s}, {&about, u"secondary-about.png"_s}};
    for (const auto &face : faces) {
        // Showing and then processing events first lets each window load its pictures and lay out
        // before the grab; hiding it afterwards keeps one window up at a time.
        face.window->show();
        QApplication::processEvents();
        const QString path = folder.filePath(face.file);
        if (!face.window->grab().save(path)) {
            QTextStream(stderr) << "cannot write " << path << '\n';
            return 1;
        }
        QTextStream(stdout) << path << '\n';
        face.window->hide();
    }
    return 0;
}
