// tarvel-frame: the exact buckling of a whole frame on the command line. Everything but the
// regional settings and the place of the program is in runFrameCommand.

#include "frame_command/frame_run.h"

#include <QLocale>

#include <exception>
#include <filesystem>
#include <iostream>
#include <string_view>
#include <vector>

namespace {

char16_t regionalDecimalSeparator()
{
    const QString point = QLocale::system().decimalPoint();
    return point.isEmpty() ? u'.' : point.front().unicode();
}

// The program's own file, from the system where it says so, else from how it was called.
std::filesystem::path programFile(const char *argument0)
{
    std::error_code error;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error)
        return self;
    return std::filesystem::absolute(argument0 ? argument0 : "", error);
}

} // namespace

int main(int argc, char *argv[])
{
    std::ios::sync_with_stdio(false);
    const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    tarvel::command::Environment environment;
    environment.decimalSeparator = regionalDecimalSeparator();
    environment.installedCatalogue = programFile(argc > 0 ? argv[0] : nullptr).parent_path()
        / TARVEL_FRAME_DATA_DIR / "database.xls";
    environment.installedCatalogue = environment.installedCatalogue.lexically_normal();
    environment.version = TARVEL_FRAME_VERSION;
    try {
        return tarvel::frame_command::runFrameCommand(arguments, environment, std::cout, std::cerr);
    } catch (const std::exception &e) {
        // Only the standard library and Qt's allocations throw (memory running out, say): a
        // message, never an abort.
        std::cerr << "tarvel-frame: " << e.what() << "\n";
        return tarvel::command::FrameError;
    }
}
