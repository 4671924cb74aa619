#include "platform/centre_on_screen.h"

#include <QEvent>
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

// Centres a window once more when it first appears on the screen: by then the window manager
// has framed it and told its frame, which a window shown first, with no owner, cannot know
// before. Without a window manager there is no frame, and nothing moves.
class CentreWhenFramed : public QObject
{
public:
    explicit CentreWhenFramed(QWidget *window)
        : QObject(window)
        , m_window(window)
    {
        window->windowHandle()->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Expose || !m_window->windowHandle()->isExposed())
            return false;
        watched->removeEventFilter(this);
        if (!frameMargins(m_window).isNull())
            centreOnScreen(m_window);
        deleteLater();
        return false;
    }

private:
    QWidget *m_window;
};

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
    if (frame.isNull() && window->windowHandle() && !window->windowHandle()->isExposed())
        new CentreWhenFramed(window);
}

} // namespace tarvel::platform
