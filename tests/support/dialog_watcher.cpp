/*
 * Answers message boxes during GUI tests. A timer polls every 20 ms for the active modal widget;
 * when that is a visible QMessageBox, the watcher records it and uses up the next queued answer,
 * either a key name or a button text. Boxes that have no queued answer, or no button matching it,
 * are recorded as unexpected and closed. WatchedWindowTest makes a fresh watcher in init, and in
 * cleanup fails the test function if any box was unexpected or any queued answer went unused.
 */
#include "dialog_watcher.h"

#include "app/program.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace tarvel::test {

DialogWatcher::DialogWatcher()
{
    // The timer fires inside the local event loop a modal box runs, so a box shown by exec is
    // still answered.
    m_timer.setInterval(20);
    connect(&m_timer, &QTimer::timeout, this, &DialogWatcher::poll);
    m_timer.start();
}

DialogWatcher::~DialogWatcher() = default;

void DialogWatcher::answerNext(const QString &buttonOrKey)
{
    m_answers.append(buttonOrKey);
}

QString DialogWatcher::problems() const
{
    QStringList found;
    for (const SeenDialog &dialog : m_unexpected)
        found.append(u"unexpected dialog: "_s + dialog.text);
    if (!m_answers.isEmpty())
        found.append(u"dialogs expected but never shown: %1"_s.arg(m_answers.size()));
    return found.join(u"; "_s);
}

void DialogWatcher::clear()
{
    m_answers.clear();
    m_seen.clear();
    m_unexpected.clear();
}

namespace {

SeenDialog describe(QMessageBox *box)
{
    SeenDialog seen;
    seen.caption = box->windowTitle();
    seen.text = box->text();
    seen.icon = box->icon();
    for (QAbstractButton *button : box->buttons())
        seen.buttons.append(button->text());
    if (box->defaultButton())
        seen.defaultButton = box->defaultButton()->text();
    if (box->escapeButton())
        seen.escapeButton = box->escapeButton()->text();
    // The picture name comes from the accessible child with the Graphic role; if there are
    // several, the last one wins.
    if (QAccessibleInterface *face = QAccessible::queryAccessibleInterface(box)) {
        for (int i = 0; i < face->childCount(); ++i) {
            QAccessibleInterface *part = face->child(i);
            if (part && part->role() == QAccessible::Graphic)
                seen.pictureName = part->text(QAccessible::Name);
        }
    }
    return seen;
}

} // namespace

void DialogWatcher::poll()
{
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!box || !box->isVisible())
        return;
    const SeenDialog seen = describe(box);
    // With nothing queued, the box is closed with result 0 so the test cannot hang on it.
    if (m_answers.isEmpty()) {
        m_unexpected.append(seen);
        box->done(0);
        return;
    }
    m_seen.append(seen);
    const QString answer = m_answers.takeFirst();
    // A key answer returns at once; what the box does then depends on its own escape and default
    // buttons.
    if (answer == u"Key_Escape"_s) {
        QTest::keyClick(box, Qt::Key_Escape);
        return;
    }
    if (answer == u"Key_Return"_s) {
        QTest::keyClick(box, Qt::Key_Return);
        return;
    }
    // The first button whose text matches the answer exactly is clicked.
    for (QAbstractButton *button : box->buttons()) {
        if (button->text() == answer) {
            button->click();
            return;
        }
    }
    // An answer that matches no button is still used up, and the box is listed both as seen and as
    // unexpected.
    m_unexpected.append(seen);
    box->done(0);
}

void WatchedWindowTest::initTestCase()
{
    app::setUpApplication();
    // What the windows remember goes to a folder of this run, never to the user's settings.
    static QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
}

void WatchedWindowTest::init()
{
    m_watcher = std::make_unique<DialogWatcher>();
}

void WatchedWindowTest::cleanup()
{
    // Checks the watcher of the function that just ran, before the next init replaces it.
    const QString problems = m_watcher->problems();
    QVERIFY2(problems.isEmpty(), qPrintable(problems));
}

} // namespace tarvel::test
