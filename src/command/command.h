#pragma once

// tarvel-mu from its arguments to its exit status, without touching the process: the caller
// hands in the regional decimal separator, where the installed catalogue lies and the streams.
// Exit status: 0 everything was computed; 1 a frame, or any row of a batch, had an error; 2 the
// command line made no sense.

#include <filesystem>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

namespace tarvel::command {

struct Environment
{
    char16_t decimalSeparator = u'.'; // of the user's regional settings
    std::filesystem::path installedCatalogue; // the catalogue installed with the program
    std::string version; // "2.0.0"
};

enum ExitStatus { Success = 0, FrameError = 1, UsageError = 2 };

int runCommand(std::span<const std::string_view> arguments, const Environment &environment,
               std::istream &in, std::ostream &out, std::ostream &err);

} // namespace tarvel::command
