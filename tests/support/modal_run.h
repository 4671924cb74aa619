#pragma once

// What the secondary window tests share: the application set up as the program sets it up, and
// a modal showing driven from inside its own loop, guarded by a watchdog so that a window that
// fails to close never hangs a test.

#include <QString>

#include <functional>

class QDialog;
class QWidget;

namespace tarvel::test {

// Tahoma registered and the program's window font, as at start-up.
void setUpProgramFonts();

struct ModalRun
{
    int result = -1; // what exec() returned
    bool activated = false; // the window became the active one before whileOpen ran
    bool timedOut = false; // the watchdog had to end the showing
};

// Shows the window with exec(); whileOpen runs inside its modal loop once the window is up.
// After timeoutMs the watchdog ends the loop itself and reports it.
ModalRun execWith(QDialog &window, const std::function<void()> &whileOpen, int timeoutMs = 5000);

// Empty when the window's frame sits in the middle of its screen's available area; otherwise
// where it is and where it should be.
QString centringError(const QWidget &window);

} // namespace tarvel::test
