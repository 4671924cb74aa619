// The calculate button: reads the case, the base condition and the six texts, and shows μ, the
// missing-section message or the error.

#include "main/main_window.h"

#include "calculation/effective_length.h"
#include "platform/exceptions.h"
#include "platform/message_dialog.h"
#include "platform/radio_group.h"
#include "platform/regional_settings.h"

#include <QCheckBox>
#include <QLineEdit>

namespace tarvel::ui {

void TForm1::OkBtnClick()
{
    using namespace calculation;
    const FrameCase frameCase = CheckBox2->isChecked() ? FrameCase::OneBeam : FrameCase::TwoBeams;
    const BaseCondition base
        = RadioGroup2->itemIndex() == 1 ? BaseCondition::Fixed : BaseCondition::Hinged;
    const FieldTexts texts {Lc_Edit->text().toStdU16String(),  Lr1_Edit->text().toStdU16String(),
                            Lr2_Edit->text().toStdU16String(), J1_Edit->text().toStdU16String(),
                            J2_Edit->text().toStdU16String(),  Jc_Edit->text().toStdU16String()};

    const char16_t separator = platform::regionalDecimalSeparator().unicode();
    const Outcome outcome = CalculateEffectiveLength(frameCase, base, texts, separator);
    const QString text = QString::fromStdU16String(outcome.text);
    if (outcome.kind == Outcome::Kind::Result) {
        Result_Edit->setText(text);
        // A long μ does not fit the box: show its beginning, not a tail that reads as another
        // number.
        Result_Edit->setCursorPosition(0);
    }
    Q_EMIT pressEnded({frameCase, base, texts, outcome, separator});
    switch (outcome.kind) {
    case Outcome::Kind::MissingSection:
        platform::MessageDlg(text, platform::DialogType::Confirmation, platform::DialogButton::Ok);
        return;
    case Outcome::Kind::Result:
        return;
    case Outcome::Kind::Error:
        throw platform::Exception(text);
    }
}

} // namespace tarvel::ui
