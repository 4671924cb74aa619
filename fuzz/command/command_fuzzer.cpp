// Feeds arbitrary bytes to tarvel-mu as a hostile user or file would: the first byte chooses
// between a command line (the rest split at NUL bytes into arguments) and a CSV batch (the rest
// as the file). Either must end in an exit status of 0, 1 or 2; a batch's output must read back
// as CSV whose every row is as wide as its header. Anything else stops the fuzzer.

#include "command/batch.h"
#include "command/command.h"
#include "command/csv.h"
#include "command/resistance_report.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

void require(bool condition, const char *promise)
{
    if (!condition) {
        std::fprintf(stderr, "broken: %s\n", promise);
        std::abort();
    }
}

const std::string kCatalogue = TARVEL_FUZZ_CATALOGUE;

void commandLine(std::string_view bytes)
{
    std::vector<std::string_view> arguments;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\0');
        arguments.push_back(bytes.substr(0, end));
        bytes = end == std::string_view::npos ? std::string_view() : bytes.substr(end + 1);
    }
    // No paths: --csv /dev/urandom would be a batch without end, rightly, and no finding.
    for (const std::string_view argument : arguments) {
        if (argument.find('/') != std::string_view::npos)
            return;
    }
    // Lookups go to the committed catalogue, never to a file the fuzzer names on its own: it
    // is given first, and a second --catalogue is a usage error.
    arguments.insert(arguments.begin(), {"--catalogue", kCatalogue});
    tarvel::command::Environment environment;
    environment.version = "0";
    std::istringstream in;
    std::ostringstream out, err;
    const int status = tarvel::command::runCommand(arguments, environment, in, out, err);
    require(status >= 0 && status <= 2, "exit status 0, 1 or 2");
    require(status == 0 || !err.str().empty(), "a failure says why");
}

void batch(std::string_view bytes, char16_t decimalSeparator)
{
    // One catalogue for the whole run, as a batch reads it once.
    static tarvel::command::CatalogueSource catalogue(kCatalogue, {}, u'.');
    std::stringbuf in {std::string(bytes)};
    std::ostringstream out, err;
    const tarvel::command::BatchSummary summary
        = tarvel::command::runBatch(in, out, err, catalogue, decimalSeparator);
    require(summary.failed <= summary.rows, "no more failed rows than rows");

    std::stringbuf back(out.str());
    tarvel::command::CsvReader reader(back);
    std::vector<std::string> header, fields;
    if (reader.next(header) != tarvel::command::CsvReader::Status::Record)
        return;
    // The model's columns end the header, or the resistance's after them when there is a steel
    // column.
    const std::size_t resistance
        = header.back() == "resistance_error" ? tarvel::command::kResistanceColumns.size() : 0;
    require(header.size() >= 14 + resistance && header[header.size() - 9 - resistance] == "error"
                && header[header.size() - 1 - resistance] == "l_ef_exact",
            "the added columns end the header");
    tarvel::command::CsvReader::Status status;
    while ((status = reader.next(fields)) == tarvel::command::CsvReader::Status::Record)
        require(fields.size() == header.size(), "every row as wide as the header");
    require(status == tarvel::command::CsvReader::Status::End, "the output reads back");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::string_view bytes(reinterpret_cast<const char *>(data) + 1, size - 1);
    switch (data[0] % 3) {
    case 0:
        commandLine(bytes);
        break;
    case 1:
        batch(bytes, u'.');
        break;
    default:
        batch(bytes, u',');
        break;
    }
    return 0;
}
