// The frame file as tarvel-frame and the frame window read it: a full file into the model with
// every member's source, and every kind of bad file turned into a message that begins with the
// place it is about.

#include "framefile/frame_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvel::framefile {
namespace {

using stability::FrameBase;

// Drives readFrame and writeFrame. readFrame turns JSON text into a ReadFrame: on success its
// frame holds the stability model together with per-storey lists of column and beam sources
// (section designation, axis, path); on failure the frame is empty and the error begins with the
// path, or the line and column, at fault. writeFrame serialises a FrameFile so that readFrame
// returns the same numbers and sources. The tests cover every base and member kind, the kMostBays
// and kMostStoreys limits, one message for each kind of mistake, the round trip, and how bases are
// written.
TEST(FrameFile, ReadsEveryKindOfMemberAndBase)
{
    // Two bays make three column lines, so base lists three supports; an object with a stiffness
    // makes an Elastic base.
    const ReadFrame read = readFrame(R"({
      "bays": [600, 800.5],
      "base": ["hinged", "fixed", {"stiffness": 2500}],
      "storeys": [
        {"height": 450, "braced": true,
         "columns": [{"J": 5696, "N": 350}, {"section": "HEB 200", "axis": "y", "N": 0},
                     {"section": " HEB  300 ", "N": 12.5}],
         "beams": [{"J": 8356}, {"section": "IPE 300"}]},
        {"height": 300,
         "columns": [{"J": 1, "N": 1}, {"J": 2, "N": 2}, {"J": 3, "N": 3}],
         "beams": [{"J": 4}, {"J": 5}]}]})");
    ASSERT_TRUE(read.frame) << read.error;
    const FrameFile &frame = *read.frame;
    EXPECT_EQ(frame.model.bays, (std::vector<double> {600, 800.5}));
    ASSERT_EQ(frame.model.bases.size(), 3u);
    EXPECT_EQ(frame.model.bases[0].kind, FrameBase::Kind::Hinged);
    EXPECT_EQ(frame.model.bases[1].kind, FrameBase::Kind::Fixed);
    EXPECT_EQ(frame.model.bases[2].kind, FrameBase::Kind::Elastic);
    EXPECT_EQ(frame.model.bases[2].stiffness, 2500);
    ASSERT_EQ(frame.model.storeys.size(), 2u);
    EXPECT_TRUE(frame.model.storeys[0].braced);
    // A storey without braced reads as unbraced.
    EXPECT_FALSE(frame.model.storeys[1].braced);
    EXPECT_EQ(frame.model.storeys[0].columns[0].j, 5696);
    // A catalogue column still takes its N from the file.
    EXPECT_EQ(frame.model.storeys[0].columns[2].n, 12.5);
    // Beams are indexed by bay: storeys[1].beams[1] is the second bay's beam, with J = 5.
    EXPECT_EQ(frame.model.storeys[1].beams[1].j, 5);
    // Catalogue members keep their designation and axis for the look-up, and their path.
    EXPECT_FALSE(frame.columns[0][0].section);
    EXPECT_EQ(frame.columns[0][1].section, "HEB 200");
    EXPECT_EQ(frame.columns[0][1].axis, Axis::Y);
    // Without an axis, a section column reads as Axis::X.
    EXPECT_EQ(frame.columns[0][2].axis, Axis::X);
    // Paths are zero-based and take the same form as the prefixes of the error messages.
    EXPECT_EQ(frame.columns[0][1].path, "storeys[0].columns[1]");
    EXPECT_EQ(frame.beams[0][1].section, "IPE 300");
    // Beam paths follow the same form, with beams in place of columns.
    EXPECT_EQ(frame.beams[1][0].path, "storeys[1].beams[0]");
}

TEST(FrameFile, SingleColumnLineHasNoBays)
{
    // Zero bays and no beams give a single column line with one base.
    const ReadFrame read = readFrame(
        R"({"bays": [], "base": "hinged", "storeys": [{"height": 400, "braced": true,
            "columns": [{"J": 2003, "N": 100}], "beams": []}]})");
    ASSERT_TRUE(read.frame) << read.error;
    // lines() is bays + 1, here 0 + 1.
    EXPECT_EQ(read.frame->model.lines(), 1u);
}

// Many storeys or bays, written out, for the size limits.
std::string wideFrame(std::size_t bays, std::size_t storeys)
{
    std::string text = R"({"bays": [)";
    for (std::size_t b = 0; b < bays; ++b)
        text += (b ? ", " : "") + std::string("500");
    text += R"(], "base": "fixed", "storeys": [)";
    for (std::size_t s = 0; s < storeys; ++s) {
        text += std::string(s ? ", " : "") + R"({"height": 300, "columns": [)";
        // Columns run from 0 to bays inclusive, one for each column line, as readFrame requires.
        for (std::size_t l = 0; l <= bays; ++l)
            text += (l ? ", " : "") + std::string(R"({"J": 1000, "N": 10})");
        text += R"(], "beams": [)";
        for (std::size_t b = 0; b < bays; ++b)
            text += (b ? ", " : "") + std::string(R"({"J": 2000})");
        text += "]}";
    }
    return text + "]}";
}

TEST(FrameFile, TakesAHundredByAHundredAndNoMore)
{
    // A frame exactly at each limit is read.
    EXPECT_TRUE(readFrame(wideFrame(kMostBays, 2)).frame);
    EXPECT_TRUE(readFrame(wideFrame(1, kMostStoreys)).frame);
    // One past a limit is refused; rfind at 0 tests that the message begins with the key's name.
    EXPECT_EQ(readFrame(wideFrame(kMostBays + 1, 1)).error.rfind("bays: ", 0), 0u);
    EXPECT_EQ(readFrame(wideFrame(1, kMostStoreys + 1)).error.rfind("storeys: ", 0), 0u);
}

TEST(FrameFile, NamesThePlaceOfEveryMistake)
{
    struct Row
    {
        const char *name;
        std::string json;
        std::string message; // the message begins with this
    };
    // One good storey of two lines, into which each row puts its mistake.
    const auto frame = [](std::string bays, std::string base, std::string storey) {
        return R"({"bays": )" + bays + R"(, "base": )" + base + R"(, "storeys": [)" + storey + "]}";
    };
    // Two columns and one beam: right for the single bay that every row's "[600]" gives.
    const std::string good = R"({"height": 400, "columns": [{"J": 1000, "N": 10}, {"J": 1000,
        "N": 10}], "beams": [{"J": 2000}]})";
    // Builds a storey around the given columns and beams, to vary the member counts.
    const auto storeyWith = [](std::string columns, std::string beams) {
        return R"({"height": 400, "columns": [)" + columns + R"(], "beams": [)" + beams + "]}";
    };
    const std::string column = R"({"J": 1000, "N": 10})";
    // JSON syntax errors are named by line and column, counted from 1; errors in the content are
    // named by their path, such as storeys[0].columns[1].J. A number too large for a double,
    // 1e999, is refused while parsing, with a line and column, before any range check; an input of
    // 100000 nested brackets must also end in a positioned message.
    const std::vector<Row> rows {
        {"BrokenJson", "{\"bays\": [600,\n  ]}", "ред 2, колона 4: очаква се стойност"},
        {"UnterminatedString", "{\"bays\": \"600", "ред 1, колона "},
        {"NotAnObject", "[1, 2]", "файлът трябва да е един JSON обект"},
        {"Empty", "", "ред 1, колона 1: "},
        {"MissingBays", R"({"base": "fixed", "storeys": []})", "файлът: липсва ключът „bays“"},
        {"UnknownTopKey", R"({"bay": [600]})", "bay: непознат ключ"},
        {"BaysNotArray", frame("600", "\"fixed\"", good), "bays: трябва да е масив"},
        {"BayAsText", frame("[\"600\"]", "\"fixed\"", good), "bays[0]: трябва да е число"},
        {"NegativeBay", frame("[-600]", "\"fixed\"", good),
         "bays[0]: трябва да е крайно положително"},
        {"HugeNumber", frame("[1e999]", "\"fixed\"", good), "ред 1, колона 16: недопустимо число"},
        {"UnknownBaseWord", frame("[600]", "\"pinned\"", good), "base: трябва да е \"fixed\""},
        {"BaseArrayTooShort", frame("[600]", "[\"fixed\"]", good),
         "base: масивът трябва да има по една опора на колонна ос: 2, а има 1"},
        {"ElasticBaseWithoutStiffness", frame("[600]", "[\"fixed\", {}]", good),
         "base[1]: липсва ключът „stiffness“"},
        {"ElasticBaseZero", frame("[600]", "{\"stiffness\": 0}", good),
         "base.stiffness: трябва да е крайно положително"},
        {"NoStoreys", frame("[600]", "\"fixed\"", ""),
         "storeys: рамката трябва да има поне един етаж"},
        {"StoreyNotObject", frame("[600]", "\"fixed\"", "7"), "storeys[0]: трябва да е обект"},
        {"MisspeltHeight", frame("[600]", "\"fixed\"", R"({"heigth": 400})"),
         "storeys[0].heigth: непознат ключ"},
        {"MissingHeight", frame("[600]", "\"fixed\"", R"({"columns": []})"),
         "storeys[0]: липсва ключът „height“"},
        {"BracedAsNumber", frame("[600]", "\"fixed\"", R"({"height": 400, "braced": 1})"),
         "storeys[0].braced: трябва да е true или false"},
        {"OneColumnShort", frame("[600]", "\"fixed\"", storeyWith(column, R"({"J": 1})")),
         "storeys[0].columns: колоните трябва да са по една на колонна ос (отворите + 1 = 2), а са "
         "1"},
        {"OneBeamTooMany",
         frame("[600]", "\"fixed\"", storeyWith(column + "," + column, R"({"J": 1}, {"J": 1})")),
         "storeys[0].beams: ригелите трябва да са по един на отвор (1), а са 2"},
        {"ColumnWithoutJ",
         frame("[600]", "\"fixed\"", storeyWith(column + R"(, {"N": 10})", R"({"J": 1})")),
         "storeys[0].columns[1]: липсва ключът „J“"},
        {"ColumnWithoutN",
         frame("[600]", "\"fixed\"", storeyWith(column + R"(, {"J": 10})", R"({"J": 1})")),
         "storeys[0].columns[1]: липсва ключът „N“"},
        {"Tension",
         frame("[600]", "\"fixed\"", storeyWith(column + R"(, {"J": 10, "N": -5})", R"({"J": 1})")),
         "storeys[0].columns[1].N: трябва да е крайно число, не по-малко от 0"},
        {"JAndSection",
         frame("[600]", "\"fixed\"",
               storeyWith(column + "," + column, R"({"J": 1, "section": "IPE 300"})")),
         "storeys[0].beams[0]: дайте J или section, не и двете"},
        {"AxisWithJ",
         frame("[600]", "\"fixed\"", storeyWith(column + "," + column, R"({"J": 1, "axis": "y"})")),
         "storeys[0].beams[0].axis: има смисъл само със section"},
        {"BadAxis",
         frame("[600]", "\"fixed\"",
               storeyWith(column + "," + column, R"({"section": "IPE 300", "axis": "z"})")),
         "storeys[0].beams[0].axis: трябва да е \"x\" или \"y\""},
        {"BlankSection",
         frame("[600]", "\"fixed\"", storeyWith(column + "," + column, R"({"section": "  "})")),
         "storeys[0].beams[0].section: трябва да е непразен текст"},
        {"BeamWithN",
         frame("[600]", "\"fixed\"", storeyWith(column + "," + column, R"({"J": 1, "N": 5})")),
         "storeys[0].beams[0].N: непознат ключ"},
        {"ZeroJ",
         frame("[600]", "\"fixed\"", storeyWith(column + R"(, {"J": 0, "N": 10})", R"({"J": 1})")),
         "storeys[0].columns[1].J: трябва да е крайно положително"},
        {"NullJ",
         frame("[600]", "\"fixed\"",
               storeyWith(column + R"(, {"J": null, "N": 10})", R"({"J": 1})")),
         "storeys[0].columns[1].J: трябва да е число"},
        {"DeepNesting", std::string(100000, '['), "ред 1, колона "},
    };
    // Every row must be refused, and its message must start with the row's prefix.
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const ReadFrame read = readFrame(row.json);
        EXPECT_FALSE(read.frame);
        // Only the prefix is checked, so the message's tail, such as the nearest names or a
        // reason, can change freely.
        EXPECT_EQ(read.error.substr(0, row.message.size()), row.message) << read.error;
    }
}

// What a frame looks like to a comparison: the model's numbers and every member's source.
void expectSameFrame(const FrameFile &a, const FrameFile &b)
{
    // Bays compare as whole vectors, element by element, with exact equality.
    EXPECT_EQ(a.model.bays, b.model.bays);
    ASSERT_EQ(a.model.bases.size(), b.model.bases.size());
    for (std::size_t l = 0; l < a.model.bases.size(); ++l) {
        EXPECT_EQ(a.model.bases[l].kind, b.model.bases[l].kind) << "base " << l;
        EXPECT_EQ(a.model.bases[l].stiffness, b.model.bases[l].stiffness) << "base " << l;
    }
    ASSERT_EQ(a.model.storeys.size(), b.model.storeys.size());
    for (std::size_t s = 0; s < a.model.storeys.size(); ++s) {
        // x and y are the model's storeys, while a.columns and b.columns are indexed by the same
        // storey and line.
        const auto &x = a.model.storeys[s], &y = b.model.storeys[s];
        EXPECT_EQ(x.height, y.height);
        EXPECT_EQ(x.braced, y.braced);
        ASSERT_EQ(x.columns.size(), y.columns.size());
        for (std::size_t l = 0; l < x.columns.size(); ++l) {
            EXPECT_EQ(x.columns[l].j, y.columns[l].j) << s << "/" << l;
            EXPECT_EQ(x.columns[l].n, y.columns[l].n) << s << "/" << l;
            EXPECT_EQ(a.columns[s][l].section, b.columns[s][l].section) << s << "/" << l;
            EXPECT_EQ(a.columns[s][l].axis, b.columns[s][l].axis) << s << "/" << l;
        }
        ASSERT_EQ(x.beams.size(), y.beams.size());
        for (std::size_t k = 0; k < x.beams.size(); ++k) {
            EXPECT_EQ(x.beams[k].j, y.beams[k].j) << s << "/" << k;
            EXPECT_EQ(a.beams[s][k].section, b.beams[s][k].section) << s << "/" << k;
        }
    }
}

TEST(FrameFile, WritesWhatItReadsBack)
{
    // The first file has 0.3 and 299.99999999999994, which read back equal only if writeFrame
    // gives every digit they need, and a section with a quote and a backslash that must be
    // escaped.
    const std::vector<std::string> files {
        // Every kind of base and member, numbers that have no short decimal form, a designation
        // that needs escaping.
        R"({"bays": [600.1, 0.3],
            "base": ["hinged", "fixed", {"stiffness": 2500.75}],
            "storeys": [
              {"height": 450, "braced": true,
               "columns": [{"J": 5696.123456789, "N": 350}, {"section": "HEB 200", "axis": "y",
                           "N": 0}, {"section": "Q \"7\" \\ x", "N": 1e-7}],
               "beams": [{"J": 8356}, {"section": "IPE 300"}]},
              {"height": 299.99999999999994,
               "columns": [{"J": 1, "N": 1}, {"J": 2, "N": 2}, {"J": 3, "N": 3}],
               "beams": [{"J": 4}, {"J": 5}]}]})",
        // One column line, one base word for all.
        R"({"bays": [], "base": {"stiffness": 100}, "storeys": [{"height": 400,
            "columns": [{"J": 2003, "N": 100}], "beams": []}]})",
    };
    for (const std::string &file : files) {
        const ReadFrame first = readFrame(file);
        ASSERT_TRUE(first.frame) << first.error;
        // The written text is read again and compared as a frame, not as text, so layout and key
        // order may differ from the input.
        const std::string written = writeFrame(*first.frame);
        const ReadFrame second = readFrame(written);
        ASSERT_TRUE(second.frame) << second.error << "\n" << written;
        expectSameFrame(*first.frame, *second.frame);
    }
}

TEST(FrameFile, WritesOneBaseWordWhenAllAreAlike)
{
    // Built directly rather than read, so the bases can be set one by one.
    FrameFile frame;
    frame.model.bays = {500};
    // Two hinged lines collapse into the single word "hinged".
    frame.model.bases.assign(2, {FrameBase::Kind::Hinged, 0});
    frame.model.storeys.push_back(
        {.height = 300, .braced = false, .columns = {{1000, 10}, {1000, 10}}, .beams = {{2000}}});
    // The comma after the word shows that it is the whole value of base.
    EXPECT_NE(writeFrame(frame).find("\"base\": \"hinged\","), std::string::npos);
    // Once the lines differ, base becomes an array with one entry for each line, the elastic one
    // written as a stiffness object.
    frame.model.bases[1] = {FrameBase::Kind::Elastic, 40};
    EXPECT_NE(writeFrame(frame).find(R"("base": ["hinged", {"stiffness": 40}],)"),
              std::string::npos)
        << writeFrame(frame);
}

} // namespace
} // namespace tarvel::framefile
