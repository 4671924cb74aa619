// Renders the frame window to PNG, for looking at it and for the README, or its calculation
// sheet when the output ends in .pdf:
//   tarvel_frame_screenshot OUTPUT.png|OUTPUT.pdf DATA_FOLDER [FRAME.json] [--screen]
// The window is built as tarvel-frame --window builds it, with the catalogue of DATA_FOLDER,
// opens the frame file when one is given, and is grabbed once shown; with --screen the whole
// screen is grabbed instead, a window manager's frame included (run it on an X display then).
// The window remembers in a settings folder of its own run, with an example head for the sheet,
// so that the pictures do not depend on what the user last typed.

#include "app/program.h"
#include "framewindow/frame_sheet.h"
#include "framewindow/frame_window.h"
#include "platform/sheet_head.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

using namespace Qt::Literals::StringLiterals;

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fputs(
            "usage: tarvel_frame_screenshot OUTPUT.png DATA_FOLDER [FRAME.json] [--screen]\n",
            stderr);
        return 2;
    }
    const QString output = QString::fromLocal8Bit(argv[1]);
    const QString data = QString::fromLocal8Bit(argv[2]);
    QString frame;
    bool screen = false;
    for (int k = 3; k < argc; ++k) {
        const QString word = QString::fromLocal8Bit(argv[k]);
        if (word == u"--screen"_s)
            screen = true;
        else
            frame = QFileInfo(word).absoluteFilePath();
    }
    tarvel::app::Application application(argc, argv);
    tarvel::app::setUpApplication();
    const QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    tarvel::platform::storeSheetHead({.project = u"Склад, гр. Враца"_s,
                                      .element = u"Рамка по ос 3"_s,
                                      .engineer = u"инж. Петрова"_s});
    tarvel::framewindow::FrameWindow window(
        tarvel::framewindow::SectionCatalogue(QDir(data).filePath(u"database.xls"_s)),
        u"Tarvel, tarvel-frame"_s);
    window.show();
    if (!frame.isEmpty() && !window.openFile(frame))
        return 1;
    if (output.endsWith(u".pdf"_s)) {
        if (!window.results())
            return 1;
        const tarvel::framewindow::FrameSheet sheet {.results = *window.results(),
                                                     .program = u"Tarvel, tarvel-frame"_s,
                                                     .fileName = QFileInfo(frame).fileName(),
                                                     .date = QDateTime::currentDateTime(),
                                                     .head = tarvel::platform::loadSheetHead(),
                                                     .separator = u','};
        return tarvel::framewindow::saveFrameSheet(output, sheet).isEmpty() ? 0 : 1;
    }
    int status = 0;
    QTimer::singleShot(1500, &window, [&] {
        const QPixmap picture = screen ? window.screen()->grabWindow(0) : window.grab();
        status = picture.save(output) ? 0 : 1;
        application.quit();
    });
    application.exec();
    return status;
}
