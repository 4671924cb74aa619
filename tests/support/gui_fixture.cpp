/*
 * Test helpers for the window tests: paths into the data folder fixed at build time, a scoped
 * working folder, decimal-separator rewriting for the system locale, and ways to drive widgets as
 * a user or a screen reader would. WorkingFolder copies the requested data files into a fresh
 * temporary directory and makes it the process's current directory. Its destructor restores the
 * previous directory, so a WorkingFolder must outlive any test code that relies on relative paths.
 */
#include "gui_fixture.h"

#include "main/main_window.h"
#include "platform/radio_group.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>

namespace tarvel::test {

QString dataFile(const QString &name)
{
    return QStringLiteral(TARVEL_DATA_DIR) + QLatin1Char('/') + name;
}

WorkingFolder::WorkingFolder(const QStringList &dataFiles)
    : m_previous(QDir::currentPath())
{
    // The copies are made before the switch, and m_previous is captured in the initialiser list,
    // so the destructor returns to the folder that was current on entry.
    for (const QString &name : dataFiles)
        QFile::copy(dataFile(name), m_dir.filePath(name));
    QDir::setCurrent(m_dir.path());
}

WorkingFolder::~WorkingFolder()
{
    QDir::setCurrent(m_previous);
}

void WorkingFolder::write(const QString &name, const QByteArray &bytes) const
{
    QFile file(m_dir.filePath(name));
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

QChar regionalSeparator()
{
    const QString point = QLocale::system().decimalPoint();
    // An empty decimal point falls back to '.'. Otherwise only its first character is used, for
    // example ',' under a German locale.
    return point.isEmpty() ? QLatin1Char('.') : point.front();
}

QString withSeparator(QString text)
{
    return text.replace(QLatin1Char('.'), regionalSeparator());
}

QString withSeparatorInNumbers(QString text)
{
    // A digit is needed on both sides of the point, so "1.5 m." becomes "1,5 m." under a comma
    // locale while the final full stop stays.
    static const QRegularExpression decimalPoint(QStringLiteral("(?<=\\d)\\.(?=\\d)"));
    return text.replace(decimalPoint, regionalSeparator());
}

std::unique_ptr<ui::TForm1> openMainWindow()
{
    auto form = std::make_unique<ui::TForm1>();
    form->show();
    QApplication::setActiveWindow(form.get());
    // A failure only warns, so the test goes on with a window that may not have focus.
    if (!QTest::qWaitForWindowActive(form.get()))
        qWarning("the main window did not become active");
    return form;
}

void chooseItem(platform::RadioGroup *group, int item)
{
    QRadioButton *button = group->buttons().at(item);
    // The click lands 6 px from the left edge at mid-height, for example (6, 10) on a 20-px-high
    // button, rather than at the button's centre, which may fall on the label.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

bool toggleAsAssistiveTechnology(QAbstractButton *button)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(button);
    QAccessibleActionInterface *actions = face ? face->actionInterface() : nullptr;
    const QString toggle = QAccessibleActionInterface::toggleAction();
    // A missing accessible interface, a missing action interface and a missing toggle action all
    // return false without doing anything.
    if (!actions || !actions->actionNames().contains(toggle))
        return false;
    actions->doAction(toggle);
    return true;
}

} // namespace tarvel::test
