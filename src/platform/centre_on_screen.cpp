#include "platform/centre_on_screen.h"

#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace tarvel::platform {

namespace {

QMargins frameMargins(const QWidget *window)
{
    const QWindow *handle = window ? window->windowHandle() : nullptr;
    return handle ? handle->frameMargins() : QMargins();
}

} // namespace

void centreOnScreen(QWidget *window)
{
    const QWidget *owner = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    const QScreen *screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The window manager tells a window's frame only once it has been mapped; until then the
    // owner's frame, drawn by the same manager, stands in for it, so that the first showing is
    // centred like the later ones.
    QMargins frame = frameMargins(window);
    if (frame.isNull())
        frame = frameMargins(owner);
    QRect outer = window->geometry().marginsAdded(frame);
    outer.moveCenter(screen->availableGeometry().center());
    window->setGeometry(outer.marginsRemoved(frame)); // the client area, wherever its frame is
}

} // namespace tarvel::platform
