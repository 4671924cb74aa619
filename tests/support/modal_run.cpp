#include "modal_run.h"

#include "platform/fonts.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

namespace tarvel::test {

void setUpProgramFonts()
{
    platform::ensureTahoma();
    QApplication::setFont(platform::tahoma(11));
}

ModalRun execWith(QDialog &window, const std::function<void()> &whileOpen, int timeoutMs)
{
    ModalRun run;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, &window, [&window, &run] {
        run.timedOut = true;
        window.done(-2);
    });
    watchdog.start(timeoutMs);
    // The user acts once the window is up and active, as its focus then is where it starts.
    QTimer::singleShot(0, &window, [&window, &whileOpen, &run] {
        // QWindow::isActive() also holds while only its owner is active, so ask who has focus.
        run.activated = QTest::qWaitFor(
            [&window] { return QGuiApplication::focusWindow() == window.windowHandle(); });
        whileOpen();
    });
    run.result = window.exec();
    return run;
}

QString centringError(const QWidget &window)
{
    const QPoint middle = window.screen()->availableGeometry().center();
    const QPoint centre = window.frameGeometry().center();
    if (centre == middle)
        return {};
    return u"frame centred at %1,%2 instead of %3,%4"_s.arg(centre.x())
        .arg(centre.y())
        .arg(middle.x())
        .arg(middle.y());
}

} // namespace tarvel::test
