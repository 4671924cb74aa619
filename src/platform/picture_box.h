#pragma once

// A picture on the window's face. The picture's background colour, the colour of its
// bottom-left pixel, is not drawn, so the face shows through. An auto-size box takes the size
// of each new picture, keeping its top-left corner. A picture that carries a device pixel ratio
// is shown at its size in device-independent pixels.

#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace tarvel::platform {

// The picture with every pixel of its bottom-left pixel's colour made transparent.
QPixmap withTransparentBackground(const QImage &picture);

class PictureBox : public QWidget
{
    Q_OBJECT

public:
    explicit PictureBox(QWidget *parent = nullptr);

    void setAutoSize(bool autoSize) { m_autoSize = autoSize; }
    void setPicture(const QImage &picture);
    const QImage &picture() const { return m_source; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_source;
    QPixmap m_shown;
    bool m_autoSize = true;
};

} // namespace tarvel::platform
