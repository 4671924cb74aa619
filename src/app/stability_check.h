#pragma once

// Binds the stability check to the main window: after every press the result box's tooltip
// gives the exact μ for the frame as drawn, or is cleared when the press gave no result; the
// result box's context menu carries the check window and the calculation text on top of the
// edit's own actions; an open check window follows every result.

#include <QObject>

#include <memory>

class QAction;
class QPoint;

namespace tarvel::check {
class CheckWindow;
struct PressRecord;
} // namespace tarvel::check

namespace tarvel::ui {
class TForm1;
struct PressReport;
} // namespace tarvel::ui

namespace tarvel::app {

class StabilityCheck : public QObject
{
    Q_OBJECT

public:
    // Owned by the main window.
    explicit StabilityCheck(ui::TForm1 *form);

    // "Проверка на устойчивостта…" (F9) and "Копирай изчислението", enabled after a result.
    QAction *checkAction() const { return m_checkAction; }
    QAction *copyAction() const { return m_copyAction; }
    // Created when it is first opened.
    check::CheckWindow *window() const { return m_window; }

private:
    void pressEnded(const ui::PressReport &report);
    void showMenu(const QPoint &position);
    void openWindow();
    void copyCalculation();

    ui::TForm1 *m_form;
    QAction *m_checkAction;
    QAction *m_copyAction;
    check::CheckWindow *m_window = nullptr;
    std::shared_ptr<const check::PressRecord> m_lastPress;
};

} // namespace tarvel::app
