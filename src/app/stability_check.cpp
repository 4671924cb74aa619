#include "app/stability_check.h"

#include "check/check_window.h"
#include "check/frame_texts.h"
#include "check/press_record.h"
#include "main/main_window.h"
#include "main/section_grid.h"
#include "platform/handler_guard.h"
#include "platform/radio_group.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

using namespace Qt::Literals::StringLiterals;

namespace tarvel::app {

namespace {

// Shift+F10 opens the context menu as the Menu key does; where the platform makes no
// context-menu request of it, this filter does.
class ContextMenuKeys : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        auto *edit = qobject_cast<QLineEdit *>(watched);
        if (!edit || key->key() != Qt::Key_F10 || key->modifiers() != Qt::ShiftModifier)
            return false;
        const QPoint at = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
        QContextMenuEvent request(QContextMenuEvent::Keyboard, at, edit->mapToGlobal(at));
        QCoreApplication::sendEvent(edit, &request);
        return true;
    }
};

// A member's picker at a press: the designation on its label, and the J text that the catalogue
// holds for that designation on the axis chosen now (Jx in the grid's second column, Jy in its
// third), which decides whether the member's J is the section's.
check::SectionPick sectionPick(const ui::SectionGrid *grid, const platform::RadioGroup *axis,
                               const QLabel *label)
{
    check::SectionPick pick {.designation = label->text().trimmed(), .catalogueJ = {}};
    const int column = axis->itemIndex() + 1;
    if (column != 1 && column != 2)
        return pick;
    for (int row = 0; row < grid->gridModel().RowCount(); ++row) {
        if (grid->GetCellEx(0, row).trimmed() == pick.designation) {
            pick.catalogueJ = grid->GetCellEx(column, row);
            break;
        }
    }
    return pick;
}

} // namespace

StabilityCheck::StabilityCheck(ui::TForm1 *form)
    : QObject(form)
    , m_form(form)
    , m_checkAction(new QAction(u"Проверка на устойчивостта…"_s, this))
    , m_copyAction(new QAction(u"Копирай изчислението"_s, this))
{
    setObjectName(u"StabilityCheck"_s);
    m_checkAction->setObjectName(u"StabilityCheckAction"_s);
    // F9 is free: the main window's keys are Enter, Esc, Tab, the arrows and Alt accelerators.
    m_checkAction->setShortcut(QKeySequence(Qt::Key_F9));
    m_checkAction->setShortcutContext(Qt::WindowShortcut);
    m_checkAction->setShortcutVisibleInContextMenu(true);
    m_copyAction->setObjectName(u"CopyCalculationAction"_s);
    for (QAction *action : {m_checkAction, m_copyAction})
        action->setEnabled(false);
    // The shortcut works anywhere in the main window, not only while the menu is open.
    form->addAction(m_checkAction);
    connect(m_checkAction, &QAction::triggered, this, platform::guarded([this] { openWindow(); }));
    connect(m_copyAction, &QAction::triggered, this,
            platform::guarded([this] { copyCalculation(); }));

    QLineEdit *result = form->Result_Edit;
    result->setContextMenuPolicy(Qt::CustomContextMenu);
    result->installEventFilter(new ContextMenuKeys(this));
    connect(result, &QLineEdit::customContextMenuRequested, this,
            [this](const QPoint &position) { platform::runHandler([&] { showMenu(position); }); });
    connect(form, &ui::TForm1::pressEnded, this, [this](const ui::PressReport &report) {
        platform::runHandler([&] { pressEnded(report); });
    });
}

void StabilityCheck::pressEnded(const ui::PressReport &report)
{
    using calculation::Outcome;
    m_lastPress.reset();
    if (report.outcome.kind == Outcome::Kind::Result) {
        const ui::TForm1 &form = *m_form;
        m_lastPress = std::make_shared<const check::PressRecord>(
            check::recordPress(report.frameCase, report.base, report.texts, report.outcome,
                               {sectionPick(form.StringGrid1, form.RadioGroup4, form.Label5),
                                sectionPick(form.StringGrid2, form.RadioGroup3, form.Label3),
                                sectionPick(form.StringGrid3, form.RadioGroup5, form.Label4)},
                               report.decimalSeparator));
    }
    // The tooltip never describes an older result than the one shown, and writes its numbers
    // as the press wrote μ (as every text of the record does).
    const QString toolTip = m_lastPress ? check::resultToolTip(*m_lastPress) : QString();
    m_form->Result_Edit->setToolTip(toolTip);
    m_form->Result_Edit->setAccessibleDescription(toolTip);
    m_checkAction->setEnabled(m_lastPress != nullptr);
    m_copyAction->setEnabled(m_lastPress != nullptr);
    // An open window follows each result; after a failed press it keeps the last one.
    if (m_lastPress && m_window && m_window->isVisible())
        m_window->showPress(*m_lastPress);
}

// The edit's own menu, with the two actions of the check at its top.
void StabilityCheck::showMenu(const QPoint &position)
{
    QLineEdit *result = m_form->Result_Edit;
    std::unique_ptr<QMenu> menu(result->createStandardContextMenu());
    menu->setObjectName(u"ResultMenu"_s);
    QAction *first = menu->actions().value(0);
    menu->insertAction(first, m_checkAction);
    menu->insertAction(first, m_copyAction);
    menu->insertSeparator(first);
    menu->exec(result->mapToGlobal(position));
}

void StabilityCheck::openWindow()
{
    if (!m_lastPress)
        return;
    if (!m_window)
        m_window = new check::CheckWindow(m_form->windowTitle(), m_form);
    m_window->showPress(*m_lastPress);
    m_window->present();
}

void StabilityCheck::copyCalculation()
{
    if (!m_lastPress)
        return;
    // The frame as drawn, as the tooltip tells it.
    QGuiApplication::clipboard()->setText(check::calculationText(*m_lastPress, {}));
}

} // namespace tarvel::app
