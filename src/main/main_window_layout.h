#pragma once

// The main window's description: every control's name, kind, text, place, size, keyboard
// position, font, colours and accessible name, in one table. The window's code builds its
// controls from it and is then about behaviour, not coordinates.

#include "main/main_window.h"

#include <QColor>
#include <QRect>
#include <QString>
#include <QStringList>

#include <span>
#include <variant>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace tarvel::platform {
class PictureBox;
class RadioGroup;
} // namespace tarvel::platform

namespace tarvel::ui {

class SectionGrid;

// In the order of ControlMember's alternatives.
enum class ControlKind { Picture, Label, Edit, RadioGroup, CheckBox, Button, Grid };

// The member of the window that holds a control; its class gives the control's kind.
using ControlMember
    = std::variant<platform::PictureBox * TForm1::*, QLabel * TForm1::*, QLineEdit * TForm1::*,
                   platform::RadioGroup * TForm1::*, QCheckBox * TForm1::*, QPushButton * TForm1::*,
                   SectionGrid * TForm1::*>;

enum class Alignment { Left, Centre };

struct ControlRow
{
    const char *name; // object name, the name of the member that holds the control
    ControlMember member;
    QString accessibleName; // what a screen reader says, in the window's language
    QString text = {}; // caption, label text or initial edit text
    QRect rect = {}; // client coordinates at 96 dpi
    int tabOrder = -1; // position in the keyboard order; -1: takes no focus
    QStringList items = {}; // radio groups
    int columns = 1; // radio groups
    int fontPixels = 11; // character height: Tahoma 8 pt unless stated
    bool bold = false;
    Alignment alignment = Alignment::Left; // edit boxes
    QColor textColour = {}; // invalid: the system's window-text colour
    QColor background = {}; // invalid: the control's usual background
    bool enabled = true;

    ControlKind kind() const { return static_cast<ControlKind>(member.index()); }
};

inline constexpr QSize MainWindowClientSize {701, 743};
inline constexpr int MainWindowFontPixels = 11;

// The controls, in the order they are created: pictures and labels first, bottom to top, so
// that every other control is drawn above them.
std::span<const ControlRow> mainWindowControls();

// Creates the control the row describes, as a child of parent, with its place, text, font,
// colours, object name and accessible name.
QWidget *createControl(const ControlRow &row, QWidget *parent);

} // namespace tarvel::ui
