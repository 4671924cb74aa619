#pragma once

// The errors that leave an event handler. Each carries the text the standard error box shows;
// a wrapped inner error, thrown with std::throw_with_nested, is shown instead when it has one.

#include <QString>

#include <exception>

namespace tarvel::platform {

class Exception : public std::exception
{
public:
    explicit Exception(QString message)
        : m_message(std::move(message))
    { }

    const QString &message() const noexcept { return m_message; }
    const char *what() const noexcept override { return "tarvel::platform::Exception"; }

private:
    QString m_message;
};

// The silent error: it ends a handler without any box.
class Abort : public Exception
{
public:
    Abort()
        : Exception(QString())
    { }
};

} // namespace tarvel::platform
