// The class in compression of every catalogue section in every grade: the rolled sections that
// turn class 4 as the facts list them, hollow walls against their c/t, and the effective area
// that class 4 brings.

#include "resistance/section_properties.h"
#include "resistance/section_table.h"
#include "resistance/steel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

namespace tarvel::resistance {
namespace {

constexpr SteelGrade kGrades[] = {SteelGrade::S235, SteelGrade::S275, SteelGrade::S355};

SectionProperties propertiesIn(const SectionGeometry &section, SteelGrade grade)
{
    const double t = isRolledI(section.family) ? section.tf : section.t;
    return sectionProperties(section, yieldStrength(grade, t).value());
}

std::set<std::string> classFourRolled(SteelGrade grade)
{
    std::set<std::string> found;
    for (const SectionGeometry &s : sectionTable()) {
        if (isRolledI(s.family) && propertiesIn(s, grade).sectionClass == 4)
            found.insert(s.designation);
    }
    return found;
}

// The facts list IPE 550/600, HEA 800+ and HEB 1000 as class 4 in S235, and IPE 300–600, HEA 550+
// and HEB 700+ in S355. IPE 750x147, the catalogue's one IPE beyond 600, is class 4 in every
// grade as well: its web has c/t = (753 − 2·17 − 2·17)/13.2 = 51.9, above 42.
TEST(SectionClass, RolledSectionsOfClassFourAsTheFactsList)
{
    const std::set<std::string> s235
        = {"IPE 550", "IPE 600", "IPE 750x147", "HEA 800", "HEA 900", "HEA 1000", "HEB 1000"};
    const std::set<std::string> s355
        = {"IPE 300", "IPE 330",     "IPE 360", "IPE 400", "IPE 450", "IPE 500", "IPE 550",
           "IPE 600", "IPE 750x147", "HEA 550", "HEA 600", "HEA 650", "HEA 700", "HEA 800",
           "HEA 900", "HEA 1000",    "HEB 700", "HEB 800", "HEB 900", "HEB 1000"};
    EXPECT_EQ(classFourRolled(SteelGrade::S235), s235);
    EXPECT_EQ(classFourRolled(SteelGrade::S355), s355);
}

// A higher grade has a smaller ε, so no part of any section gets a lower class; and a class 4
// section, only that, loses area.
TEST(SectionClass, HigherGradeNeverLowersAClass)
{
    for (const SectionGeometry &s : sectionTable()) {
        SCOPED_TRACE(s.designation);
        SectionProperties previous {};
        for (const SteelGrade grade : kGrades) {
            const SectionProperties p = propertiesIn(s, grade);
            for (std::size_t i = 0; i < p.parts.size(); ++i)
                EXPECT_GE(p.parts[i].sectionClass, previous.parts[i].sectionClass);
            EXPECT_GE(p.sectionClass, previous.sectionClass);
            if (p.sectionClass == 4) {
                EXPECT_LT(p.effectiveArea, p.area) << steelName(grade);
            } else {
                EXPECT_EQ(p.effectiveArea, p.area) << steelName(grade);
            }
            previous = p;
        }
    }
}

// Hollow walls are internal parts of width c = h − 3t: SHS 300x300x6 has c/t = 47, class 4 even
// in S235, and the limits of 33ε, 38ε and 42ε apply at their edges.
TEST(SectionClass, HollowWalls)
{
    const struct
    {
        const char *designation;
        SteelGrade grade;
        double slenderness; // c/t of the walls along h
        int sectionClass;
    } cases[] = {
        {"SHS 300x300x6", SteelGrade::S235, 47, 4},
        {"SHS 100x100x3", SteelGrade::S235, 91.0 / 3, 1}, // 30.3 ≤ 33
        {"SHS 120x120x3", SteelGrade::S275, 37, 3}, // 38ε = 35.1 < 37 ≤ 42ε = 38.8
        {"SHS 120x120x3", SteelGrade::S355, 37, 4}, // 42ε = 34.2
        {"RHS 90x50x2", SteelGrade::S235, 42, 3}, // at 42ε exactly
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.designation) + " " + steelName(c.grade));
        const SectionGeometry *section = findSection(c.designation);
        ASSERT_NE(section, nullptr);
        const SectionProperties p = propertiesIn(*section, c.grade);
        EXPECT_NEAR(p.parts[0].slenderness, c.slenderness, 1e-9);
        EXPECT_EQ(p.sectionClass, c.sectionClass);
    }
}

// A class 4 hollow section: each of the four walls takes its own ρ. RHS 400x300x8 in S235: walls
// along h, c/t = 47, λ̄_p = 47/56.8 = 0.8275, ρ = 0.8872; along b, c/t = 34.5, ρ = 1.
TEST(SectionClass, HollowEffectiveArea)
{
    const SectionGeometry *section = findSection("RHS 400x300x8");
    ASSERT_NE(section, nullptr);
    const SectionProperties p = propertiesIn(*section, SteelGrade::S235);
    EXPECT_EQ(p.sectionClass, 4);
    EXPECT_NEAR(p.parts[0].plateSlenderness, 0.8275, 0.0001);
    EXPECT_NEAR(p.parts[0].rho, 0.8872, 0.0001);
    EXPECT_EQ(p.parts[1].rho, 1);
    EXPECT_NEAR(p.area - p.effectiveArea, 2 * (1 - p.parts[0].rho) * 376 * 8 / 100, 1e-9);
}

} // namespace
} // namespace tarvel::resistance
