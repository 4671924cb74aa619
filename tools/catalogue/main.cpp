// Writes the section catalogue from the section facts:
//   generate-catalogue <sections.csv> <catalogue.csv>
// The output is written only when every row could be made.

#include "catalogue/catalogue.h"
#include "catalogue/section_facts.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

int main(int argc, char **argv)
{
    // Exit code 2 means wrong usage, and 1 means any failure to read, parse, check or write.
    if (argc != 3) {
        std::cerr << "usage: generate-catalogue <sections.csv> <catalogue.csv>\n";
        return 2;
    }

    // Binary mode keeps CR bytes, which splitLines then removes.
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::cerr << "cannot open " << argv[1] << '\n';
        return 1;
    }
    const std::string text {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};

    const auto facts = tarvel::catalogue::parseSectionFacts(text);
    if (!facts.ok()) {
        std::cerr << argv[1] << ": " << facts.error << '\n';
        return 1;
    }
    const auto catalogue = tarvel::catalogue::makeCatalogue(facts.facts);
    if (!catalogue.ok()) {
        std::cerr << argv[1] << ": " << catalogue.error << '\n';
        return 1;
    }

    // The output is opened only after both checks pass, so a failing run leaves an existing output
    // file untouched.
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out << tarvel::catalogue::writeCatalogueCsv(catalogue.rows);
    // Closing first flushes the buffer, so a failed write shows in the stream state checked next.
    out.close();
    if (!out) {
        std::cerr << "cannot write " << argv[2] << '\n';
        return 1;
    }
    return 0;
}
