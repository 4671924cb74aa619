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

// Each type's caption, icon, and what a screen reader calls the icon.
struct TypeInfo
{
    DialogType type;
    QString caption;
    QMessageBox::Icon icon;
    QString pictureName;
};

const std::array<TypeInfo, 4> &dialogTypes()
{
    static const std::array<TypeInfo, 4> types {{
        {DialogType::Warning, u"Warning"_s, QMessageBox::Warning, u"Предупреждение"_s},
        {DialogType::Error, u"Error"_s, QMessageBox::Critical, u"Грешка"_s},
        {DialogType::Information, u"Information"_s, QMessageBox::Information, u"Информация"_s},
        {DialogType::Confirmation, u"Confirm"_s, QMessageBox::Question, u"Въпрос"_s},
    }};
    return types;
}

const TypeInfo &infoOf(DialogType type)
{
    for (const TypeInfo &info : dialogTypes()) {
        if (info.type == type)
            return info;
    }
    return dialogTypes().front();
}

QString pictureName(QMessageBox::Icon icon)
{
    for (const TypeInfo &info : dialogTypes()) {
        if (info.icon == icon)
            return info.pictureName;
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
    ScreenCentredBox box(infoOf(type).icon, infoOf(type).caption, text, QMessageBox::NoButton,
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
