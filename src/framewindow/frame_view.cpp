#include "framewindow/frame_view.h"

#include <QAccessible>
#include <QFontInfo>
#include <QPainter>

using namespace Qt::Literals::StringLiterals;

namespace tarvel::framewindow {

FrameView::FrameView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"frameView"_s);
    setAccessibleName(u"Чертеж на рамката с формата на загубата на устойчивост"_s);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::TabFocus); // so a screen reader's user reaches the description
}

void FrameView::show(const std::optional<FrameResults> &results, bool outOfDate, QChar separator)
{
    if (results)
        m_results = results;
    m_style.outOfDate = outOfDate;
    m_style.separator = separator;
    QString description
        = m_results ? describeResults(*m_results, separator) : u"Няма изчислена рамка."_s;
    if (outOfDate && m_results)
        description = u"Остарял резултат. "_s + description;
    if (description != accessibleDescription()) {
        setAccessibleDescription(description);
        QAccessibleEvent event(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
    update();
}

void FrameView::paintEvent(QPaintEvent *)
{
    if (!m_results)
        return;
    QPainter painter(this);
    if (hasFocus()) { // reached by Tab: a dotted frame shows it, as round the values below
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        painter.drawRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5));
    }
    // The window's own text size, which a font set in points and the display's scale decide.
    m_style.fontPixels = QFontInfo(font()).pixelSize();
    paintFrame(painter, QRectF(rect()).adjusted(6, 6, -6, -6), *m_results, m_style);
}

} // namespace tarvel::framewindow
