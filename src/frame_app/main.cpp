// tarvel-frame: the exact buckling of a whole frame on the command line, or with --window the
// frame window. The command's everything but the regional settings and the place of the program
// is in runFrameCommand; the window's in FrameWindow.
//   tarvel-frame --window [FRAME.json]

#include "app/program.h"
#include "command/program_environment.h"
#include "frame_command/frame_run.h"
#include "framewindow/frame_window.h"

#include <QFileInfo>

#include <exception>
#include <filesystem>
#include <iostream>
#include <string_view>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

// The window, with the catalogue the command would take: database.xls in the current folder,
// else the installed one.
int runWindow(int argc, char **argv, const std::vector<std::string_view> &arguments,
              const std::filesystem::path &installedCatalogue)
{
    if (arguments.size() > 2) {
        std::cerr << "tarvel-frame: --window приема най-много един файл на рамка\n"
                     "Вижте 'tarvel-frame --help'.\n";
        return tarvel::command::UsageError;
    }
    tarvel::app::Application application(argc, argv);
    tarvel::app::setUpApplication();
    const QString catalogue = QFileInfo::exists(u"database.xls"_s)
        ? u"database.xls"_s
        : QString::fromStdString(installedCatalogue.string());
    tarvel::framewindow::FrameWindow window(tarvel::framewindow::SectionCatalogue(catalogue),
                                            u"Tarvel, tarvel-frame "_s
                                                + QString::fromUtf8(TARVEL_FRAME_VERSION));
    window.show();
    if (arguments.size() == 2)
        window.openFile(
            QString::fromLocal8Bit(arguments[1].data(), qsizetype(arguments[1].size())));
    return application.exec();
}

} // namespace

int main(int argc, char *argv[])
{
    std::ios::sync_with_stdio(false);
    const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    const tarvel::command::Environment environment = tarvel::command::programEnvironment(
        argc > 0 ? argv[0] : nullptr, TARVEL_FRAME_DATA_DIR, TARVEL_FRAME_VERSION);
    try {
        if (!arguments.empty() && arguments.front() == "--window")
            return runWindow(argc, argv, arguments, environment.installedCatalogue);
        return tarvel::frame_command::runFrameCommand(arguments, environment, std::cout, std::cerr);
    } catch (const std::exception &e) {
        // Only the standard library and Qt's allocations throw (memory running out, say): a
        // message, never an abort.
        std::cerr << "tarvel-frame: " << e.what() << "\n";
        return tarvel::command::FrameError;
    }
}
