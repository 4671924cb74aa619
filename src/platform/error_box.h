#pragma once

// The standard error box: every error that leaves a handler ends here.

#include <QString>

#include <exception>

class QWidget;

namespace tarvel::platform {

// The text shown for a message: a full stop is appended when the last character's code is
// above that of the full stop (a letter, a digit, a question mark), so "x." and "x!" stay.
QString errorBoxText(const QString &message);

// The message of an error as the box shows it: the innermost wrapped error's message, unless that
// is empty; an error that is none of ours (or no std::exception at all) gives an empty text.
QString messageOf(const std::exception_ptr &error);

// True for the silent error, which is dropped without a box.
bool isAbort(const std::exception_ptr &error);

// Shows the box: the application title as caption, the stop icon and one OK button, modal and
// owned by the active window.
void ShowException(const std::exception_ptr &error);

} // namespace tarvel::platform
