#pragma once

// The outcome of one step of the workbook reader: a value, or the message that explains why
// there is none. Each layer returns these instead of throwing, so a damaged file can only ever
// end in a message.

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
    };
    Kind kind;
    std::string message;
};

template<typename T> class Outcome
{
public:
    Outcome(T value)
        : m_state(std::move(value))
    { }
    Outcome(ReadError error)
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

// "The file "" is invalid": the one message for bytes that are no Excel 97-2003 workbook at all.
ReadError notAWorkbook();
ReadError damaged(std::string message);
ReadError unsupported(std::string message);

// "0x00FD" style, for naming record ids and offsets in messages.
std::string hex16(unsigned value);

} // namespace tarvel::sections
