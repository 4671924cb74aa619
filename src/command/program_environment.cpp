#include "command/program_environment.h"

#include <QLocale>
#include <QString>

#include <filesystem>
#include <system_error>

namespace tarvel::command {

namespace {

char16_t regionalDecimalSeparator()
{
    const QString point = QLocale::system().decimalPoint();
    return point.isEmpty() ? u'.' : point.front().unicode();
}

// The program's own file, from the system where it says so (Linux), else from how it was called.
std::filesystem::path programFile(const char *argument0)
{
    std::error_code error;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error)
        return self;
    return std::filesystem::absolute(argument0 ? argument0 : "", error);
}

} // namespace

Environment programEnvironment(const char *argument0, const char *dataDir, const char *version)
{
    Environment environment;
    environment.decimalSeparator = regionalDecimalSeparator();
    environment.installedCatalogue
        = (programFile(argument0).parent_path() / dataDir / "database.xls").lexically_normal();
    environment.version = version;
    return environment;
}

} // namespace tarvel::command
