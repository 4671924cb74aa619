#pragma once

// The command line of tarvel-mu, turned into what to do. Every problem with the words
// themselves (an unknown option, a missing member, a value that is no choice) is a usage error
// here; the numbers and designations are left as texts for the calculation and the catalogue
// to judge, the way the window judges its fields.

#include "command/frame_input.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tarvel::command {

struct Options
{
    enum class Mode { Help, Version, Frame, Batch };
    Mode mode = Mode::Help;

    FrameInput frame; // Mode::Frame
    bool json = false; // Mode::Frame: one JSON object instead of labelled lines
    std::string csvFile; // Mode::Batch: the file, or "-" for standard input

    std::optional<std::string> catalogue; // --catalogue
    std::optional<char16_t> decimalSeparator; // --decimal-separator
};

struct ParsedOptions
{
    std::optional<Options> options; // set when the command line made sense
    std::string error; // else the one-line reason
};

// Reads the arguments after the program's name. An option's value is always the next argument,
// whatever it looks like (so "--j2 -1000" works); "--option=value" works too.
ParsedOptions parseOptions(std::span<const std::string_view> arguments);

} // namespace tarvel::command
