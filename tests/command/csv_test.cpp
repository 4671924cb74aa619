// The CSV reader and writer: records as RFC 4180 and spreadsheets write them, and inputs that
// cannot be read on.

#include "command/csv.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace tarvel::command {
namespace {

using Records = std::vector<std::vector<std::string>>;

struct Read
{
    Records records;
    char separator = 0;
    std::string lineEnd;
    bool byteOrderMark = false;
    std::string error;
};

Read readAll(const std::string &text)
{
    std::stringbuf input(text);
    CsvReader reader(input);
    Read read;
    std::vector<std::string> fields;
    CsvReader::Status status;
    while ((status = reader.next(fields)) == CsvReader::Status::Record)
        read.records.push_back(fields);
    if (status == CsvReader::Status::Error)
        read.error = reader.error();
    read.separator = reader.separator();
    read.lineEnd = reader.lineEnd();
    read.byteOrderMark = reader.hadByteOrderMark();
    return read;
}

TEST(CsvReader, Records)
{
    struct Case
    {
        const char *name;
        std::string text;
        Records records;
        char separator;
    };
    const std::vector<Case> cases {
        {"empty input", "", {}, ','},
        {"no final line end", "a,b\n1,2", {{"a", "b"}, {"1", "2"}}, ','},
        {"final line end makes no empty record", "a,b\n1,2\n", {{"a", "b"}, {"1", "2"}}, ','},
        {"CR LF and lone CR", "a,b\r\n1,2\r3,4\r\n", {{"a", "b"}, {"1", "2"}, {"3", "4"}}, ','},
        {"blank line is one empty field", "a\n\nb\n", {{"a"}, {""}, {"b"}}, ','},
        {"ragged rows", "a,b,c\n1\n1,2,3,4\n", {{"a", "b", "c"}, {"1"}, {"1", "2", "3", "4"}}, ','},
        {"quoted separator, quote and line breaks",
         "a,b\n\"600,5\",\"say \"\"hi\"\"\"\n\"two\r\nlines\",\"\"\n",
         {{"a", "b"}, {"600,5", "say \"hi\""}, {"two\r\nlines", ""}},
         ','},
        {"semicolons from the header", "a;b,c\n1,5;2\n", {{"a", "b,c"}, {"1,5", "2"}}, ';'},
        {"the first separator decides", "a,b;c\n", {{"a", "b;c"}}, ','},
        {"quote inside an unquoted field stays", "a\"b,\"c\"d\n", {{"a\"b", "cd"}}, ','},
        {"NUL bytes are data, also before the separator is known",
         std::string("a\0b,c\0\n", 7),
         {{std::string("a\0b", 3), std::string("c\0", 2)}},
         ','},
        {"byte-order mark",
         "\xEF\xBB\xBF"
         "a,b\n",
         {{"a", "b"}},
         ','},
        {"half a byte-order mark is data",
         "\xEF\xBB"
         "a\n",
         {{"\xEF\xBB"
           "a"}},
         ','},
    };
    for (const Case &c : cases) {
        const Read read = readAll(c.text);
        EXPECT_EQ(read.error, "") << c.name;
        EXPECT_EQ(read.records, c.records) << c.name;
        EXPECT_EQ(read.separator, c.separator) << c.name;
    }
    EXPECT_TRUE(readAll("\xEF\xBB\xBF"
                        "a\n")
                    .byteOrderMark);
    EXPECT_EQ(readAll("a\r\nb\n").lineEnd, "\r\n");
    EXPECT_EQ(readAll("a\nb\r\n").lineEnd, "\n");
}

// The header alone says how fields are separated: with a single field it says comma, and a
// semicolon or a decimal comma in a later row must not decide it.
TEST(CsvReader, AOneFieldHeaderKeepsTheComma)
{
    const Read semicolons = readAll("lc\n600;1000\n700,5\n");
    EXPECT_EQ(semicolons.separator, ',');
    EXPECT_EQ(semicolons.records, (Records {{"lc"}, {"600;1000"}, {"700", "5"}}));
}

TEST(CsvReader, StopsWithAReasonWhereItCannotGoOn)
{
    Read read = readAll("a,b\n1,2\n3,\"never closed\n4,5\n");
    EXPECT_EQ(read.records, (Records {{"a", "b"}, {"1", "2"}}));
    EXPECT_EQ(read.error, "the quoted field on line 3 is never closed");

    // A runaway quote in a large file ends at the record limit, not at the end of memory.
    const std::string runaway
        = "a\n\"" + std::string(CsvReader::kMaxRecordBytes + 10, 'x') + "\"\n";
    read = readAll(runaway);
    EXPECT_EQ(read.records, (Records {{"a"}}));
    EXPECT_NE(read.error.find("the row on line 2 is longer than"), std::string::npos);
}

// A file stream throws where the system refuses a read, as for a folder given as the file.
TEST(CsvReader, TurnsARefusedReadIntoItsReason)
{
    struct Refusing : std::stringbuf
    {
        using std::stringbuf::stringbuf;
        std::streamsize xsgetn(char *, std::streamsize) override
        {
            throw std::ios_base::failure("Is a directory");
        }
    };
    Refusing input("a,b\n");
    CsvReader reader(input);
    std::vector<std::string> fields;
    EXPECT_EQ(reader.next(fields), CsvReader::Status::Error);
    EXPECT_NE(reader.error().find("the input cannot be read: Is a directory"), std::string::npos)
        << reader.error();
}

TEST(CsvWriter, QuotesWhatNeedsItAndReadsBack)
{
    const std::vector<std::string> fields {"plain", "600,5", "say \"hi\"", "two\nlines", "", ";"};
    std::string out;
    appendCsvRecord(out, fields, ',', "\r\n");
    EXPECT_EQ(out, "plain,\"600,5\",\"say \"\"hi\"\"\",\"two\nlines\",,;\r\n");
    EXPECT_EQ(readAll(out).records, Records {fields});

    out.clear();
    appendCsvRecord(out, fields, ';', "\n");
    EXPECT_EQ(out, "plain;600,5;\"say \"\"hi\"\"\";\"two\nlines\";;\";\"\n");
    EXPECT_EQ(readAll(out).records, Records {fields});
}

// The reader takes the separator from the first one it meets in the header, so a header field
// holding the other separator must not stand bare, or the output would not read back.
TEST(CsvWriter, AHeaderFieldWithTheOtherSeparatorReadsBack)
{
    for (const char separator : {',', ';'}) {
        const Records records {{"a;b", "c,d", "e"}, {"1", "2", "3"}};
        std::string out;
        appendCsvRecord(out, records[0], separator, "\n", CsvRecordKind::Header);
        appendCsvRecord(out, records[1], separator, "\n");
        EXPECT_EQ(readAll(out).records, records) << out;
    }
}

} // namespace
} // namespace tarvel::command
