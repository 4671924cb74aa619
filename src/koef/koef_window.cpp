#include "koef/koef_window.h"

#include "platform/built_in_picture.h"
#include "platform/centre_on_screen.h"
#include "platform/fonts.h"
#include "platform/picture_box.h"

#include <QKeyEvent>
#include <QShowEvent>

using namespace Qt::Literals::StringLiterals;

namespace tarvel::ui {

TForm2::TForm2(QWidget *parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    setObjectName(u"Form2"_s);
    setWindowTitle(u"Изкълчвателни коеф."_s);
    setAccessibleName(windowTitle()); // a screen reader announces the window by its caption
    setFont(platform::tahoma(11));
    setFixedSize(539, 212);
    setSizeGripEnabled(false);
    setFocusPolicy(Qt::NoFocus);
    // The drawing's cream ground is not drawn, so the lines stand on the button face.
    setBackgroundRole(QPalette::Button);

    // The picture is a little larger than its box; the part cut off holds no drawing.
    Image1 = new platform::PictureBox(this);
    Image1->setObjectName(u"Image1"_s);
    Image1->setAccessibleName(u"Случаи на изкълчване на колона"_s);
    Image1->setAccessibleDescription(
        u"Шест колони с различно опиране на краищата, всяка с коефициента си μ: "
        u"2, 1, 0,7, 0,5, 1 и 1"_s);
    Image1->setAutoSize(false);
    Image1->setGeometry(8, 8, 529, 201);
}

// The picture is decoded when the window is first shown, not while the program starts.
void TForm2::loadPicture()
{
    if (Image1->picture().isNull())
        Image1->setPicture(platform::builtInPicture(u"column-cases"_s));
}

void TForm2::showEvent(QShowEvent *event)
{
    loadPicture();
    QDialog::showEvent(event);
    // Each showing by the program starts in the middle of the screen, wherever the user left
    // the window; a restore from the taskbar (a spontaneous show) keeps its place.
    if (!event->spontaneous())
        platform::centreOnScreen(this);
}

// The window has no cancel button: Esc does nothing. It closes by its title bar only.
void TForm2::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace tarvel::ui
