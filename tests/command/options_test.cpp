// The command line: what each form of it asks for, and a one-line reason for each that makes no
// sense.

#include "command/options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvel::command {
namespace {

// Takes the vector by value, so a test can pass a braced list of literals straight to
// parseOptions.
ParsedOptions parse(std::vector<std::string_view> arguments)
{
    return parseOptions(arguments);
}

// Only the four options every frame needs are given. Everything else must come out at its default:
// Frame mode, no JSON, a hinged base, a roller far end, no left beam and no decimal separator
// chosen.
TEST(Options, OneBeamFrameWithDefaults)
{
    const ParsedOptions parsed
        = parse({"--jc", "1000", "--lc", "600", "--j2", "-1000", "--lr2", "400"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    const Options &options = *parsed.options;
    EXPECT_EQ(options.mode, Options::Mode::Frame);
    EXPECT_FALSE(options.json);
    EXPECT_EQ(options.frame.base, stability::Support::Hinged);
    EXPECT_EQ(options.frame.farEnd, stability::FarEnd::Roller);
    EXPECT_EQ(options.frame.column.j, "1000");
    EXPECT_EQ(options.frame.column.length, "600");
    // A value directly after an option that needs one is taken whole, even when it starts with
    // '-'. Numbers are kept as text here, so its sign is not judged.
    EXPECT_EQ(options.frame.right.j, "-1000"); // a value that looks like an option is a value
    EXPECT_FALSE(options.frame.left);
    EXPECT_FALSE(options.decimalSeparator);
}

// Both the separate "--opt value" and the "--opt=value" forms are used, and keywords such as FIXED
// and X are matched without regard to case.
TEST(Options, TwoBeamsFromTheCatalogueWithEqualsSigns)
{
    const ParsedOptions parsed = parse({"--base=FIXED",
                                        "--far-end",
                                        "continuous",
                                        "--column",
                                        "HEB 200",
                                        "--column-axis",
                                        "y",
                                        "--lc",
                                        "600",
                                        "--right-beam=IPE 300",
                                        "--lr2",
                                        "1200",
                                        "--left-beam",
                                        "IPE 80",
                                        "--left-beam-axis=X",
                                        "--lr1",
                                        "",
                                        "--json",
                                        "--decimal-separator",
                                        ",",
                                        "--catalogue",
                                        "my.xls"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    const Options &options = *parsed.options;
    EXPECT_EQ(options.frame.base, stability::Support::Fixed);
    EXPECT_EQ(options.frame.farEnd, stability::FarEnd::Continuous);
    EXPECT_EQ(options.frame.column.section, "HEB 200");
    EXPECT_EQ(options.frame.column.axis, Axis::Y);
    EXPECT_EQ(options.frame.right.section, "IPE 300");
    ASSERT_TRUE(options.frame.left);
    EXPECT_EQ(options.frame.left->section, "IPE 80");
    EXPECT_EQ(options.frame.left->axis, Axis::X);
    // An empty value is stored as an empty text and not refused while parsing.
    EXPECT_EQ(options.frame.left->length, ""); // left to the calculation to refuse
    EXPECT_TRUE(options.json);
    // The comma given as an argument is kept as a char16_t; without --decimal-separator the field
    // stays empty, as the first test shows.
    EXPECT_EQ(options.decimalSeparator, u',');
    EXPECT_EQ(options.catalogue, "my.xls");
}

// Covers the model's options: a frame mode given with a capital letter, a storey kind, a span
// count, lower beams and the columns above and below.
TEST(Options, TheModelsFrame)
{
    ParsedOptions parsed = parse({"--frame",
                                  "Braced",
                                  "--storey",
                                  "intermediate",
                                  "--spans",
                                  "3",
                                  "--jc",
                                  "1",
                                  "--lc",
                                  "2",
                                  "--j2",
                                  "3",
                                  "--lr2",
                                  "4",
                                  "--lower-right-beam",
                                  "IPE 300",
                                  "--lower-right-beam-axis",
                                  "y",
                                  "--lower-lr2",
                                  "600",
                                  "--above-jc",
                                  "5",
                                  "--above-lc",
                                  "6",
                                  "--below-jc=7",
                                  "--below-lc",
                                  "8"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    const FrameInput &frame = parsed.options->frame;
    EXPECT_EQ(frame.mode, stability::Mode::Braced);
    EXPECT_EQ(frame.storey, stability::Storey::Intermediate);
    EXPECT_EQ(frame.spans, 3);
    // Only the lower right beam is given, so the lower left one stays absent while the right one
    // carries its section, axis and length.
    EXPECT_FALSE(frame.lowerLeft);
    ASSERT_TRUE(frame.lowerRight);
    EXPECT_EQ(frame.lowerRight->section, "IPE 300");
    EXPECT_EQ(frame.lowerRight->axis, Axis::Y);
    EXPECT_EQ(frame.lowerRight->length, "600");
    ASSERT_TRUE(frame.above && frame.below);
    EXPECT_EQ(frame.above->j, "5");
    EXPECT_EQ(frame.below->length, "8");
    // With these storey and lower-beam options the foot counts as a joint, and the frame is not
    // the window's frame.
    EXPECT_TRUE(frame.footIsJoint());
    EXPECT_FALSE(frame.isWindowFrame());

    // A second, separate parse. An elastic base with a negative stiffness is accepted, since the
    // stiffness is kept as text, and an elastic base alone already takes the frame out of the
    // window's form.
    parsed = parse({"--base", "elastic", "--base-stiffness", "-5", "--jc", "1", "--lc", "2", "--j2",
                    "3", "--lr2", "4"});
    ASSERT_TRUE(parsed.options) << parsed.error; // the number is the model's to refuse
    EXPECT_EQ(parsed.options->frame.base, stability::Support::Elastic);
    EXPECT_EQ(parsed.options->frame.baseStiffness, "-5");
    EXPECT_FALSE(parsed.options->frame.isWindowFrame());
}

// Only plain digits with a value from 1 to 1000 pass, and leading zeros are allowed ("0002" gives
// 2). A sign, a decimal point, a leading space, an empty text, 0 and anything above 1000 give an
// empty optional.
TEST(Options, SpansAreAWholeNumberFromOneToAThousand)
{
    const struct
    {
        std::string_view text;
        std::optional<int> spans;
    } cases[] = {{"1", 1},   {"0002", 2}, {"1000", 1000}, {"0", {}},  {"1001", {}},
                 {"+1", {}}, {"1.5", {}}, {"", {}},       {" 2", {}}, {"99999", {}}};
    for (const auto &c : cases)
        EXPECT_EQ(parseSpans(c.text), c.spans) << "'" << c.text << "'";
}

TEST(Options, BatchHelpAndVersion)
{
    // "--csv -" selects batch mode on standard input. The two-byte UTF-8 separator must become the
    // single char16_t the test expects.
    ParsedOptions parsed = parse({"--csv", "-", "--decimal-separator", "\xD9\xAB"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_EQ(parsed.options->mode, Options::Mode::Batch);
    EXPECT_EQ(parsed.options->csvFile, "-");
    EXPECT_EQ(parsed.options->decimalSeparator, u'\u066B');

    // --help wins over --version and over frame options whatever the order, and --version on its
    // own selects Version mode.
    parsed = parse({"--lc", "600", "--version", "--help"});
    ASSERT_TRUE(parsed.options);
    EXPECT_EQ(parsed.options->mode, Options::Mode::Help);
    parsed = parse({"--version"});
    ASSERT_TRUE(parsed.options);
    EXPECT_EQ(parsed.options->mode, Options::Mode::Version);
}

// --steel asks for the column's resistance; its other options are kept as texts, unread, and
// left out when not given.
TEST(Options, ResistanceOfACatalogueColumn)
{
    // The steel name and the gamma value keep the text and case they were given, and the force
    // "300,5" keeps its comma even though no decimal separator is set.
    const ParsedOptions parsed
        = parse({"--column", "HEB 200", "--lc", "600", "--j2", "1000", "--lr2", "400", "--steel",
                 "s355", "--axial-force", "300,5", "--gamma-m1=1.1"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    const std::optional<ResistanceInput> &resistance = parsed.options->frame.resistance;
    ASSERT_TRUE(resistance);
    EXPECT_EQ(resistance->steel, "s355");
    EXPECT_EQ(resistance->axialForce, "300,5");
    EXPECT_EQ(resistance->gammaM1, "1.1");
    EXPECT_FALSE(resistance->outOfPlaneLength);
    EXPECT_FALSE(resistance->gammaM0);
    // Options read from the command line are not marked as coming from a CSV row.
    EXPECT_FALSE(resistance->fromCsv);

    const ParsedOptions without
        = parse({"--column", "HEB 200", "--lc", "600", "--j2", "1000", "--lr2", "400"});
    ASSERT_TRUE(without.options) << without.error;
    // Without --steel no resistance is asked for, so the optional stays empty even for a catalogue
    // column.
    EXPECT_FALSE(without.options->frame.resistance);
}

TEST(Options, UsageErrors)
{
    // A complete minimal frame. with() appends to a copy of it, so most cases differ from a valid
    // command by one fault only.
    const std::vector<std::string_view> frame {"--jc", "1", "--lc", "2", "--j2", "3", "--lr2", "4"};
    const auto with = [&](std::vector<std::string_view> more) {
        std::vector<std::string_view> all = frame;
        all.insert(all.end(), more.begin(), more.end());
        return all;
    };
    struct Case
    {
        const char *name;
        std::vector<std::string_view> arguments;
        std::string error;
    };
    // Each case must be refused with exactly this one-line text. Some spell out their whole
    // argument list because the fault is a missing or conflicting option that the base frame would
    // hide.
    const std::vector<Case> cases {
        {"nothing", {}, "no frame given"},
        {"unknown option", with({"--jx", "1"}), "unknown option '--jx'"},
        {"stray word", with({"HEB"}), "unexpected argument 'HEB'"},
        {"value missing at the end", with({"--base"}), "option --base needs a value"},
        {"flag with a value", with({"--json=yes"}), "option --json takes no value"},
        {"given twice", with({"--lc", "5"}), "option --lc is given twice"},
        {"J and section", with({"--column", "HEB 200"}), "give either --jc or --column, not both"},
        {"no column",
         {"--lc", "2", "--j2", "3", "--lr2", "4"},
         "missing --jc J or --column SECTION"},
        {"no right beam length", {"--jc", "1", "--lc", "2", "--j2", "3"}, "missing --lr2 L"},
        {"axis without section", with({"--right-beam-axis", "y"}),
         "--right-beam-axis goes with --right-beam"},
        {"bad axis",
         {"--column", "HEB 200", "--column-axis", "z", "--lc", "2", "--j2", "3", "--lr2", "4"},
         "--column-axis must be x or y, not 'z'"},
        {"bad base", with({"--base", "pinned"}),
         "--base must be hinged, fixed or elastic, not 'pinned'"},
        {"bad far end", with({"--far-end", "free"}),
         "--far-end must be roller, continuous or fixed, not 'free'"},
        {"half a left beam", with({"--lr1", "300"}), "missing --j1 J or --left-beam SECTION"},
        {"frame options beside a batch",
         {"--csv", "a.csv", "--json"},
         "--json does not go with --csv"},
        {"batch without a file", {"--csv="}, "--csv needs a file name, or - for standard input"},
        {"steel with a typed J", with({"--steel", "S235"}),
         "--steel иска колоната като сечение от каталога (--column): за въведено J няма "
         "геометрия"},
        {"unknown steel",
         {"--column", "HEB 200", "--lc", "2", "--j2", "3", "--lr2", "4", "--steel", "S460"},
         "--steel: Непозната стомана „S460“: възможни са S235, S275 и S355."},
        {"force without steel",
         {"--column", "HEB 200", "--lc", "2", "--j2", "3", "--lr2", "4", "--axial-force", "5"},
         "--axial-force върви само със --steel"},
        {"gamma without steel", with({"--gamma-m1", "1.1"}), "--gamma-m1 върви само със --steel"},
        {"steel beside a batch",
         {"--csv", "a.csv", "--steel", "S235"},
         "--steel does not go with --csv"},
    };
    for (const Case &c : cases) {
        // The case's string_view vector goes to parseOptions directly, without the by-value
        // wrapper.
        const ParsedOptions parsed = parseOptions(c.arguments);
        EXPECT_FALSE(parsed.options) << c.name;
        EXPECT_EQ(parsed.error, c.error) << c.name;
    }
}

TEST(Options, DecimalSeparatorMustBeOneCharacterThatNumbersCanTellApart)
{
    // The separator must be exactly one UTF-8 character that cannot also appear in a number. Empty
    // or two-character texts, digits, '-', 'e', whitespace and an invalid byte are refused, and so
    // is a four-byte sequence, which no single char16_t can hold.
    for (std::string_view bad : {"", "..", "5", "-", "e", " ", "\t", "\xFF", "\xF0\x9F\x98\x80"}) {
        const ParsedOptions parsed = parse({"--csv", "-", "--decimal-separator", bad});
        EXPECT_FALSE(parsed.options) << "'" << bad << "'";
    }
    // A point, a comma, an apostrophe and a two-byte UTF-8 character are all accepted as
    // separators.
    for (std::string_view good : {".", ",", "'", "\xC2\xB7"}) {
        const ParsedOptions parsed = parse({"--csv", "-", "--decimal-separator", good});
        EXPECT_TRUE(parsed.options) << "'" << good << "' " << parsed.error;
    }
}

} // namespace
} // namespace tarvel::command
