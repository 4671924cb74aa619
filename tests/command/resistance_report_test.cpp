// The resistance beside μ as tarvel-mu writes it: the JSON object with its fields, the CSV
// columns, the Bulgarian lines under either separator, and the refusals of its inputs.

#include "command/resistance_check.h"
#include "command/resistance_report.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace tarvel::command {
namespace {

// Runs checkResistance on catalogue columns with the standard's μ, an optional exact μ and a
// decimal separator, then reads its three outputs: jsonResistance's flat object, csvResistance's
// fields against kResistanceColumns, and plainResistance's Bulgarian text. Small string helpers
// pull fields out of the JSON by searching, so the tests rely on field order and on values holding
// no comma. A refused input leaves the check incomplete, its JSON null and its reason as the last
// CSV field.
MemberInput catalogueColumn(std::string section, std::string length, Axis axis = Axis::X)
{
    MemberInput column;
    column.section = std::move(section);
    column.length = std::move(length);
    column.axis = axis;
    return column;
}

// The text of a field's value in a flat JSON object, empty when the field is missing.
std::string field(std::string_view json, std::string_view name)
{
    // The key carries its quotes and colon, so "N_b_Rd" never matches inside "N_b_Rd_y".
    const std::string key = "\"" + std::string(name) + "\":";
    const std::size_t at = json.find(key);
    if (at == std::string_view::npos)
        return {};
    const std::size_t start = at + key.size();
    // A value ends at the next comma or closing brace; without either, substr takes the rest of
    // the text.
    const std::size_t end = json.find_first_of(",}", start);
    return std::string(json.substr(start, end - start));
}

double number(std::string_view json, std::string_view name)
{
    const std::string text = field(json, name);
    // -1 stands for missing or null, a value no tested quantity is near, so EXPECT_NEAR then
    // fails.
    return text.empty() || text == "null" ? -1 : std::stod(text);
}

// Names of the fields of a flat JSON object, in order; its values hold no comma.
std::vector<std::string> fieldNames(std::string_view json)
{
    std::vector<std::string> names;
    std::size_t at = 0;
    // Each pass takes the quoted text found after a comma as a name and jumps to the next comma,
    // which skips quoted values such as "S235".
    while ((at = json.find('"', at)) != std::string_view::npos) {
        const std::size_t end = json.find('"', at + 1);
        names.emplace_back(json.substr(at + 1, end - at - 1));
        at = json.find(',', end);
    }
    return names;
}

// HEB 200, 6 m, S235, hinged foot, n = 0.5: the standard's μ 2.653, the exact 3.179.
ResistanceCheck heb200(std::optional<std::string> force, char16_t separator = u'.')
{
    // Lcr in the frame's plane is μ·length: 2.653 × 600 = 1591.8 cm with the standard's μ.
    return checkResistance({.steel = "S235", .axialForce = std::move(force)}, kOptionNames,
                           catalogueColumn("HEB 200", "600"), 2.653, 3.179, separator);
}

TEST(ResistanceReport, JsonHasTheFieldsInTheirOrder)
{
    const ResistanceCheck check = heb200("300");
    ASSERT_TRUE(check.complete()) << check.reason();
    const std::string code = jsonResistance(check.code);
    const std::vector<std::string> order {"steel",    "f_y",     "class",      "A",     "A_eff",
                                          "curve_y",  "curve_z", "chi_y",      "chi_z", "N_b_Rd_y",
                                          "N_b_Rd_z", "N_b_Rd",  "utilisation"};
    EXPECT_EQ(fieldNames(code), order) << code;
    EXPECT_EQ(field(code, "steel"), "\"S235\"");
    EXPECT_EQ(field(code, "f_y"), "235");
    EXPECT_EQ(field(code, "class"), "1");
    EXPECT_NEAR(number(code, "A"), 78.08, 0.005);
    EXPECT_EQ(field(code, "A_eff"), "null");
    EXPECT_EQ(field(code, "curve_y"), "\"b\"");
    EXPECT_EQ(field(code, "curve_z"), "\"c\"");
    EXPECT_NEAR(number(code, "chi_z"), 0.4056, 0.005);
    EXPECT_NEAR(number(code, "N_b_Rd_y"), 389.6, 0.1);
    // N_b_Rd is the lesser of the two axes: 389.6 about y–y against 744.2 about z–z.
    EXPECT_EQ(field(code, "N_b_Rd"), field(code, "N_b_Rd_y"));
    EXPECT_NEAR(number(code, "N_b_Rd_z"), 744.2, 0.5);
    // Utilisation is N_Ed over N_b_Rd: 300 / 389.6 ≈ 0.770.
    EXPECT_NEAR(number(code, "utilisation"), 300 / 389.6, 0.001);
    EXPECT_EQ(code.back(), '}');
    const std::string exact = jsonResistance(*check.exact);
    // The larger exact μ 3.179 lengthens Lcr, so N_b_Rd falls to about 281 and utilisation rises
    // above 1.
    EXPECT_NEAR(number(exact, "N_b_Rd"), 281.0, 0.5) << exact;
    EXPECT_NEAR(number(exact, "utilisation"), 300 / 281.0, 0.002) << exact;

    // Without N_Ed no utilisation; a class 4 section has its A_eff.
    const ResistanceCheck ipe = checkResistance({.steel = "S355"}, kOptionNames,
                                                catalogueColumn("IPE 300", "400"), 1.5, 1.6, u'.');
    const std::string effective = jsonResistance(ipe.code);
    EXPECT_EQ(field(effective, "class"), "4") << effective;
    EXPECT_NEAR(number(effective, "A"), 53.81, 0.005) << effective;
    EXPECT_NEAR(number(effective, "A_eff"), 52.69, 0.005) << effective;
    // A missing force writes utilisation as null, the object's last field.
    EXPECT_NE(effective.find("\"utilisation\":null}"), std::string::npos) << effective;
}

TEST(ResistanceReport, CsvColumnsUnderTheSeparatorInUse)
{
    const ResistanceCheck check = heb200("300", u',');
    const std::vector<std::string> fields = csvResistance(check, u',');
    ASSERT_EQ(fields.size(), kResistanceColumns.size());
    // Finds a column by its name, so the test does not hang on the column order.
    const auto at = [&](std::string_view name) {
        const auto k = std::find(kResistanceColumns.begin(), kResistanceColumns.end(), name);
        return fields[static_cast<std::size_t>(k - kResistanceColumns.begin())];
    };
    EXPECT_EQ(at("f_y"), "235");
    EXPECT_EQ(at("class"), "1");
    // Where the JSON writes null, the CSV leaves the field empty.
    EXPECT_EQ(at("A_eff"), "");
    EXPECT_EQ(at("curve_y"), "b");
    EXPECT_TRUE(at("N_b_Rd").starts_with("389,")) << at("N_b_Rd");
    EXPECT_TRUE(at("N_b_Rd_exact").starts_with("28")) << at("N_b_Rd_exact");
    // The difference is the standard's N_b_Rd over the exact one, less one: 389.7 / 281 − 1 ≈
    // 0.387, the +38,7 % of the plain text.
    EXPECT_TRUE(at("resistance_difference").starts_with("0,38")) << at("resistance_difference");
    EXPECT_EQ(at("resistance_error"), "");

    // No exact μ: its columns stay empty, the standard's are there.
    const ResistanceCheck codeOnly = checkResistance(
        {.steel = "S235"}, kCsvNames, catalogueColumn("HEB 200", "600"), 2.653, std::nullopt, u'.');
    const std::vector<std::string> partial = csvResistance(codeOnly, u'.');
    EXPECT_FALSE(partial[10].empty());
    // Columns from index 12 on are expected empty when there is no exact μ.
    for (std::size_t k = 12; k < kResistanceColumns.size(); ++k)
        EXPECT_EQ(partial[k], "") << kResistanceColumns[k];
}

TEST(ResistanceReport, PlainLinesBothWays)
{
    // The force is written with a comma, which parses under the ',' separator; the same text is
    // refused under '.' in Refusals.
    const ResistanceCheck check = heb200("300,5", u',');
    ASSERT_TRUE(check.complete()) << check.reason();
    const std::string text = plainResistance(check, "2,65", u',');
    // Each piece must appear verbatim; 300,5 / 389,7 = 0,771 passes, while the exact μ's lower
    // N_b,Rd gives 1,069 > 1.
    for (const char *line :
         {"Стомана S235: fy = 235 N/mm² (t = 15,0 mm), γM0 = 1,00, γM1 = 1,00\n",
          "Сечение HEB 200, клас 1: A = 78,08 cm²", "Криви на изкълчване: y–y b, z–z c\n",
          "С μ по БДС = 2,65:\n  y–y (в равнината на рамката): Lcr = 1591,8 cm",
          "  Nb,Rd = 389,7 kN (y–y)\n  NEd/Nb,Rd = 300,5/389,7 = 0,771 ≤ 1: носи\n",
          "С точно μ = 3,179:\n", "= 1,069 > 1: НЕ НОСИ\n", "Разлика в Nb,Rd = +38,7 %\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line << "\nin\n" << text;
    // No number with a point before a unit.
    for (const std::string_view unit : {" kN", " cm", " mm"}) {
        for (std::size_t at = text.find(unit); at != std::string::npos;
             at = text.find(unit, at + 1)) {
            // The number starts after the last space, '=' or '(' before the unit; if there is
            // none, npos + 1 wraps to 0.
            const std::size_t start = text.find_last_of(" =(", at - 1) + 1;
            EXPECT_EQ(text.substr(start, at - start).find('.'), std::string::npos) << text;
        }
    }
}

TEST(ResistanceReport, ClassFourIsStatedWithItsEffectiveArea)
{
    // Lowercase "s355" is taken, gammaM1 "1.1" prints as 1.10, and Axis::Y puts z–z in the frame's
    // plane: Lcr = 1.5 × 400 = 600.0 cm.
    const ResistanceCheck check
        = checkResistance({.steel = "s355", .gammaM1 = "1.1"}, kOptionNames,
                          catalogueColumn("IPE 300", "400", Axis::Y), 1.5, std::nullopt, u'.');
    const std::string text = plainResistance(check, "1.50", u'.');
    EXPECT_NE(text.find("клас 4: A = 53.81 cm²"), std::string::npos) << text;
    EXPECT_NE(text.find("Ефективно сечение по БДС EN 1993-1-5, 4.4, при равномерен натиск: Aeff = "
                        "52.69 cm²"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("γM1 = 1.10"), std::string::npos) << text;
    // The weak axis in the frame's plane.
    EXPECT_NE(text.find("z–z (в равнината на рамката): Lcr = 600.0 cm"), std::string::npos) << text;
    // Without an exact μ the plain text has no exact section.
    EXPECT_EQ(text.find("С точно μ"), std::string::npos) << text;
}

TEST(ResistanceReport, Refusals)
{
    // A column given by J with no section cannot be checked against the catalogue.
    MemberInput typed;
    typed.j = "5696";
    typed.length = "600";
    // Each case pairs an input with a substring that its refusal reason must contain.
    const struct
    {
        const char *name;
        ResistanceInput input;
        MemberInput column;
        const char *says;
    } cases[] = {
        {"typed J",
         {.steel = "S235"},
         typed,
         "--steel иска колоната като сечение от каталога (--column)"},
        {"unknown steel", {.steel = "S460"}, catalogueColumn("HEB 200", "600"), "„S460“"},
        {"force no number",
         {.steel = "S235", .axialForce = "abc"},
         catalogueColumn("HEB 200", "600"),
         "--axial-force трябва да е число (kN), а не 'abc'"},
        {"force with the other separator",
         {.steel = "S235", .axialForce = "300,5"},
         catalogueColumn("HEB 200", "600"),
         "--axial-force трябва да е число (kN)"},
        {"tension",
         {.steel = "S235", .axialForce = "-300"},
         catalogueColumn("HEB 200", "600"),
         "NEd"},
        {"zero length",
         {.steel = "S235", .outOfPlaneLength = "0"},
         catalogueColumn("HEB 200", "600"),
         "извън равнината"},
        {"gamma no number",
         {.steel = "S235", .gammaM0 = ""},
         catalogueColumn("HEB 200", "600"),
         "--gamma-m0 трябва да е число, а не ''"},
        {"no geometry", {.steel = "S235"}, catalogueColumn("HEB 210", "600"), "„HEB 210“"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const ResistanceCheck check
            = checkResistance(c.input, kOptionNames, c.column, 2.0, 2.2, u'.');
        EXPECT_FALSE(check.complete());
        EXPECT_NE(check.reason().find(c.says), std::string::npos) << check.reason();
        EXPECT_EQ(jsonResistance(check.code), "null");
        // A refusal fills the last CSV column with the reason text.
        EXPECT_EQ(csvResistance(check, u'.').back(), check.reason());
    }
}

} // namespace
} // namespace tarvel::command
