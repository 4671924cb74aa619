#pragma once

// The window "Проверка на устойчивостта": the last press's scheme, n and the standard's μ; the
// frame to check (sway or braced, the beams' far end, the base as pressed or elastic with its
// stiffness); the stability library's check of that frame (the standard's μ with its formula,
// the exact μ, both effective lengths, the difference and the verdict) beside the μ–n chart of
// the same frame; the head of the calculation sheet; and the sheet and the clipboard text, which
// read the same check. Beside them the column's buckling resistance with both μ, when the column
// is a catalogue section: the steel, N_Ed, the out-of-plane length and the partial factors as
// the user types them. Modeless and one instance; it follows every successful press while it is
// open, keeping the user's choices. A screen reader hears each value with its caption.

#include "check/frame_check.h"
#include "check/press_record.h"
#include "check/resistance_check.h"
#include "platform/sheet_head.h"

#include <QDialog>

#include <functional>
#include <optional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tarvel::check {

class ChartView;

class CheckWindow : public QDialog
{
    Q_OBJECT

public:
    // program: the name and version that the sheet carries.
    explicit CheckWindow(QString program, QWidget *parent = nullptr);

    // Asks where to save the sheet, proposing a path; an empty answer cancels. Tests replace
    // the file dialog with this.
    using PathChooser = std::function<QString(QWidget *parent, const QString &proposed)>;
    void setPathChooser(PathChooser chooser) { m_choosePath = std::move(chooser); }

    // Shows this press; the choices stay as the user left them.
    void showPress(const PressRecord &record);
    // Shows the window, centred the first time and where the user left it afterwards.
    void present();

    // The frame the user chose to check.
    FrameChoice frameChoice() const;
    stability::FarEnd farEnd() const { return frameChoice().farEnd; }
    void setFarEnd(stability::FarEnd farEnd);
    ChartView *chartView() const { return m_chart; }
    // The resistance's inputs as the user left them.
    ResistanceChoice resistanceChoice() const;

    // The buttons' handlers.
    void saveSheetClick();
    void copyClick();

private:
    QGroupBox *createPressBox();
    QGroupBox *createModeBox();
    QGroupBox *createFarEndBox();
    QGroupBox *createBaseBox();
    QGroupBox *createCheckBox();
    QGroupBox *createHeadBox();
    QGroupBox *createResistanceBox();
    void showResistance(const PressRecord &record, const FrameCheck &check);
    QRadioButton *choiceButton(const QString &objectName, const QString &group, const QString &text,
                               bool first = false);
    void refresh();
    platform::SheetHead sheetHead() const;

    QString m_program;
    std::optional<PressRecord> m_record;
    PathChooser m_choosePath;
    bool m_placed = false;

    QLabel *m_scheme = nullptr;
    QLabel *m_n = nullptr;
    QLabel *m_pressedMu = nullptr;
    QRadioButton *m_sway = nullptr;
    QRadioButton *m_braced = nullptr;
    QRadioButton *m_roller = nullptr;
    QRadioButton *m_continuous = nullptr;
    QRadioButton *m_fixed = nullptr;
    QRadioButton *m_pressedBase = nullptr;
    QRadioButton *m_elasticBase = nullptr;
    QLineEdit *m_stiffness = nullptr;
    QLabel *m_codeMu = nullptr;
    QLabel *m_formula = nullptr;
    QLabel *m_warning = nullptr;
    QLabel *m_codeLength = nullptr;
    QLabel *m_exactMu = nullptr;
    QLabel *m_exactLength = nullptr;
    QLabel *m_difference = nullptr;
    QLabel *m_verdict = nullptr;
    ChartView *m_chart = nullptr;
    QRadioButton *m_s235 = nullptr;
    QRadioButton *m_s275 = nullptr;
    QRadioButton *m_s355 = nullptr;
    QLineEdit *m_axialForce = nullptr;
    QLineEdit *m_outOfPlaneLength = nullptr;
    QLineEdit *m_gammaM0 = nullptr;
    QLineEdit *m_gammaM1 = nullptr;
    QLabel *m_resistanceMessage = nullptr;
    QWidget *m_resistanceFigures = nullptr;
    QLabel *m_resistanceSection = nullptr;
    QLabel *m_codeResistance = nullptr;
    QLabel *m_exactResistance = nullptr;
    QLabel *m_codeUtilisation = nullptr;
    QLabel *m_exactUtilisation = nullptr;
    QLabel *m_resistanceDifference = nullptr;
    QLineEdit *m_project = nullptr;
    QLineEdit *m_element = nullptr;
    QLineEdit *m_engineer = nullptr;
    QPushButton *m_save = nullptr;
    QPushButton *m_copy = nullptr;
    QPushButton *m_close = nullptr;
};

} // namespace tarvel::check
