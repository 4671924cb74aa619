#pragma once

// The About window: the buckled-frame drawing, the product name and version, the maker's logo,
// the contact, author and dates lines, and a close button. Its title bar carries the caption
// alone; the one way out is "Затвори", which has the focus, so Enter and Space press it too.
// The main window's "За програмата" button shows the one instance modally, centred each time.

#include <QDialog>

class QLabel;
class QPushButton;

namespace tarvel::platform {
class PictureBox;
}

namespace tarvel::ui {

class TAboutForm : public QDialog
{
    Q_OBJECT

public:
    // Created hidden, owned by the main window, which keeps it in front and off the taskbar.
    explicit TAboutForm(QWidget *parent);

    void BitBtn2Click();

    QLabel *Image1 = nullptr; // stretched drawing
    QLabel *Label4 = nullptr;
    QLabel *Label5 = nullptr;
    platform::PictureBox *Image2 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label8 = nullptr;
    QLabel *Label1 = nullptr;
    QPushButton *BitBtn2 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void loadPictures();
    QLabel *addLabel(const char *name, const QString &text, QPoint topLeft,
                     const QString &accessibleName);

    bool m_picturesLoaded = false;
};

} // namespace tarvel::ui
