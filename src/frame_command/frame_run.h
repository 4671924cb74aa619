#pragma once

// tarvel-frame from its arguments to its exit status, without touching the process: the caller
// hands in the regional decimal separator, where the installed catalogue lies and the streams.
//   tarvel-frame FRAME.json [--json] [--catalogue FILE] [--steel GRADE [--gamma-m0 X]
//                [--gamma-m1 X]]
//   tarvel-frame --help | --version
// Exit status: 0 computed; 1 the frame could not be read or solved (the message names the place
// in the file); 2 the command line made no sense.

#include "command/catalogue.h"
#include "command/command.h"
#include "frame_command/frame_report.h"

#include <iosfwd>
#include <optional>
#include <span>
#include <string_view>

namespace tarvel::frame_command {

int runFrameCommand(std::span<const std::string_view> arguments,
                    const command::Environment &environment, std::ostream &out, std::ostream &err);

// The frame file's bytes to the report: what the command does once the file is read. Returns
// the exit status and writes the report or the message. With a resistance request, each
// column's buckling resistance follows.
int solveFrameFile(std::string_view bytes, bool json, command::CatalogueSource &catalogue,
                   char16_t decimalSeparator, std::ostream &out, std::ostream &err,
                   const std::optional<ResistanceRequest> &resistance = std::nullopt);

} // namespace tarvel::frame_command
