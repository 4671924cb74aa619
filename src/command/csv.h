#pragma once

// CSV as RFC 4180 writes it, read as a stream: one record at a time, so that a batch of any
// length needs memory for one row only. Quoted fields may hold separators, doubled quotes and
// line breaks; line ends are LF, CR LF or a lone CR; a UTF-8 byte-order mark at the start is
// skipped. The field separator is the first comma or semicolon outside quotes in the first
// record (a comma when there is none), so that files saved by a spreadsheet under a decimal
// comma, which separates by semicolons, read as they are.

#include <cstddef>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

namespace tarvel::command {

class CsvReader
{
public:
    // No record may be longer than this: a quote that is never closed would otherwise swallow
    // the whole rest of a file of any size into one field.
    static constexpr std::size_t kMaxRecordBytes = std::size_t {1} << 20;

    explicit CsvReader(std::streambuf &input);

    enum class Status {
        Record, // fields holds the next record
        End, // no more records
        Error, // the input cannot be read on: error() says why
    };
    Status next(std::vector<std::string> &fields);

    const std::string &error() const { return m_error; }
    char separator() const { return m_separator == 0 ? ',' : m_separator; }
    bool hadByteOrderMark() const { return m_hadByteOrderMark; }
    // The line end of the first record, for an output that looks like its input.
    std::string_view lineEnd() const { return m_firstLineEnd; }
    // The line on which the last record read began, counted from 1.
    std::size_t recordLine() const { return m_recordLine; }

private:
    int peek();
    int take();
    bool fail(std::string message);

    std::streambuf &m_input;
    std::vector<char> m_buffer;
    std::size_t m_position = 0;
    std::size_t m_size = 0;
    bool m_started = false;
    bool m_hadByteOrderMark = false;
    char m_separator = 0; // 0 until the first record shows it
    std::string_view m_firstLineEnd = "\n";
    bool m_firstRecordDone = false;
    std::size_t m_line = 1;
    std::size_t m_recordLine = 1;
    std::string m_error;
};

// A header quotes the fields that hold either separator, as a reader takes the separator from
// the first comma or semicolon it meets there; a row quotes only those holding its own.
enum class CsvRecordKind { Row, Header };

// Appends one record, quoting the fields that hold a separator (as its kind says), a quote or a
// line break.
void appendCsvRecord(std::string &out, const std::vector<std::string> &fields, char separator,
                     std::string_view lineEnd, CsvRecordKind kind = CsvRecordKind::Row);

} // namespace tarvel::command
