#pragma once

// The main window: the members' inputs, the three section pickers, the base condition, the
// left-beam exclusion, the scheme picture, the result and the command buttons. Its controls
// come from the table in main_window_layout; this class is about what they do.

#include "calculation/effective_length.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tarvel::platform {
class PictureBox;
class RadioGroup;
} // namespace tarvel::platform

namespace tarvel::ui {

// What a press of the calculate button read and how it ended, for what follows the result.
struct PressReport
{
    calculation::FrameCase frameCase;
    calculation::BaseCondition base;
    calculation::FieldTexts texts;
    calculation::Outcome outcome;
    char16_t decimalSeparator;
};

class SectionGrid;

class TForm1 : public QDialog
{
    Q_OBJECT

public:
    // Runs once the controls exist and before FormCreate: where the splash comes up.
    using AfterLayout = std::function<void()>;

    explicit TForm1(const AfterLayout &afterLayout = {}, QWidget *parent = nullptr);

    // The secondary windows that BitBtn1 and AboutBtn show; created after this one.
    void setReferenceWindow(QDialog *window) { m_referenceWindow = window; }
    void setAboutWindow(QDialog *window) { m_aboutWindow = window; }

    // Handlers.
    void FormCreate();
    void OkBtnClick();
    void CancelBtnClick();
    void AboutBtnClick();
    void BitBtn1Click();
    void CheckBox2Click();
    void RadioGroup2Click();
    void StringGrid1Click();
    void StringGrid2Click();
    void StringGrid3Click();
    void RadioGroup6Click();
    void RadioGroup7Click();
    void RadioGroup8Click();

    // Controls, in declaration order.
    QPushButton *CancelBtn = nullptr;
    SectionGrid *StringGrid1 = nullptr;
    QPushButton *OkBtn = nullptr;
    QPushButton *AboutBtn = nullptr;
    platform::RadioGroup *RadioGroup1 = nullptr;
    SectionGrid *StringGrid2 = nullptr;
    platform::PictureBox *Image1 = nullptr;
    platform::RadioGroup *RadioGroup2 = nullptr;
    QLineEdit *Lc_Edit = nullptr;
    QLineEdit *Lr1_Edit = nullptr;
    QLineEdit *Lr2_Edit = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *Label5 = nullptr;
    QLineEdit *Result_Edit = nullptr;
    platform::PictureBox *Image2 = nullptr;
    platform::RadioGroup *RadioGroup4 = nullptr;
    QLabel *Label6 = nullptr;
    QLabel *Label7 = nullptr;
    QLineEdit *J1_Edit = nullptr;
    QLineEdit *J2_Edit = nullptr;
    QLineEdit *Jc_Edit = nullptr;
    platform::RadioGroup *RadioGroup5 = nullptr;
    QLabel *Label9 = nullptr;
    QLabel *Label11 = nullptr;
    QCheckBox *CheckBox2 = nullptr;
    QPushButton *BitBtn1 = nullptr;
    SectionGrid *StringGrid3 = nullptr;
    platform::RadioGroup *RadioGroup3 = nullptr;
    QLabel *Label1 = nullptr;
    platform::RadioGroup *RadioGroup6 = nullptr;
    platform::RadioGroup *RadioGroup7 = nullptr;
    platform::RadioGroup *RadioGroup8 = nullptr;

Q_SIGNALS:
    // After every press, before its message or error is shown.
    void pressEnded(const tarvel::ui::PressReport &report);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void createControls();
    void setKeyboardOrder();
    void setPictures();
    void connectHandlers();
    void showScheme(bool leftBeamExcluded, int baseCondition);
    static QString schemeDescription(bool leftBeamExcluded, int baseCondition);

    QDialog *m_referenceWindow = nullptr;
    QDialog *m_aboutWindow = nullptr;
    bool m_placed = false;
};

} // namespace tarvel::ui
