#pragma once

// The reference window: a picture of six textbook column cases, each with its effective-length
// factor. It has no state and no control that takes the focus; the main window's "коеф."
// button shows the one instance modally, centred on the screen each time.

#include <QDialog>

namespace tarvel::platform {
class PictureBox;
}

namespace tarvel::ui {

class TForm2 : public QDialog
{
    Q_OBJECT

public:
    // Created hidden, owned by the main window, which keeps it in front and off the taskbar.
    explicit TForm2(QWidget *parent);

    platform::PictureBox *Image1 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void loadPicture();
};

} // namespace tarvel::ui
