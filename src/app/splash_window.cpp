#include "app/splash_window.h"

#include "platform/centre_on_screen.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QThread>

namespace tarvel::app {

namespace {
constexpr int Margin = 3; // white border around the picture

// Waits until the step's moment has come, so that drawing time does not stretch the fade.
void waitUntil(const QElapsedTimer &clock, qint64 ms)
{
    const qint64 left = ms - clock.elapsed();
    if (left > 0)
        QThread::msleep(static_cast<unsigned long>(left));
}

} // namespace

SplashWindow::SplashWindow(const QPixmap &picture, SplashTiming timing)
    : QWidget(nullptr,
              Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint
                  | Qt::WindowDoesNotAcceptFocus)
    , m_picture(picture)
    , m_timing(timing)
{
    setObjectName(QStringLiteral("AdvSmoothSplashScreen1"));
    setAccessibleName(QStringLiteral("Начален екран на Tarvel, версия 2.00"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_DeleteOnClose);
    setFocusPolicy(Qt::NoFocus);
    const QSize pictureSize
        = m_picture.isNull() ? QSize(247, 335) : m_picture.deviceIndependentSize().toSize();
    setFixedSize(pictureSize + QSize(2 * Margin, 2 * Margin));
    platform::centreOnScreen(this);
    m_timer.setSingleShot(true);
    m_timer.setInterval(m_timing.timeoutMs);
    connect(&m_timer, &QTimer::timeout, this, &SplashWindow::fadeOutAndClose);
}

bool SplashWindow::setOpacityLevel(int level)
{
    setWindowOpacity(level / 255.0);
    repaint();
    // Let the window system show the level. The user's input waits until the fade is over, but
    // the rest may close the window (the program ending closes every window): then stop here.
    const QPointer<SplashWindow> alive(this);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    return !alive.isNull();
}

void SplashWindow::showAndFadeIn()
{
    setWindowOpacity(0.0);
    show();
    QElapsedTimer clock;
    clock.start();
    for (int step = 1; step <= m_timing.fadeInSteps; ++step) {
        if (!setOpacityLevel(255 * step / m_timing.fadeInSteps))
            return;
        waitUntil(clock, qint64 {step} * m_timing.fadeInStepMs);
    }
    m_timer.start();
}

void SplashWindow::fadeOutAndClose()
{
    m_closing = true;
    QElapsedTimer clock;
    clock.start();
    int step = 0;
    for (int level = 255; level > 10; level -= 20) {
        if (!setOpacityLevel(level))
            return;
        waitUntil(clock, qint64 {++step} * m_timing.fadeOutStepMs);
    }
    close();
}

void SplashWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.drawPixmap(Margin, Margin, m_picture);
}

// Clicking the splash does nothing: it neither closes nor takes the focus.
void SplashWindow::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}

void SplashWindow::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
}

void SplashWindow::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
}

} // namespace tarvel::app
