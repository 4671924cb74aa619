#pragma once

// What the window tests share: a temporary working folder holding the files a test needs
// (copied from the project's data folder), and the application's set-up as the program does it.

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

class QAbstractButton;

namespace tarvel::platform {
class RadioGroup;
}

namespace tarvel::ui {
class TForm1;
} // namespace tarvel::ui

namespace tarvel::test {

// A file of the project's data folder (the catalogue workbook, the scheme pictures).
QString dataFile(const QString &name);

// Makes a fresh temporary folder the current working folder for its lifetime.
class WorkingFolder
{
public:
    explicit WorkingFolder(const QStringList &dataFiles = {});
    ~WorkingFolder();
    WorkingFolder(const WorkingFolder &) = delete;
    WorkingFolder &operator=(const WorkingFolder &) = delete;

    QString path() const { return m_dir.path(); }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }
    void write(const QString &name, const QByteArray &bytes) const;

private:
    QTemporaryDir m_dir;
    QString m_previous;
};

// The decimal separator of the regional settings this test runs under.
QChar regionalSeparator();

// A number text written with a point, as the regional settings write it.
QString withSeparator(QString text);

// A sentence with the regional separator in its numbers (a point between two digits), its full
// stops left alone.
QString withSeparatorInNumbers(QString text);

// A main window as the program shows it, shown and active.
std::unique_ptr<ui::TForm1> openMainWindow();

// A click on the item's round indicator, where a user aims.
void chooseItem(platform::RadioGroup *group, int item);

// What a screen reader does to a check box or a radio item: its accessible "Toggle" action.
// Returns false when the control offers no such action (a disabled one).
bool toggleAsAssistiveTechnology(QAbstractButton *button);

} // namespace tarvel::test
