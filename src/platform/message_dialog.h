#pragma once

// The classic message dialog: caption by dialog type, the matching icon, buttons in a fixed
// order, modal and centred on the screen. Returns the modal result of the button pressed.

#include <QFlags>
#include <QString>

class QMessageBox;

namespace tarvel::platform {

enum class DialogType { Warning, Error, Information, Confirmation };

enum class DialogButton { Yes = 0x1, No = 0x2, Ok = 0x4, Cancel = 0x8 };
Q_DECLARE_FLAGS(DialogButtons, DialogButton)
Q_DECLARE_OPERATORS_FOR_FLAGS(DialogButtons)

// Modal results, as the callers compare them.
enum ModalResult { mrNone = 0, mrOk = 1, mrCancel = 2, mrYes = 6, mrNo = 7 };

// The default button is OK if present, else Yes; Esc (and the title bar's close box) answers
// Cancel if present, else No, else OK.
int MessageDlg(const QString &text, DialogType type, DialogButtons buttons);

// Names the box's picture and its row of buttons in Bulgarian for screen readers, which Qt
// leaves unnamed; the text and the buttons speak for themselves.
void nameForScreenReaders(QMessageBox &box);

} // namespace tarvel::platform
