#pragma once

// The window "Проверка на устойчивостта": the last press's scheme, n, the standard's μ and
// effective length, a choice of how the beams' far ends are held, the exact μ and effective
// length for that choice with the difference and a verdict, the μ–n chart, the head of the
// calculation sheet, and the sheet and the clipboard text. Modeless and one instance; it follows
// every successful press while it is open. A screen reader hears each value with its caption.

#include "check/press_record.h"
#include "check/sheet_head.h"

#include <QDialog>

#include <functional>
#include <optional>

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

    // Shows this press; the far-end choice stays as the user left it.
    void showPress(const PressRecord &record);
    // Shows the window, centred the first time and where the user left it afterwards.
    void present();

    stability::FarEnd farEnd() const;
    void setFarEnd(stability::FarEnd farEnd);
    ChartView *chartView() const { return m_chart; }

    // The buttons' handlers.
    void saveSheetClick();
    void copyClick();

private:
    void refresh();
    SheetHead sheetHead() const;

    QString m_program;
    std::optional<PressRecord> m_record;
    PathChooser m_choosePath;
    bool m_placed = false;

    QLabel *m_scheme = nullptr;
    QLabel *m_n = nullptr;
    QLabel *m_standardMu = nullptr;
    QLabel *m_standardLength = nullptr;
    QRadioButton *m_roller = nullptr;
    QRadioButton *m_continuous = nullptr;
    QRadioButton *m_fixed = nullptr;
    QLabel *m_exactMu = nullptr;
    QLabel *m_exactLength = nullptr;
    QLabel *m_difference = nullptr;
    QLabel *m_verdict = nullptr;
    ChartView *m_chart = nullptr;
    QLineEdit *m_project = nullptr;
    QLineEdit *m_element = nullptr;
    QLineEdit *m_engineer = nullptr;
    QPushButton *m_save = nullptr;
    QPushButton *m_copy = nullptr;
    QPushButton *m_close = nullptr;
};

} // namespace tarvel::check
