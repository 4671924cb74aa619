// tarvel-frame from the file's bytes to its report or message: catalogue look-ups, the
// problems the solve finds named at their place in the file, and both reports.

#include "frame_command/frame_run.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace tarvel::frame_command {
namespace {

const std::string kCatalogue = std::string(TARVEL_DATA_DIR) + "/database.xls";

struct Outcome
{
    int status;
    std::string out, err;
};

Outcome run(const std::string &json, bool asJson, char16_t separator = u'.',
            std::string catalogue = kCatalogue,
            const std::optional<ResistanceRequest> &resistance = std::nullopt)
{
    command::CatalogueSource source(catalogue, {}, u'.');
    std::ostringstream out, err;
    const int status = solveFrameFile(json, asJson, source, separator, out, err, resistance);
    return {status, out.str(), err.str()};
}

QJsonObject parsed(const std::string &text)
{
    return QJsonDocument::fromJson(QByteArray(text.data(), qsizetype(text.size()))).object();
}

// A symmetric one-bay portal under equal loads, HEB 200 columns 500 cm high and an IPE 300 beam
// of 1000 cm: v·tan v = 6n with n = 0.733497 (hinged feet). 30-digit roots, computed apart:
// μ = 2.44212678877232446750, λ = v²·E·J/(L²·N) = 1.58358942347173583429.
std::string portal(const std::string &column, const std::string &beam, const char *base)
{
    return R"({"bays": [1000], "base": ")" + std::string(base) + R"(", "storeys": [{"height": 500,
        "columns": [)"
        + column + "," + column + R"(], "beams": [)" + beam + "]}]}";
}

TEST(FrameRun, SymmetricPortalByCatalogueSections)
{
    const Outcome result = run(
        portal(R"({"section": "HEB 200", "N": 500})", R"({"section": "IPE 300"})", "hinged"), true);
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    const QJsonObject report = parsed(result.out);
    EXPECT_NEAR(report.value(QLatin1StringView("load_factor")).toDouble(), 1.58358942347173583429,
                1e-9);
    EXPECT_EQ(report.value(QLatin1StringView("mode")).toString(), QLatin1StringView("sway"));
    const QJsonArray columns = report.value(QLatin1StringView("columns")).toArray();
    ASSERT_EQ(columns.size(), 2);
    for (qsizetype k = 0; k < columns.size(); ++k) {
        const QJsonObject column = columns.at(k).toObject();
        EXPECT_EQ(column.value(QLatin1StringView("storey")).toInt(), 1);
        EXPECT_EQ(column.value(QLatin1StringView("line")).toInt(), int(k) + 1);
        EXPECT_EQ(column.value(QLatin1StringView("N")).toDouble(), 500);
        EXPECT_NEAR(column.value(QLatin1StringView("N_cr")).toDouble(), 791.794711735867917, 1e-6);
        EXPECT_NEAR(column.value(QLatin1StringView("mu")).toDouble(), 2.44212678877232446750, 1e-9);
        // The code's single-storey formula, 2·√(1 + 0.38/n) on hinged feet, and its difference.
        EXPECT_NEAR(column.value(QLatin1StringView("mu_code")).toDouble(), 2.46419646969631108,
                    1e-12);
        EXPECT_NEAR(column.value(QLatin1StringView("difference")).toDouble(), 0.00903707417053527,
                    1e-9);
    }
    // The same frame with the catalogue's numbers typed in gives the same report.
    EXPECT_EQ(run(portal(R"({"J": 5696, "N": 500})", R"({"J": 8356})", "hinged"), true).out,
              result.out);
}

TEST(FrameRun, PlainReportUsesTheSeparatorAndMarksUnloadedColumns)
{
    const Outcome result
        = run(R"({"bays": [1000, 600], "base": "hinged", "storeys": [{"height": 500,
        "columns": [{"J": 5696, "N": 500}, {"J": 5696, "N": 500}, {"J": 1e-6, "N": 0}],
        "beams": [{"J": 8356}, {"J": 1e-6}]}]})",
              false, u',');
    ASSERT_EQ(result.status, 0) << result.err;
    // The third line is a roller in all but name: the portal's values stand.
    EXPECT_NE(result.out.find("λ = 1,58359\n"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("с преместване на етажите"), std::string::npos);
    EXPECT_NE(result.out.find("   1   1    500    791,8    2,442"), std::string::npos)
        << result.out;
    EXPECT_NE(result.out.find("   1   3      0        —        —"), std::string::npos)
        << result.out;
    const Outcome json = run(R"({"bays": [1000, 600], "base": "hinged", "storeys": [{"height": 500,
        "columns": [{"J": 5696, "N": 500}, {"J": 5696, "N": 500}, {"J": 1e-6, "N": 0}],
        "beams": [{"J": 8356}, {"J": 1e-6}]}]})",
                             true, u',');
    EXPECT_NE(json.out.find(R"({"storey":1,"line":3,"N":0,"N_cr":null,"mu":null,)"),
              std::string::npos)
        << json.out;
}

// Beams a hundredth as stiff as the columns: n = 0.01, below the 0.03 that the code's multi-storey
// formula is given for. Its value is shown, marked, with the note.
TEST(FrameRun, MarksCodeValuesOutsideTheFormulasRange)
{
    const Outcome result = run(R"({"bays": [500], "base": "fixed", "storeys": [
        {"height": 500, "columns": [{"J": 1000, "N": 100}, {"J": 1000, "N": 100}],
         "beams": [{"J": 10}]},
        {"height": 500, "columns": [{"J": 1000, "N": 100}, {"J": 1000, "N": 100}],
         "beams": [{"J": 10}]}]})",
                               false);
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.out.find("*  "), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("\n* формулата на нормата е използвана извън обхвата"),
              std::string::npos)
        << result.out;
    // Stiff beams keep the same frame inside the range: no mark, no note.
    const Outcome stiff = run(R"({"bays": [500], "base": "fixed", "storeys": [
        {"height": 500, "columns": [{"J": 1000, "N": 100}, {"J": 1000, "N": 100}],
         "beams": [{"J": 1000}]},
        {"height": 500, "columns": [{"J": 1000, "N": 100}, {"J": 1000, "N": 100}],
         "beams": [{"J": 1000}]}]})",
                              false);
    ASSERT_EQ(stiff.status, 0) << stiff.err;
    EXPECT_EQ(stiff.out.find('*'), std::string::npos) << stiff.out;
}

TEST(FrameRun, NamesThePlaceOfWhatCannotBeSolved)
{
    struct Row
    {
        const char *name;
        std::string json;
        std::string catalogue;
        std::string message;
    };
    const std::vector<Row> rows {
        {"UnknownSection", portal(R"({"section": "HEB 201", "N": 500})", R"({"J": 8356})", "fixed"),
         kCatalogue,
         "tarvel-frame: storeys[0].columns[0].section: сечението „HEB 201“ го няма в каталога "
             + kCatalogue + " (най-близки: HEB 200"},
        {"NoCatalogue", portal(R"({"J": 5696, "N": 500})", R"({"section": "IPE 300"})", "fixed"),
         "/nonexistent/database.xls",
         "tarvel-frame: storeys[0].beams[0].section: каталогът '/nonexistent/database.xls' не "
         "съществува\n"},
        {"DamagedCatalogue",
         portal(R"({"J": 5696, "N": 500})", R"({"section": "IPE 300"})", "fixed"),
         std::string(TARVEL_DATA_DIR) + "/catalogue.csv",
         "tarvel-frame: storeys[0].beams[0].section: каталогът '" + std::string(TARVEL_DATA_DIR)
             + "/catalogue.csv' не може да се прочете: "},
        {"NoLoad", portal(R"({"J": 5696, "N": 0})", R"({"J": 8356})", "fixed"), kCatalogue,
         "tarvel-frame: Никоя колона не е натоварена"},
        {"Mechanism",
         R"({"bays": [], "base": "hinged", "storeys": [{"height": 400, "columns": [{"J": 100,
            "N": 10}], "beams": []}]})",
         kCatalogue, "tarvel-frame: Рамката е механизъм"},
        {"BadJson", "{", kCatalogue, "tarvel-frame: ред 1, колона 2: "},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const Outcome result = run(row.json, false, u'.', row.catalogue);
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err.substr(0, row.message.size()), row.message) << result.err;
        EXPECT_EQ(result.err.back(), '\n');
    }
}

// With a steel, each catalogue column's N_b,Rd with both μ over L_cr = μ·h in the frame's plane
// and h out of it. The portal's HEB 200 in S235, worked apart from the program: A = 78.0812 cm²,
// curve b about y–y: with the code's μ 2.4641965 N_cr = 777.675 kN, χ = 0.329297, N_b,Rd =
// 604.231 kN; with the exact μ 2.4421268 N_cr = 791.795 kN (the frame's own), χ = 0.334156,
// N_b,Rd = 613.146 kN; about z–z (curve c, 500 cm) 937.324 kN. A column given by J gets none.
TEST(FrameRun, ResistanceBesideEachCatalogueColumn)
{
    const ResistanceRequest s235 {
        .steel = resistance::SteelGrade::S235, .gammaM0 = 1, .gammaM1 = 1};
    const std::string frame
        = R"({"bays": [1000], "base": "hinged", "storeys": [{"height": 500, "columns": [
        {"section": "HEB 200", "N": 500}, {"J": 5696, "N": 500}], "beams": [{"J": 8356}]}]})";
    const Outcome result = run(frame, true, u'.', kCatalogue, s235);
    ASSERT_EQ(result.status, 0) << result.err;
    const QJsonArray columns = parsed(result.out).value(QLatin1StringView("columns")).toArray();
    ASSERT_EQ(columns.size(), 2);
    const QJsonObject picked = columns.at(0).toObject();
    const QJsonObject code = picked.value(QLatin1StringView("resistance")).toObject();
    const QJsonObject exact = picked.value(QLatin1StringView("resistance_exact")).toObject();
    const auto number = [](const QJsonObject &object, const char *key) {
        return object.value(QLatin1StringView(key)).toDouble();
    };
    EXPECT_NEAR(number(code, "A"), 78.0812398, 1e-6);
    EXPECT_NEAR(number(code, "chi_y"), 0.329297287, 1e-8);
    EXPECT_NEAR(number(code, "N_b_Rd"), 604.2305999, 1e-6);
    EXPECT_NEAR(number(exact, "N_b_Rd"), 613.1461853, 1e-6);
    EXPECT_NEAR(number(exact, "N_b_Rd_z"), 937.3244183, 1e-6);
    EXPECT_NEAR(number(code, "utilisation"), 500 / 604.2305999, 1e-9);
    EXPECT_TRUE(picked.value(QLatin1StringView("resistance_error")).isNull());
    const QJsonObject typed = columns.at(1).toObject();
    EXPECT_TRUE(typed.value(QLatin1StringView("resistance")).isNull());
    EXPECT_TRUE(typed.value(QLatin1StringView("resistance_exact")).isNull());
    EXPECT_TRUE(typed.value(QLatin1StringView("resistance_error")).isString());

    // The plain report: a row for the section, the typed column named once, the factors printed.
    const ResistanceRequest s235Factor {
        .steel = resistance::SteelGrade::S235, .gammaM0 = 1, .gammaM1 = 1.1};
    const Outcome plain = run(frame, false, u',', kCatalogue, s235Factor);
    ASSERT_EQ(plain.status, 0) << plain.err;
    for (const char *expected :
         {"стомана S235, γM0 = 1,00, γM1 = 1,10",
          "   1   1  HEB 200     1    500       549,3 y–y  0,910    557,4 y–y  0,897\n",
          "(етаж/ос 1/2): за тях сечението не е известно.\n"})
        EXPECT_NE(plain.out.find(expected), std::string::npos) << expected << "\n" << plain.out;
    EXPECT_EQ(plain.out.find("1/1"), std::string::npos) << plain.out;
    // Without a steel the reports stay as they were.
    EXPECT_EQ(run(frame, true).out.find("resistance"), std::string::npos);
}

} // namespace
} // namespace tarvel::frame_command
