#include "platform/message_dialog.h"

#include "platform/centre_on_screen.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include <array>
#include <initializer_list>
#include <map>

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

QString pictureName(QMessageBox::Icon icon)
{
    switch (icon) {
    case QMessageBox::Warning:
        return u"Предупреждение"_s;
    case QMessageBox::Critical:
        return u"Грешка"_s;
    case QMessageBox::Information:
        return u"Информация"_s;
    case QMessageBox::Question:
        return u"Въпрос"_s;
    case QMessageBox::NoIcon:
        break;
    }
    return {};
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

void nameForScreenReaders(QMessageBox &box)
{
    // Qt shows the picture in a label of its own; its name is Qt's, not ours to rely on, so
    // the first label that holds a picture is taken.
    for (QLabel *label : box.findChildren<QLabel *>()) {
        if (!label->pixmap().isNull()) {
            label->setAccessibleName(pictureName(box.icon()));
            break;
        }
    }
    if (auto *row = box.findChild<QDialogButtonBox *>())
        row->setAccessibleName(u"Бутони"_s);
}

int MessageDlg(const QString &text, DialogType type, DialogButtons buttons)
{
    ScreenCentredBox box(iconOf(type), captionOf(type), text, QMessageBox::NoButton,
                         QApplication::activeWindow());
    box.setWindowModality(Qt::ApplicationModal);

    std::map<QMessageBox::ButtonRole, QPushButton *> made;
    for (const ButtonInfo &info : buttonOrder()) {
        if (buttons.testFlag(info.button))
            made[info.role] = box.addButton(info.caption, info.role);
    }
    const auto first
        = [&made](std::initializer_list<QMessageBox::ButtonRole> preferred) -> QPushButton * {
        for (const QMessageBox::ButtonRole role : preferred) {
            if (const auto found = made.find(role); found != made.end())
                return found->second;
        }
        return nullptr;
    };
    // Default: OK, else Yes. Escape: Cancel, else No, else OK. Chosen by role, whatever the order.
    if (QPushButton *defaultButton = first({QMessageBox::AcceptRole, QMessageBox::YesRole}))
        box.setDefaultButton(defaultButton);
    if (QPushButton *escapeButton
        = first({QMessageBox::RejectRole, QMessageBox::NoRole, QMessageBox::AcceptRole}))
        box.setEscapeButton(escapeButton);

    nameForScreenReaders(box);
    box.exec();
    const QAbstractButton *pressed = box.clickedButton();
    for (const ButtonInfo &info : buttonOrder()) {
        const auto found = made.find(info.role);
        if (found != made.end() && found->second == pressed)
            return info.result;
    }
    return mrNone;
}

} // namespace tarvel::platform
