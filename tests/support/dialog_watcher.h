#pragma once

// Answers the modal dialogs that a test expects and fails on any other, so that a GUI test
// never hangs on a message box. Each expected dialog is recorded (caption, text, icon, button
// texts) and answered by the given button text.

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <memory>

namespace tarvel::test {

struct SeenDialog
{
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    QString defaultButton;
    QString escapeButton;
    QString pictureName; // what a screen reader calls the box's picture
};

class DialogWatcher : public QObject
{
    Q_OBJECT

public:
    DialogWatcher();
    ~DialogWatcher() override;

    // The next modal dialog is answered by pressing the button with this text (or by a key:
    // "Key_Escape", "Key_Return").
    void answerNext(const QString &buttonOrKey);

    const QList<SeenDialog> &seen() const { return m_seen; }
    // Dialogs that came without being expected (they were closed by the watcher).
    const QList<SeenDialog> &unexpected() const { return m_unexpected; }
    int pendingAnswers() const { return static_cast<int>(m_answers.size()); }
    // Empty when every expected dialog came and no other did; else what went wrong.
    QString problems() const;
    void clear();

private:
    void poll();

    QTimer m_timer;
    QStringList m_answers;
    QList<SeenDialog> m_seen;
    QList<SeenDialog> m_unexpected;
};

// The base of a window test class: the application set up once as the program does it, and a
// fresh watcher for each test function, whose problems fail that function at its end.
class WatchedWindowTest : public QObject
{
    Q_OBJECT

protected:
    DialogWatcher &watcher() { return *m_watcher; }

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

private:
    std::unique_ptr<DialogWatcher> m_watcher;
};

} // namespace tarvel::test
