#include "command/csv.h"

#include <exception>

namespace tarvel::command {

namespace {

constexpr std::size_t kBufferBytes = 64 * 1024;
constexpr int kEnd = -1;

} // namespace

CsvReader::CsvReader(std::streambuf &input)
    : m_input(input)
    , m_buffer(kBufferBytes)
{ }

int CsvReader::peek()
{
    if (m_position == m_size) {
        std::streamsize got = 0;
        if (m_error.empty()) {
            // A file stream throws when the system refuses a read (a folder given as the file):
            // that ends the input here, with the reason.
            try {
                got = m_input.sgetn(m_buffer.data(), static_cast<std::streamsize>(m_buffer.size()));
            } catch (const std::exception &e) {
                m_error = std::string("the input cannot be read: ") + e.what();
            }
        }
        m_position = 0;
        m_size = got > 0 ? static_cast<std::size_t>(got) : 0;
        if (m_size == 0)
            return kEnd;
    }
    return static_cast<unsigned char>(m_buffer[m_position]);
}

int CsvReader::take()
{
    const int c = peek();
    if (c != kEnd)
        ++m_position;
    return c;
}

bool CsvReader::fail(std::string message)
{
    m_error = std::move(message);
    return false;
}

CsvReader::Status CsvReader::next(std::vector<std::string> &fields)
{
    fields.clear();
    if (!m_error.empty())
        return Status::Error;
    if (!m_started) {
        m_started = true;
        if (peek() == 0xEF) {
            // Only a whole byte-order mark is skipped; the bytes of anything else stay.
            const std::size_t at = m_position;
            if (m_size - at >= 3 && m_buffer[at + 1] == '\xBB' && m_buffer[at + 2] == '\xBF') {
                m_position += 3;
                m_hadByteOrderMark = true;
            }
        }
    }
    if (peek() == kEnd)
        return m_error.empty() ? Status::End : Status::Error;

    m_recordLine = m_line;
    std::size_t recordBytes = 0;
    fields.emplace_back();
    bool quoted = false; // inside a quoted part of the current field
    for (;;) {
        const int c = take();
        if (++recordBytes > kMaxRecordBytes) {
            fail("the row on line " + std::to_string(m_recordLine) + " is longer than "
                 + std::to_string(kMaxRecordBytes) + " bytes (a quote that is never closed?)");
            return Status::Error;
        }
        if (c == kEnd) {
            if (!m_error.empty())
                return Status::Error;
            if (quoted) {
                fail("the quoted field on line " + std::to_string(m_recordLine)
                     + " is never closed");
                return Status::Error;
            }
            break;
        }
        const char ch = static_cast<char>(c);
        if (quoted) {
            if (ch == '"') {
                if (peek() == '"') {
                    take();
                    fields.back().push_back('"');
                } else {
                    quoted = false;
                }
            } else {
                if (ch == '\n' || (ch == '\r' && peek() != '\n'))
                    ++m_line;
                fields.back().push_back(ch);
            }
            continue;
        }
        if (ch == '"' && fields.back().empty()) {
            quoted = true;
        } else if (m_separator != 0 ? ch == m_separator : ch == ',' || ch == ';') {
            m_separator = ch;
            fields.emplace_back();
        } else if (ch == '\n' || ch == '\r') {
            const bool crlf = ch == '\r' && peek() == '\n';
            if (crlf)
                take();
            if (!m_firstRecordDone)
                m_firstLineEnd = crlf ? "\r\n" : ch == '\r' ? "\r" : "\n";
            ++m_line;
            break;
        } else {
            // A quote inside an unquoted field, or after a closed quoted part, is taken as it
            // stands: lenient, as spreadsheets are.
            fields.back().push_back(ch);
        }
    }
    // The header alone decides the separator: with one field it has none, and the comma stands
    // (a data row's decimal comma must not become the separator).
    if (!m_firstRecordDone && m_separator == 0)
        m_separator = ',';
    m_firstRecordDone = true;
    return Status::Record;
}

void appendCsvRecord(std::string &out, const std::vector<std::string> &fields, char separator,
                     std::string_view lineEnd, CsvRecordKind kind)
{
    const std::string needsQuotes = kind == CsvRecordKind::Header
        ? std::string(",;\"\r\n")
        : std::string {separator, '"', '\r', '\n'};
    bool first = true;
    for (const std::string &field : fields) {
        if (!first)
            out.push_back(separator);
        first = false;
        if (field.find_first_of(needsQuotes) == std::string::npos) {
            out += field;
            continue;
        }
        out.push_back('"');
        for (const char ch : field) {
            if (ch == '"')
                out.push_back('"');
            out.push_back(ch);
        }
        out.push_back('"');
    }
    out += lineEnd;
}

} // namespace tarvel::command
