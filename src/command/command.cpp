/*
 * Turns the arguments into an exit status. Help and version print and return at once. A single
 * frame or a CSV batch shares one catalogue that is read on first use, and one decimal separator,
 * taken from the option or else from the environment. runFrame reports one frame in plain or JSON
 * form, and runCsv opens the batch input and hands it to runBatch. The output is flushed last, so
 * a failed write still turns the status into FrameError.
 */
#include "command/command.h"

#include "command/batch.h"
#include "command/frame_check.h"
#include "command/help_text.h"
#include "command/options.h"
#include "command/report.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <istream>
#include <ostream>

namespace tarvel::command {

namespace {

int runFrame(const Options &options, CatalogueSource &catalogue, char16_t decimalSeparator,
             std::ostream &out, std::ostream &err)
{
    const FrameResult result = checkFrame(options.frame, catalogue, decimalSeparator, true);
    if (result.status == FrameResult::Status::Failed) {
        err << "tarvel-mu: " << result.message << "\n";
        return FrameError;
    }
    // The report is written before any message about the exact value or the resistance, so the μ
    // that was had reaches the output while the status still signals the error.
    out << (options.json ? jsonReport(options.frame, result)
                         : plainReport(options.frame, result, decimalSeparator));
    int status = Success;
    if (result.status == FrameResult::Status::ExactUndefined) {
        err << "tarvel-mu: " << result.message << "\n";
        status = FrameError;
    }
    // A resistance asked for and not had is an error as well, after the μ that was had.
    if (result.resistance && !result.resistance->complete()) {
        err << "tarvel-mu: " << result.resistance->reason() << "\n";
        status = FrameError;
    }
    return status;
}

int runCsv(const Options &options, CatalogueSource &catalogue, char16_t decimalSeparator,
           std::istream &in, std::ostream &out, std::ostream &err)
{
    std::ifstream file;
    std::streambuf *input = in.rdbuf();
    // "-" means the batch is read from the given input stream instead of a file.
    if (options.csvFile != "-") {
        std::error_code ignored;
        // A folder is refused with its own message before any attempt to open it.
        if (std::filesystem::is_directory(options.csvFile, ignored)) {
            err << "tarvel-mu: cannot open '" << options.csvFile << "': it is a folder\n";
            return FrameError;
        }
        file.open(options.csvFile, std::ios::binary);
        if (!file) {
            err << "tarvel-mu: cannot open '" << options.csvFile << "': " << std::strerror(errno)
                << "\n";
            return FrameError;
        }
        input = file.rdbuf();
    }
    const BatchSummary summary = runBatch(*input, out, err, catalogue, decimalSeparator);
    // runBatch has already written the reason for an unreadable input to err, so only the status
    // is returned here.
    if (!summary.readable)
        return FrameError;
    // Rows with an error were still written to the output with their message; this only counts
    // them and sets the status.
    if (summary.failed > 0) {
        err << "tarvel-mu: " << summary.failed << " of " << summary.rows << " rows have an error\n";
        return FrameError;
    }
    return Success;
}

} // namespace

int runCommand(std::span<const std::string_view> arguments, const Environment &environment,
               std::istream &in, std::ostream &out, std::ostream &err)
{
    const ParsedOptions parsed = parseOptions(arguments);
    if (!parsed.options) {
        err << "tarvel-mu: " << parsed.error << "\nRun 'tarvel-mu --help'.\n";
        return UsageError;
    }
    const Options &options = *parsed.options;
    switch (options.mode) {
    case Options::Mode::Help:
        out << kHelpText;
        return Success;
    case Options::Mode::Version:
        out << "tarvel-mu " << environment.version << "\n";
        return Success;
    case Options::Mode::Frame:
    case Options::Mode::Batch:
        break;
    }
    // The catalogue is given the same separator as the reports, so its J texts match what is
    // printed.
    const char16_t decimalSeparator
        = options.decimalSeparator.value_or(environment.decimalSeparator);
    CatalogueSource catalogue(options.catalogue, environment.installedCatalogue, decimalSeparator);
    int status = options.mode == Options::Mode::Frame
        ? runFrame(options, catalogue, decimalSeparator, out, err)
        : runCsv(options, catalogue, decimalSeparator, in, out, err);
    // A result that never arrived (a full disk, a closed pipe) is no success.
    if (!out.flush()) {
        err << "tarvel-mu: the output could not be written\n";
        status = FrameError;
    }
    return status;
}

} // namespace tarvel::command
