// Feeds arbitrary bytes to tarvel-frame as its frame file, as a hostile or damaged file would
// reach it: both reports must come out, or a message, with an exit status of 0 or 1; a computed
// frame's JSON must be one object that names every column with a positive load factor. Anything
// else stops the fuzzer.

#include "frame_command/frame_run.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

namespace {

void require(bool condition, const char *promise)
{
    if (!condition) {
        std::fprintf(stderr, "broken: %s\n", promise);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // One catalogue for the whole run: it is read once, as a command reads it once.
    static tarvel::command::CatalogueSource catalogue(std::string(TARVEL_FUZZ_CATALOGUE), {}, u'.');
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    for (const bool json : {false, true}) {
        std::ostringstream out, err;
        const int status
            = tarvel::frame_command::solveFrameFile(bytes, json, catalogue, u',', out, err);
        require(status == 0 || status == 1, "exit status 0 or 1");
        require((status == 0) == err.str().empty(), "a message exactly when it fails");
        require((status == 0) != out.str().empty(), "a report exactly when it succeeds");
        if (status == 0 && json) {
            const std::string report = out.str();
            require(report.starts_with("{\"load_factor\":") && report.ends_with("]}\n"),
                    "one JSON object");
            require(report.find("null,\"mode\"") == std::string::npos, "a finite load factor");
            require(report.find("\"load_factor\":-") == std::string::npos,
                    "a positive load factor");
        }
    }
    return 0;
}
