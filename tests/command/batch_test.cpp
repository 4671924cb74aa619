// Batches through the whole path, from CSV text to result CSV, with the committed catalogue:
// every row's numbers and the window's messages, the layouts spreadsheets write, and inputs
// that are no batch at all.

#include "command/batch.h"
#include "command/csv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace tarvel::command {
namespace {

const std::string kCatalogue = std::string(TARVEL_DATA_DIR) + "/database.xls";

struct Ran
{
    std::string out, err;
    BatchSummary summary;
    std::vector<std::map<std::string, std::string>> rows; // by output column
};

Ran run(const std::string &csv, char16_t separator = u'.',
        const std::string &catalogue = kCatalogue)
{
    std::stringbuf in(csv);
    std::ostringstream out, err;
    CatalogueSource source(catalogue, {}, separator);
    Ran ran;
    ran.summary = runBatch(in, out, err, source, separator);
    ran.out = out.str();
    ran.err = err.str();
    std::stringbuf back(ran.out);
    CsvReader reader(back);
    std::vector<std::string> header, fields;
    reader.next(header);
    while (reader.next(fields) == CsvReader::Status::Record) {
        auto &row = ran.rows.emplace_back();
        for (std::size_t k = 0; k < header.size() && k < fields.size(); ++k)
            row[header[k]] = fields[k];
    }
    return ran;
}

double number(const std::string &text)
{
    std::size_t used = 0;
    const double value = std::stod(text, &used);
    EXPECT_EQ(used, text.size()) << text;
    return value;
}

TEST(Batch, EachRowItsResultOrTheWindowsMessage)
{
    const Ran ran
        = run("name,base,far_end,lc,jc,column,column_axis,lr1,j1,left_beam,lr2,j2,right_beam\n"
              "one beam,,,600,1000,,,,,,400,1000,\n"
              "two beams,fixed,,600,1000,,,300,1000,,400,1000,\n"
              "not a number,,,600,abc,,,,,,400,1000,\n"
              "no J,,,600,,,,,,,400,1000,\n"
              "zero Jc,,,600,0,,,,,,400,1000,\n"
              "catalogue y,,,600,,HEB 200,y,,,,400,1000,\n"
              "unknown section,,,600,,HEB 999,,,,,400,1000,\n"
              "J and section,,,600,1000,HEB 200,,,,,400,1000,\n"
              "bad base,pinned,,600,1000,,,,,,400,1000,\n"
              "negative n,,,600,1000,,,,,,400,-1000,\n");
    ASSERT_EQ(ran.rows.size(), 10u) << ran.out;
    EXPECT_EQ(ran.summary.rows, 10u);
    EXPECT_EQ(ran.summary.failed, 7u);
    EXPECT_TRUE(ran.summary.readable);

    const auto row = [&](const char *name) {
        for (const auto &r : ran.rows) {
            if (r.at("name") == name)
                return r;
        }
        ADD_FAILURE() << name;
        return std::map<std::string, std::string> {};
    };
    // The window's start lengths with every J at 1000: one beam gives n 1.5 and μ 2.24 (hinged),
    // two beams n 3.5 and μ 1.06 (fixed), as the window shows them.
    EXPECT_EQ(row("one beam").at("n"), "1.5");
    EXPECT_EQ(row("one beam").at("mu_text"), "2.24");
    EXPECT_EQ(row("one beam").at("error"), "");
    EXPECT_NEAR(number(row("one beam").at("mu")), 2.239047, 1e-6);
    EXPECT_GT(number(row("one beam").at("mu_exact")), 2);
    EXPECT_EQ(row("two beams").at("n"), "3.5");
    EXPECT_EQ(row("two beams").at("mu_text"), "1.06");
    // HEB 200 has Jy 2003: n = (1000/400)/(2003/600).
    EXPECT_NEAR(number(row("catalogue y").at("n")), (1000.0 / 400) / (2003.0 / 600), 1e-15);

    EXPECT_EQ(row("not a number").at("error"), "'abc' is not a valid floating point value");
    EXPECT_EQ(row("not a number").at("n"), "");
    EXPECT_EQ(row("no J").at("error"), "Изберете сечение!");
    EXPECT_EQ(row("zero Jc").at("error"), "Floating point division by zero");
    EXPECT_EQ(row("unknown section").at("error"),
              "Section 'HEB 999' is not in the catalogue " + kCatalogue);
    EXPECT_EQ(row("J and section").at("error"), "give either jc or column, not both");
    EXPECT_EQ(row("bad base").at("error"), "base must be hinged, fixed or elastic, not 'pinned'");
    // The standard's value exists for n = -1.5 (the window shows 1.73); the exact one does not.
    EXPECT_EQ(row("negative n").at("mu_text"), "1.73");
    EXPECT_EQ(row("negative n").at("mu_exact"), "");
    EXPECT_NE(row("negative n").at("error"), "");
}

// n = 1 makes c = α: the exact values of the check table (c = 3 for rollers, 6 for continuous
// beams), computed independently of this program.
TEST(Batch, FarEndsGiveTheExactValuesOfTheCheckTable)
{
    const Ran ran = run("base,far_end,lc,jc,lr2,j2\n"
                        "hinged,roller,600,1000,600,1000\n"
                        "hinged,continuous,600,1000,600,1000\n"
                        "fixed,,600,1000,600,1000\n"
                        "FIXED,Continuous,600,1000,600,1000\n");
    ASSERT_EQ(ran.rows.size(), 4u);
    const double expected[] = {2.63455, 2.32788, 1.27934, 1.15650};
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(ran.rows[k].at("n"), "1");
        const double exact = number(ran.rows[k].at("mu_exact"));
        EXPECT_NEAR(exact, expected[k], 5e-6) << k;
        EXPECT_NEAR(number(ran.rows[k].at("difference")),
                    (number(ran.rows[k].at("mu")) - exact) / exact, 1e-12);
    }
}

// The model's columns. Every J/L is 1000/600, so each beam's ratio is 1: the braced row is the
// base table's braced n = 1 on a pin (0.8749), the elastic row its sway n = 1 on c_b = 4
// (S = 4·21 000·1000/(100·600) = 1400, μ 1.3868), and the intermediate column with two beams
// above shared with a column, one below, continuous far ends, has c_t = c_b = 6, the chart
// table's G = 1 (1.317275).
TEST(Batch, TheModelsColumns)
{
    const Ran ran = run(
        "frame,storey,spans,base,base_stiffness,far_end,lc,jc,lr1,j1,lr2,j2,lower_lr2,lower_j2,"
        "above_jc,above_lc\n"
        "braced,,,,,continuous,600,1000,,,600,1000,,,,\n"
        ",,,elastic,1400,continuous,600,1000,,,600,1000,,,,\n"
        "sway,,,fixed,,continuous,600,1000,,,600,1000,,,,\n"
        "Sway,intermediate,2,,,continuous,600,1000,600,1000,600,1000,600,1000,1000,600\n"
        "A7 (a label),,,,,,600,1000,,,600,1000,,,,\n"
        ",top,,,,,600,1000,,,600,1000,,,,\n"
        ",,x,,,,600,1000,,,600,1000,,,,\n"
        ",,,elastic,-1,,600,1000,,,600,1000,,,,\n");
    ASSERT_EQ(ran.rows.size(), 8u) << ran.out;
    EXPECT_EQ(ran.summary.failed, 3u);
    const auto &braced = ran.rows[0];
    EXPECT_NEAR(number(braced.at("mu_exact")), 0.8749, 5e-5);
    EXPECT_EQ(braced.at("formula"), "braced");
    EXPECT_EQ(braced.at("c_top"), "2");
    EXPECT_EQ(braced.at("c_bottom"), "0");
    EXPECT_EQ(braced.at("p"), "0");
    EXPECT_NEAR(number(braced.at("l_ef_exact")), 600 * number(braced.at("mu_exact")), 1e-9);
    EXPECT_NEAR(number(braced.at("l_ef")), 600 * number(braced.at("mu")), 1e-9);

    const auto &elastic = ran.rows[1];
    EXPECT_NEAR(number(elastic.at("mu_exact")), 1.3868, 5e-5);
    EXPECT_NEAR(number(elastic.at("c_bottom")), 4, 1e-14);
    EXPECT_NEAR(number(elastic.at("p")), 4.0 / 6, 1e-15);
    EXPECT_EQ(elastic.at("formula"), "sway-multi-n-gt-0.2-elastic-base");

    const auto &fixed = ran.rows[2];
    EXPECT_EQ(fixed.at("c_bottom"), "inf");
    EXPECT_EQ(fixed.at("p"), ""); // the single-storey pair has none
    EXPECT_EQ(fixed.at("formula"), "sway-single-fixed");
    EXPECT_EQ(fixed.at("verdict"), "safe");

    const auto &inner = ran.rows[3];
    EXPECT_NEAR(number(inner.at("mu_exact")), 1.317275, 5e-7);
    EXPECT_EQ(inner.at("c_top"), "6");
    EXPECT_EQ(inner.at("c_bottom"), "6");
    EXPECT_NEAR(number(inner.at("n")), 4.0 / 3, 1e-15);
    EXPECT_NEAR(number(inner.at("p")), 2.0 / 3, 1e-15);
    EXPECT_EQ(inner.at("formula"), "sway-multi-n-gt-0.2");

    // A frame column that holds no mode is the row's label, as it always was: the frame sways.
    EXPECT_EQ(ran.rows[4].at("frame"), "A7 (a label)");
    EXPECT_EQ(ran.rows[4].at("formula"), "sway-single-hinged");
    EXPECT_EQ(ran.rows[4].at("error"), "");

    EXPECT_EQ(ran.rows[5].at("error"),
              "storey top иска ригели в долния възел (lower_…): колоната стъпва на етажа под нея, "
              "а не на основа");
    EXPECT_EQ(ran.rows[6].at("error"), "spans трябва да е цяло число от 1 до 1000, а не 'x'");
    EXPECT_EQ(ran.rows[7].at("error"),
              "Коравината на еластичната основа трябва да е крайно неотрицателно число");
    EXPECT_EQ(ran.rows[7].at("formula"), "");
}

// A steel column asks each row that fills it for the column's resistance, under the decimal
// separator in use; its output, fed back in, is replaced as the μ columns are. HEB 200 under an
// IPE 300 of 12 m, 6 m high, hinged: the standard's μ 2.464 and the exact 2.842 give N_b,Rd
// about y–y of 443.8 and 344.5 kN (the weak axis over 6 m: 744.1 kN).
TEST(Batch, ResistanceColumnsWithASteel)
{
    const std::string csv = "name;column;column_axis;lc;right_beam;lr2;jc;steel;axial_force;"
                            "out_of_plane_length;gamma_m0;gamma_m1\n"
                            "plain;HEB 200;;600;IPE 300;1200;;S235;300;;;\n"
                            "factors;HEB 200;;600;IPE 300;1200;;s235;;;1,05;1,1\n"
                            "weak axis in plane;HEB 200;y;600;IPE 300;1200;;S235;;900;;\n"
                            "no steel;HEB 200;;600;IPE 300;1200;;;300;;;\n"
                            "typed J;;;600;IPE 300;1200;5696;S235;;;;\n"
                            "S460;HEB 200;;600;IPE 300;1200;;S460;;;;\n"
                            "force 1.5;HEB 200;;600;IPE 300;1200;;S355;1.5;;;\n";
    const Ran ran = run(csv, u',');
    ASSERT_EQ(ran.rows.size(), 7u) << ran.out;
    EXPECT_EQ(ran.summary.failed, 3u) << ran.out;
    const auto value = [](const std::string &text) {
        std::string point = text;
        std::replace(point.begin(), point.end(), ',', '.');
        return number(point);
    };

    const auto &plain = ran.rows[0];
    EXPECT_EQ(plain.at("f_y"), "235");
    EXPECT_EQ(plain.at("class"), "1");
    EXPECT_EQ(plain.at("A_eff"), "");
    EXPECT_EQ(plain.at("curve_y"), "b");
    EXPECT_EQ(plain.at("curve_z"), "c");
    EXPECT_NEAR(value(plain.at("N_b_Rd")), 443.8, 0.05);
    EXPECT_NEAR(value(plain.at("N_b_Rd_exact")), 344.5, 0.05);
    EXPECT_NEAR(value(plain.at("N_b_Rd_z")), 744.1, 0.05);
    EXPECT_NEAR(value(plain.at("utilisation")), 300 / value(plain.at("N_b_Rd")), 1e-12);
    EXPECT_NEAR(value(plain.at("utilisation_exact")), 300 / value(plain.at("N_b_Rd_exact")), 1e-12);
    EXPECT_NEAR(value(plain.at("resistance_difference")), 443.8 / 344.5 - 1, 0.001);
    EXPECT_EQ(plain.at("resistance_error"), "");

    const auto &factors = ran.rows[1];
    EXPECT_NEAR(value(factors.at("N_b_Rd")), value(plain.at("N_b_Rd")) / 1.1, 1e-9);
    EXPECT_EQ(factors.at("utilisation"), "");

    // The weak axis in the frame's plane takes μ·Lc; the strong one the given 900 cm.
    const auto &weak = ran.rows[2];
    EXPECT_LT(value(weak.at("N_b_Rd_z")), value(plain.at("N_b_Rd_z")));
    EXPECT_NE(weak.at("N_b_Rd_y"), plain.at("N_b_Rd_y"));
    EXPECT_EQ(weak.at("N_b_Rd"), weak.at("N_b_Rd_z"));

    EXPECT_EQ(ran.rows[3].at("f_y"), "");
    EXPECT_EQ(ran.rows[3].at("resistance_error"), "");
    EXPECT_NE(ran.rows[3].at("mu_text"), "");
    EXPECT_EQ(ran.rows[4].at("resistance_error"),
              "steel иска колоната като сечение от каталога (column): за въведено J няма "
              "геометрия");
    EXPECT_NE(ran.rows[4].at("mu_text"), ""); // μ is had all the same
    EXPECT_EQ(ran.rows[5].at("resistance_error"),
              "Непозната стомана „S460“: възможни са S235, S275 и S355.");
    EXPECT_EQ(ran.rows[6].at("resistance_error"), "axial_force трябва да е число (kN), а не '1.5'");

    // Fed back in, the resistance's columns are made anew, not added again.
    const Ran again = run(ran.out, u',');
    EXPECT_EQ(again.out, ran.out);
}

TEST(Batch, DecimalCommaWithSemicolonsOrQuotes)
{
    Ran ran = run("lc;jc;lr2;j2\n600,0;1000;400;1000\n", u',');
    ASSERT_EQ(ran.rows.size(), 1u) << ran.out;
    EXPECT_EQ(ran.rows[0].at("mu_text"), "2,24");
    EXPECT_EQ(ran.rows[0].at("n"), "1,5");
    EXPECT_EQ(ran.out.substr(0, ran.out.find('\n')),
              "lc;jc;lr2;j2;n;mu;mu_text;mu_exact;difference;error;c_top;c_bottom;p;formula;"
              "warning;verdict;l_ef;l_ef_exact");

    // Unquoted under commas, 600,5 splits and would shift every later field: refused.
    ran = run("lc,jc,lr2,j2\n\"600,0\",1000,400,1000\n600,0,1000,400,1000\n", u',');
    ASSERT_EQ(ran.rows.size(), 2u);
    EXPECT_EQ(ran.rows[0].at("mu_text"), "2,24");
    EXPECT_EQ(ran.rows[0].at("lc"), "600,0");
    EXPECT_EQ(ran.rows[1].at("mu_text"), "");
    EXPECT_NE(ran.rows[1].at("error").find("the row has 5 fields but the header 4"),
              std::string::npos);
    // A point is no number under a decimal comma, as in the window.
    ran = run("lc;jc;lr2;j2\n600.0;1000;400;1000\n", u',');
    EXPECT_EQ(ran.rows.at(0).at("error"), "'600.0' is not a valid floating point value");
}

TEST(Batch, KeepsTheInputsFormAndTakesItsOwnOutputBack)
{
    const std::string first = run("\xEF\xBB\xBF"
                                  "lc,jc,lr2,j2\r\n600,1000,400,1000\r\n\r\n"
                                  "600,1000,400\r\n")
                                  .out;
    EXPECT_EQ(first.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_NE(first.find("lc,jc,lr2,j2,n,mu,mu_text,mu_exact,difference,error,c_top,c_bottom,p,"
                         "formula,warning,verdict,l_ef,l_ef_exact\r\n"),
              std::string::npos);
    const Ran again = run(first);
    EXPECT_EQ(again.out, first); // the old result columns are replaced, not added again
    ASSERT_EQ(again.rows.size(), 3u);
    EXPECT_EQ(again.rows[1].at("error"), ""); // the blank line went through as a blank row
    EXPECT_EQ(again.rows[2].at("error"), "Изберете сечение!"); // no j2, as an empty J field
    EXPECT_EQ(again.summary.rows, 2u);
}

TEST(Batch, InputsThatAreNoBatch)
{
    Ran ran = run("");
    EXPECT_TRUE(ran.summary.readable);
    EXPECT_EQ(ran.out, "");
    EXPECT_EQ(ran.summary.rows, 0u);

    ran = run("HEA 100,349.2,133.8\nHEA 120,606.2,230.9\n");
    EXPECT_FALSE(ran.summary.readable);
    EXPECT_EQ(ran.out, "");
    EXPECT_NE(ran.err.find("the first row is no header"), std::string::npos);

    ran = run("lc,jc,LC\n");
    EXPECT_FALSE(ran.summary.readable);
    EXPECT_NE(ran.err.find("the column 'lc' appears twice"), std::string::npos);

    ran = run("lc,jc,lr2,j2\n600,1000,400,1000\n\"open,1\n");
    EXPECT_FALSE(ran.summary.readable);
    EXPECT_EQ(ran.rows.size(), 1u); // what came before went out
    EXPECT_NE(ran.err.find("never closed"), std::string::npos);
}

TEST(Batch, ACatalogueThatCannotBeReadFailsOnlyTheRowsThatNeedIt)
{
    const std::string missing = std::string(TARVEL_DATA_DIR) + "/no such catalogue.xls";
    const Ran ran
        = run("lc,column,lr2,j2,jc\n600,HEB 200,400,1000,\n600,,400,1000,1000\n", u'.', missing);
    ASSERT_EQ(ran.rows.size(), 2u);
    EXPECT_EQ(ran.rows[0].at("error").rfind("Cannot open file \"", 0), 0u)
        << ran.rows[0].at("error");
    EXPECT_EQ(ran.rows[1].at("mu_text"), "2.24");
}

} // namespace
} // namespace tarvel::command
