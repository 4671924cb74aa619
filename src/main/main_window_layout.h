#pragma once

// The main window's description: every control's name, kind, text, place, size, keyboard
// position, font and colours, in one table. The window's code builds its controls from it and
// is then about behaviour, not coordinates.

#include <QColor>
#include <QRect>
#include <QString>
#include <QStringList>

#include <span>

class QWidget;

namespace tarvel::ui {

enum class ControlKind { Picture, Label, Edit, RadioGroup, CheckBox, Button, Grid };

struct ControlSpec
{
    const char *name; // object name, and the member that holds the control
    ControlKind kind;
    QString text; // caption, label text or initial edit text
    QRect geometry; // client coordinates at 96 dpi
    int tabOrder = -1; // position in the keyboard order; -1: takes no focus
    QString accessibleName; // what a screen reader says
    QStringList items = {}; // radio groups
    int columns = 1; // radio groups
    int fontPixels = 11; // character height: Tahoma 8 pt unless stated
    bool bold = false;
    bool centred = false; // edit boxes: text centred
    QColor textColour = {}; // invalid: the system's window-text colour
    QColor background = {}; // invalid: the control's usual background
    bool enabled = true;
};

inline constexpr QSize MainWindowClientSize {701, 743};
inline constexpr int MainWindowFontPixels = 11;

// The controls, in the order they are created: pictures and labels first, bottom to top, so
// that every other control is drawn above them.
std::span<const ControlSpec> mainWindowControls();

// The row of the table for one control; the name must be in the table.
const ControlSpec &mainWindowControl(const char *name);

// Creates the control the row describes, as a child of parent, with its place, text, font,
// colours, object name and accessible name.
QWidget *createControl(const ControlSpec &spec, QWidget *parent);

} // namespace tarvel::ui
