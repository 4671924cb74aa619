/*
 * Runs tarvel-frame from its argument words to an exit status. runFrameCommand parses the options,
 * answers --help or --version at once, checks a requested steel and its partial factors, reads the
 * frame file up to a size limit, and hands the bytes to solveFrameFile. That function parses the
 * frame and fills each member's J from the catalogue where a section was given. It then solves the
 * frame and builds one ColumnLine per storey and line, with the code's μ and, when asked, both
 * resistances, before writing the plain or JSON report. Command-line problems return UsageError;
 * problems with the file, catalogue, solution or output return FrameError.
 */
#include "frame_command/frame_run.h"

#include "calculation/number_text.h"
#include "command/text_encoding.h"
#include "frame_command/frame_help.h"
#include "frame_command/frame_report.h"
#include "framefile/frame_file.h"
#include "stability/frame_code.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace tarvel::frame_command {

namespace {

using framefile::FrameFile;
using framefile::MemberSource;

// Every error line written to err starts with this prefix.
constexpr std::string_view kPrefix = "tarvel-frame: ";
// A frame of 100 × 100 members written out at length is well under a megabyte; a file past this
// is no frame (or a device without end), and is refused before it is parsed.
constexpr std::size_t kLargestFile = std::size_t {16} << 20;
// The most nearest section names offered when a section is missing from the catalogue.
constexpr std::size_t kSuggestions = 3;

// The command line once parsed. The mode stays Solve unless --help or --version was seen.
struct Options
{
    enum class Mode { Help, Version, Solve } mode = Mode::Solve;
    std::string file;
    bool json = false;
    std::optional<std::string> catalogue;
    // The resistance: a steel asks for it, and the partial factors go with it only.
    std::optional<std::string> steel, gammaM0, gammaM1;
};

// Options is set on success; otherwise error holds the Bulgarian message.
struct ParsedOptions
{
    std::optional<Options> options;
    std::string error;
};

// Where an option that takes a value keeps it ("--steel S235" or "--steel=S235"), or nullptr
// for any other word.
std::optional<std::string> *valueOption(std::string_view word, Options &options)
{
    // The name is the part before '=', so both "--steel=S235" and "--steel" match; a word without
    // '=' is taken whole.
    const std::string_view name = word.substr(0, word.find('='));
    if (name == "--steel")
        return &options.steel;
    if (name == "--gamma-m0")
        return &options.gammaM0;
    if (name == "--gamma-m1")
        return &options.gammaM1;
    return nullptr;
}

// A word is an option if it is longer than one character and starts with '-', until "--" is seen;
// a lone "-" is a file name. Help and version return at once, so later words, even unknown ones,
// are ignored.
ParsedOptions parseOptions(std::span<const std::string_view> arguments)
{
    Options options;
    bool haveFile = false, endOfOptions = false;
    for (std::size_t k = 0; k < arguments.size(); ++k) {
        const std::string_view word = arguments[k];
        if (!endOfOptions && word.size() > 1 && word.front() == '-') {
            if (word == "--") {
                endOfOptions = true;
            } else if (word == "--help" || word == "-h") {
                options.mode = Options::Mode::Help;
                // This returns before the file check, so --help needs no frame file.
                return {options, {}};
            } else if (word == "--version") {
                options.mode = Options::Mode::Version;
                return {options, {}};
            } else if (word == "--json") {
                options.json = true;
            } else if (word == "--catalogue") {
                if (k + 1 == arguments.size())
                    return {std::nullopt, "--catalogue иска име на файл"};
                // The next word is taken as the file name even if it starts with '-'.
                options.catalogue = std::string(arguments[++k]);
            } else if (word.starts_with("--catalogue=")) {
                // 12 is the length of "--catalogue=".
                options.catalogue = std::string(word.substr(12));
            } else if (std::optional<std::string> *value = valueOption(word, options)) {
                const std::size_t equals = word.find('=');
                // "--steel=" with nothing after it stores an empty string, which is checked later
                // with the other values.
                if (equals != std::string_view::npos) {
                    *value = std::string(word.substr(equals + 1));
                } else if (k + 1 == arguments.size()) {
                    return {std::nullopt, std::string(word) + " иска стойност"};
                } else {
                    *value = std::string(arguments[++k]);
                }
            } else {
                return {std::nullopt, "непозната опция '" + std::string(word) + "'"};
            }
            continue;
        }
        // Only one word that is not an option is allowed; a second one is an error.
        if (haveFile)
            return {std::nullopt, "само един файл на рамка; '" + std::string(word) + "' е втори"};
        options.file = std::string(word);
        haveFile = true;
    }
    if (!haveFile)
        return {std::nullopt, "не е даден файл на рамка"};
    // This check runs after every word is read, so a factor without a steel is refused whatever
    // the order of the options.
    if (!options.steel) {
        if (options.gammaM0)
            return {std::nullopt, "--gamma-m0 върви само със --steel"};
        if (options.gammaM1)
            return {std::nullopt, "--gamma-m1 върви само със --steel"};
    }
    return {options, {}};
}

// The resistance asked for, or nothing with the error set: a steel that is not one of the
// grades, a partial factor that is no positive number (read with the separator in use).
std::optional<ResistanceRequest> resistanceRequest(const Options &options,
                                                   char16_t decimalSeparator, std::string &error)
{
    // options.steel must be set; runFrameCommand calls this only then.
    const resistance::SteelParse steel = resistance::parseSteelGrade(*options.steel);
    if (!steel.grade) {
        error = "--steel: " + steel.reason;
        return std::nullopt;
    }
    // A factor that was not given stays at 1.
    ResistanceRequest request {.steel = *steel.grade, .gammaM0 = 1, .gammaM1 = 1};
    // The references let one loop read both optional factors into the request and name the right
    // option in its message.
    const struct
    {
        const std::optional<std::string> &text;
        const char *name;
        double &value;
    } factors[] = {{options.gammaM0, "--gamma-m0", request.gammaM0},
                   {options.gammaM1, "--gamma-m1", request.gammaM1}};
    for (const auto &factor : factors) {
        if (!factor.text)
            continue;
        // The text is read with the regional separator, so with ',' the factor "1,05" is read as
        // 1.05.
        const calculation::NumberReading reading
            = calculation::readNumber(command::toUtf16(*factor.text), decimalSeparator);
        // Anything that is not a number is refused, and so are infinity, NaN, zero and negative
        // values.
        if (reading.status != calculation::NumberReading::Status::Number
            || !std::isfinite(reading.value) || reading.value <= 0) {
            error = std::string(factor.name) + " трябва да е положително число, а не '"
                + *factor.text + "'";
            return std::nullopt;
        }
        factor.value = reading.value;
    }
    return request;
}

// The whole file, or nothing with the message why.
std::optional<std::string> readFile(const std::string &name, std::string &error)
{
    std::error_code ignored;
    // A directory is refused with its own message before any attempt to open it.
    if (std::filesystem::is_directory(name, ignored)) {
        error = "'" + name + "' е папка, а не файл";
        return std::nullopt;
    }
    std::ifstream in(name, std::ios::binary);
    if (!in) {
        // errno still holds the cause of the failed open, and strerror turns it into text.
        error = "'" + name + "' не може да се отвори: " + std::strerror(errno);
        return std::nullopt;
    }
    std::string bytes;
    std::vector<char> chunk(64 * 1024);
    // The file is read in 64 KiB chunks while the size is at most the limit. A file of exactly 16
    // MiB is accepted, and a larger one stops after at most one chunk past the limit.
    while (bytes.size() <= kLargestFile
           && in.read(chunk.data(), std::streamsize(chunk.size())).gcount() > 0)
        bytes.append(chunk.data(), std::size_t(in.gcount()));
    if (bytes.size() > kLargestFile) {
        // The message gives the limit in MB: 16 << 20 shifted back by 20 is 16.
        error = "'" + name + "' е по-голям от " + std::to_string(kLargestFile >> 20)
            + " MB: това не е файл на рамка";
        return std::nullopt;
    }
    // bad() separates a read error from the ordinary end of file, which only sets eof and fail.
    if (in.bad()) {
        error = "'" + name + "' не може да се прочете";
        return std::nullopt;
    }
    return bytes;
}

// Why the catalogue cannot be had, in Bulgarian where the reason is known here; the reader's
// own message about a damaged workbook is added as it is.
std::string catalogueProblem(const std::string &fileName, const std::string &readerMessage)
{
    // An empty name means that no catalogue was found, neither here nor installed.
    if (fileName.empty())
        return "няма каталог: в текущата папка няма database.xls, няма и инсталиран; посочете го "
               "с --catalogue FILE";
    std::error_code ignored;
    if (!std::filesystem::exists(fileName, ignored))
        return "каталогът '" + fileName + "' не съществува";
    return "каталогът '" + fileName + "' не може да се прочете: " + readerMessage;
}

// The catalogue's J of every member given by section. False with the message, naming the member,
// when the catalogue cannot be had or does not hold the section.
bool lookUpSections(FrameFile &frame, command::CatalogueSource &source, std::string &error)
{
    // A member without a section keeps its J from the file. The catalogue is asked for only when a
    // section needs it, so a frame given wholly by J needs no catalogue.
    const auto lookUp = [&](const MemberSource &member, double &j) {
        if (!member.section)
            return true;
        std::string why;
        const command::Catalogue *catalogue = source.get(why);
        if (!catalogue) {
            error = member.path + ".section: " + catalogueProblem(source.fileName(), why);
            return false;
        }
        // A member on framefile's Y axis is looked up on the catalogue's Y; every other member on
        // X.
        const std::optional<std::string> text = catalogue->jText(
            *member.section,
            member.axis == framefile::Axis::Y ? command::Axis::Y : command::Axis::X);
        if (!text) {
            error = member.path + ".section: сечението „" + *member.section
                + "“ го няма в каталога " + source.fileName();
            // Up to three nearest names are appended, giving " (най-близки: A, B, C)".
            const std::vector<std::string> nearest
                = catalogue->nearest(*member.section, kSuggestions);
            for (std::size_t k = 0; k < nearest.size(); ++k)
                error += (k == 0 ? " (най-близки: " : ", ") + nearest[k];
            if (!nearest.empty())
                error += ")";
            return false;
        }
        // The catalogue was read with a point for its decimals.
        const char *end = text->data() + text->size();
        // The whole text must parse as a point-decimal number. "!(j > 0)" also rejects NaN, and
        // isfinite rejects infinity.
        const auto [stop, status] = std::from_chars(text->data(), end, j);
        if (status != std::errc() || stop != end || !(j > 0) || !std::isfinite(j)) {
            error = member.path + ".section: каталогът дава за „" + *member.section + "“ J = „"
                + *text + "“, а това не е положително число";
            return false;
        }
        return true;
    };
    // frame.columns and frame.beams run in step with the model's storeys. The first member that
    // fails stops the look-up, and its message is the one reported.
    for (std::size_t s = 0; s < frame.model.storeys.size(); ++s) {
        stability::FrameStorey &storey = frame.model.storeys[s];
        for (std::size_t l = 0; l < storey.columns.size(); ++l)
            if (!lookUp(frame.columns[s][l], storey.columns[l].j))
                return false;
        for (std::size_t b = 0; b < storey.beams.size(); ++b)
            if (!lookUp(frame.beams[s][b], storey.beams[b].j))
                return false;
    }
    return true;
}

// A column's resistance with both μ: Lc and the out-of-plane length are the storey's height,
// N_Ed the column's N when it has one, the in-plane axis the one its section was given on.
ColumnResistanceLine columnResistance(const ResistanceRequest &request, const MemberSource &member,
                                      double height, double n, const stability::CodeMu &code,
                                      const stability::FrameColumnResult &exact)
{
    // The section is copied before the check, so a column given by J yields a line with no
    // section, which the reports list separately.
    ColumnResistanceLine line;
    line.section = member.section;
    if (!member.section)
        return line;
    resistance::ColumnInput input;
    input.designation = *member.section;
    input.steel = request.steel;
    input.columnLength = height;
    // A section given on its X axis buckles in-plane about resistance Y; any other about Z.
    input.inPlaneAxis
        = member.axis == framefile::Axis::X ? resistance::Axis::Y : resistance::Axis::Z;
    // N is passed as the axial force only when it is positive; otherwise no utilisation is
    // computed and the report shows a dash.
    if (n > 0)
        input.axialForce = n;
    input.gammaM0 = request.gammaM0;
    input.gammaM1 = request.gammaM1;
    // With no code μ, the code's result carries this reason as its error, so the reports name it.
    if (code.defined) {
        line.code = resistance::columnResistance(input, code.mu);
    } else {
        line.code.error = resistance::ResistanceError::InvalidFactor;
        line.code.reason = "μ по нормата не е определено";
    }
    // exact stays empty when the exact μ is undefined, and the reports show dashes for it.
    if (exact.defined)
        line.exact = resistance::columnResistance(input, exact.mu);
    return line;
}

} // namespace

// The order is fixed: parse the frame, fill J from the catalogue, then solve, because the solver
// uses the J values. Nothing is written to out unless every step succeeds.
int solveFrameFile(std::string_view bytes, bool json, command::CatalogueSource &catalogue,
                   char16_t decimalSeparator, std::ostream &out, std::ostream &err,
                   const std::optional<ResistanceRequest> &resistance)
{
    framefile::ReadFrame read = framefile::readFrame(bytes);
    if (!read.frame) {
        err << kPrefix << read.error << "\n";
        return command::FrameError;
    }
    FrameFile &frame = *read.frame;
    std::string error;
    if (!lookUpSections(frame, catalogue, error)) {
        err << kPrefix << error << "\n";
        return command::FrameError;
    }
    const stability::FrameOutcome outcome = stability::solveFrame(frame.model);
    if (!outcome.solution) {
        // placeOf gives the problem's place in the file; an empty place adds no prefix.
        const std::string place = framefile::placeOf(outcome.problem, frame);
        err << kPrefix << (place.empty() ? "" : place + ": ") << outcome.problem.message << "\n";
        return command::FrameError;
    }
    const stability::FrameSolution &solution = *outcome.solution;
    FrameReport report {.loadFactor = solution.loadFactor,
                        .sway = solution.sway,
                        .columns = {},
                        .resistance = resistance};
    // Columns are added storey by storey and, within each storey, line by line, the order that
    // FrameReport states.
    for (std::size_t s = 0; s < frame.model.storeys.size(); ++s)
        for (std::size_t l = 0; l < frame.model.lines(); ++l) {
            const stability::CodeMu code = stability::frameCodeMu(frame.model, s, l);
            report.columns.push_back(
                {.storey = s,
                 .line = l,
                 .n = frame.model.storeys[s].columns[l].n,
                 .exact = solution.columns[s][l],
                 .muCode = code.defined ? std::optional(code.mu) : std::nullopt,
                 .codeOutOfRange = code.warnings != 0,
                 .resistance = {}});
            if (resistance) {
                report.columns.back().resistance = columnResistance(
                    *resistance, frame.columns[s][l], frame.model.storeys[s].height,
                    frame.model.storeys[s].columns[l].n, code, solution.columns[s][l]);
            }
        }
    out << (json ? jsonFrameReport(report) : plainFrameReport(report, decimalSeparator));
    return command::Success;
}

int runFrameCommand(std::span<const std::string_view> arguments,
                    const command::Environment &environment, std::ostream &out, std::ostream &err)
{
    const ParsedOptions parsed = parseOptions(arguments);
    if (!parsed.options) {
        // Usage errors point to --help.
        err << kPrefix << parsed.error << "\nВижте 'tarvel-frame --help'.\n";
        return command::UsageError;
    }
    const Options &options = *parsed.options;
    switch (options.mode) {
    case Options::Mode::Help:
        out << kFrameHelpText;
        return command::Success;
    case Options::Mode::Version:
        out << "tarvel-frame " << environment.version << "\n";
        return command::Success;
    case Options::Mode::Solve:
        break;
    }
    std::string error;
    std::optional<ResistanceRequest> resistance;
    // The steel and factors are checked before the file is read, so a bad value is a usage error
    // even when the file is missing.
    if (options.steel) {
        resistance = resistanceRequest(options, environment.decimalSeparator, error);
        if (!resistance) {
            err << kPrefix << error << "\nВижте 'tarvel-frame --help'.\n";
            return command::UsageError;
        }
    }
    const std::optional<std::string> bytes = readFile(options.file, error);
    if (!bytes) {
        err << kPrefix << error << "\n";
        return command::FrameError;
    }
    // The catalogue's texts with a point, which the look-up reads back as numbers.
    command::CatalogueSource catalogue(options.catalogue, environment.installedCatalogue, u'.');
    // Catalogue and resistance failures inside the solve are reported as FrameError, not as usage
    // errors.
    int status = solveFrameFile(*bytes, options.json, catalogue, environment.decimalSeparator, out,
                                err, resistance);
    // A result that never arrived (a full disk, a closed pipe) is no success.
    if (!out.flush()) {
        err << kPrefix << "изходът не може да се запише\n";
        status = command::FrameError;
    }
    return status;
}

} // namespace tarvel::frame_command
