#pragma once

// The drawing of the frame and its mode on the window's right, painted from the last good
// results; it tells a screen reader in words what it shows.

#include "framewindow/frame_drawing.h"

#include <QWidget>

#include <optional>

namespace tarvel::framewindow {

class FrameView : public QWidget
{
    Q_OBJECT

public:
    explicit FrameView(QWidget *parent = nullptr);

    // Shows the results; nothing clears the drawing. outOfDate greys the mode and says so.
    void show(const std::optional<FrameResults> &results, bool outOfDate, QChar separator);

    QSize sizeHint() const override { return {520, 420}; }
    QSize minimumSizeHint() const override { return {240, 200}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::optional<FrameResults> m_results;
    DrawingStyle m_style;
};

} // namespace tarvel::framewindow
