/*
 * Turns an error held as std::exception_ptr into the text of the standard error box and shows it.
 * messageOf rethrows the error to read its own text, then innermostMessage rethrows it once more
 * to look for a wrapped inner error and calls messageOf on that, so the deepest non-empty message
 * wins. ShowException first asks isAbort, so the silent error is dropped before any box is built.
 */
#include "platform/error_box.h"

#include "platform/exceptions.h"
#include "platform/message_dialog.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace tarvel::platform {

QString errorBoxText(const QString &message)
{
    // The full stop has code 0x2E, so "Disk full" becomes "Disk full." while "x!" (0x21), "x)" and
    // a trailing space keep their ending.
    if (!message.isEmpty() && message.back().unicode() > u'.')
        return message + u'.';
    return message;
}

namespace {

// Walks down the chain of wrapped errors and returns the innermost non-empty message.
QString innermostMessage(const std::exception_ptr &error, const QString &outer)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::nested_exception &wrapper) {
        const std::exception_ptr inner = wrapper.nested_ptr();
        if (inner) {
            const QString innerText = messageOf(inner);
            if (!innerText.isEmpty())
                return innerText;
        }
    } catch (...) { }
    return outer;
}

} // namespace

QString messageOf(const std::exception_ptr &error)
{
    if (!error)
        return {};
    QString own;
    try {
        std::rethrow_exception(error);
    } catch (const Exception &e) {
        // Caught before std::exception, from which Exception derives, because its what() gives
        // only the fixed class name.
        own = e.message();
    } catch (const std::exception &e) {
        own = QString::fromLocal8Bit(e.what());
    } catch (...) {
        return {};
    }
    return innermostMessage(error, own);
}

bool isAbort(const std::exception_ptr &error)
{
    if (!error)
        return false;
    try {
        std::rethrow_exception(error);
    } catch (const Abort &) {
        return true;
    } catch (...) { }
    return false;
}

void ShowException(const std::exception_ptr &error)
{
    if (isAbort(error))
        return;
    QWidget *owner = QApplication::activeWindow();
    QMessageBox box(QMessageBox::Critical, QApplication::applicationName(),
                    errorBoxText(messageOf(error)), QMessageBox::NoButton, owner);
    // The program's own caption, which Qt's translations leave alone; Qt's standard OK button
    // would be translated.
    QPushButton *ok = box.addButton(u"OK"_s, QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.setWindowModality(Qt::ApplicationModal);
    nameForScreenReaders(box);
    box.exec();
}

} // namespace tarvel::platform
