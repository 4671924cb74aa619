// tarvel-mu: the effective-length factor on the command line. Everything but the regional
// settings and the place of the program is in runCommand.

#include "command/program_environment.h"

#include <exception>
#include <iostream>
#include <string_view>
#include <vector>

int main(int argc, char *argv[])
{
    std::ios::sync_with_stdio(false);
    const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    const tarvel::command::Environment environment = tarvel::command::programEnvironment(
        argc > 0 ? argv[0] : nullptr, TARVEL_MU_DATA_DIR, TARVEL_MU_VERSION);
    try {
        return tarvel::command::runCommand(arguments, environment, std::cin, std::cout, std::cerr);
    } catch (const std::exception &e) {
        // Only the standard library throws (memory running out, say): a message, never an abort.
        std::cerr << "tarvel-mu: " << e.what() << "\n";
        return tarvel::command::FrameError;
    }
}
