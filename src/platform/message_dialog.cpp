#include "platform/message_dialog.h"

#include "platform/centre_on_screen.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include <array>

using namespace Qt::Literals::StringLiterals;

namespace tarvel::platform {

namespace {

struct ButtonInfo
{
    DialogButton button;
    QString caption;
    QMessageBox::ButtonRole role;
    int result;
};

// The fixed order in which the buttons stand, left to right.
const std::array<ButtonInfo, 4> &buttonOrder()
{
    static const std::array<ButtonInfo, 4> order {{
        {DialogButton::Yes, u"&Yes"_s, QMessageBox::YesRole, mrYes},
        {DialogButton::No, u"&No"_s, QMessageBox::NoRole, mrNo},
        {DialogButton::Ok, u"OK"_s, QMessageBox::AcceptRole, mrOk},
        {DialogButton::Cancel, u"Cancel"_s, QMessageBox::RejectRole, mrCancel},
    }};
    return order;
}

QString captionOf(DialogType type)
{
    switch (type) {
    case DialogType::Warning:
        return u"Warning"_s;
    case DialogType::Error:
        return u"Error"_s;
    case DialogType::Information:
        return u"Information"_s;
    case DialogType::Confirmation:
        return u"Confirm"_s;
    }
    return {};
}

QMessageBox::Icon iconOf(DialogType type)
{
    switch (type) {
    case DialogType::Warning:
        return QMessageBox::Warning;
    case DialogType::Error:
        return QMessageBox::Critical;
    case DialogType::Information:
        return QMessageBox::Information;
    case DialogType::Confirmation:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

// A message box that places itself in the middle of the screen rather than of its owner.
class ScreenCentredBox : public QMessageBox
{
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent *event) override
    {
        QMessageBox::showEvent(event);
        centreOnScreen(this);
    }
};

} // namespace

int MessageDlg(const QString &text, DialogType type, DialogButtons buttons)
{
    ScreenCentredBox box(iconOf(type), captionOf(type), text, QMessageBox::NoButton,
                         QApplication::activeWindow());
    box.setWindowModality(Qt::ApplicationModal);

    QAbstractButton *defaultButton = nullptr;
    QAbstractButton *escapeButton = nullptr;
    std::array<QPushButton *, 4> made {};
    for (std::size_t i = 0; i < buttonOrder().size(); ++i) {
        const ButtonInfo &info = buttonOrder()[i];
        if (buttons.testFlag(info.button))
            made[i] = box.addButton(info.caption, info.role);
    }
    // Default: OK, else Yes. Escape: Cancel, else No, else OK.
    defaultButton = made[2] ? made[2] : made[0];
    for (const std::size_t i : {std::size_t {3}, std::size_t {1}, std::size_t {2}}) {
        if (made[i]) {
            escapeButton = made[i];
            break;
        }
    }
    if (defaultButton)
        box.setDefaultButton(qobject_cast<QPushButton *>(defaultButton));
    if (escapeButton)
        box.setEscapeButton(escapeButton);

    box.exec();
    const QAbstractButton *pressed = box.clickedButton();
    for (std::size_t i = 0; i < made.size(); ++i) {
        if (made[i] && made[i] == pressed)
            return buttonOrder()[i].result;
    }
    return mrNone;
}

} // namespace tarvel::platform
