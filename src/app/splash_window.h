#pragma once

// The splash window shown while the main window is being built: a borderless picture in the
// middle of the screen, above everything, never taking the focus. It fades in, blocking,
// then closes itself a second later, when a message loop serves its timer, fading out.

#include <QPixmap>
#include <QTimer>
#include <QWidget>

namespace tarvel::app {

struct SplashTiming
{
    int fadeInSteps = 50;
    int fadeInStepMs = 5; // 50 steps of 5 ms: about a quarter of a second
    int timeoutMs = 1000; // from the end of the fade-in
    int fadeOutStepMs = 14; // 13 steps of 20 levels: about 0.18 s
};

class SplashWindow : public QWidget
{
    Q_OBJECT

public:
    explicit SplashWindow(const QPixmap &picture, SplashTiming timing = SplashTiming());

    // Shows the window and fades it in; returns when it is fully opaque and its timer runs.
    void showAndFadeIn();

    bool isClosing() const { return m_closing; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void fadeOutAndClose();
    // Sets the opacity (0 … 255) and shows it; false when the window was closed meanwhile.
    bool setOpacityLevel(int level);

    QPixmap m_picture;
    SplashTiming m_timing;
    QTimer m_timer;
    bool m_closing = false;
};

} // namespace tarvel::app
