#pragma once

// What the workbook reader hands back: from each step a value or the error that explains why
// there is none, and from the whole read the sheet or that error. Each layer returns these
// instead of throwing, so a damaged file can only ever end in a message.

#include "sections/sheet.h"

#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace tarvel::sections {

struct ReadError
{
    enum class Kind {
        NotAWorkbook, // no compound file, or no "Workbook" stream in it
        Unsupported, // a readable file in a form we do not read (another BIFF version, encryption)
        Damaged, // the bytes contradict themselves: chains, records or strings run astray
        CannotOpen, // the file could not be opened or read; the message names it and the reason
    };
    Kind kind;
    std::string message;
};

// The result of one step of the reader.
template<typename T> class ReadStep
{
public:
    ReadStep(T value)
        : m_state(std::move(value))
    { }
    ReadStep(ReadError error)
        : m_state(std::move(error))
    { }

    bool ok() const { return m_state.index() == 0; }
    T &value() { return std::get<0>(m_state); }
    const T &value() const { return std::get<0>(m_state); }
    ReadError &error() { return std::get<1>(m_state); }
    const ReadError &error() const { return std::get<1>(m_state); }

private:
    std::variant<T, ReadError> m_state;
};

// The result of a whole read: the first worksheet, or the error that ended the read.
struct ReadResult
{
    std::optional<Sheet> sheet; // set when the read succeeded
    ReadError error {}; // when it failed: its kind, and the message shown to the user

    bool ok() const { return sheet.has_value(); }
};

// "The file "" is invalid": the one message for bytes that are no Excel 97-2003 workbook at all.
ReadError notAWorkbook();
ReadError damaged(std::string message);
ReadError unsupported(std::string message);

// "0x00FD" style, for naming record ids and offsets in messages.
std::string hex16(unsigned value);

} // namespace tarvel::sections
