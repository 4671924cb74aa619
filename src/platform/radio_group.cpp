/*
 * A captioned group of radio buttons laid out in columns, with its frame painted by hand. The
 * constructor makes one auto-exclusive button per item, checks the first and places them all; each
 * resize places them again, and itemIndex reads back the checked one, or -1.
 */
#include "platform/radio_group.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRadioButton>

namespace tarvel::platform {

RadioGroup::RadioGroup(const QString &caption, const QStringList &items, int columns,
                       QWidget *parent)
    : QGroupBox(caption, parent)
    , m_columns(qMax(1, columns))
{
    for (const QString &item : items) {
        auto *button = new QRadioButton(item, this);
        button->setAutoExclusive(true);
        // Only the newly checked button reports, so one change of selection emits selectionChanged
        // once, not again for the button it unchecks.
        connect(button, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked)
                Q_EMIT selectionChanged();
        });
        m_buttons.append(button);
    }
    if (!m_buttons.isEmpty())
        m_buttons.front()->setChecked(true);
    arrangeButtons();
}

int RadioGroup::itemIndex() const
{
    for (qsizetype i = 0; i < m_buttons.size(); ++i) {
        if (m_buttons[i]->isChecked())
            return static_cast<int>(i);
    }
    return -1;
}

void RadioGroup::setItemIndex(int index)
{
    if (index >= 0 && index < m_buttons.size())
        m_buttons[index]->setChecked(true);
}

void RadioGroup::resizeEvent(QResizeEvent *event)
{
    QGroupBox::resizeEvent(event);
    arrangeButtons();
}

// The classic frame: an etched line whose top runs through the middle of the caption.
void RadioGroup::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QFontMetrics metrics(font());
    // The frame's top sits half a text line down, so its line runs through the caption's middle;
    // two rectangles one pixel apart, dark then light, give the etched look.
    const QRect frame = rect().adjusted(0, metrics.height() / 2, -1, -1);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(frame.adjusted(1, 1, 0, 0));
    if (title().isEmpty())
        return;
    // The strip starts 8 pixels in and is 4 wider than the text, so the centred caption keeps 2
    // pixels of window colour on each side over the erased line.
    const QRect caption(8, 0, metrics.horizontalAdvance(title()) + 4, metrics.height());
    painter.fillRect(caption, palette().color(QPalette::Window));
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(caption, Qt::AlignCenter, title());
}

// Items fill the columns top to bottom; each column takes an equal share of the width and the
// rows share the height below the caption, any spare pixels split above and below.
void RadioGroup::arrangeButtons()
{
    if (m_buttons.isEmpty())
        return;
    const int count = static_cast<int>(m_buttons.size());
    // For 5 items in 2 columns on a 210 by 104 box with 13-pixel text: 3 per column, columns 100
    // wide, 86 pixels for rows of 28, and the 2 spare give a top margin of 15, so item 4 lands at
    // (108, 43), 98 by 28.
    const int perColumn = (count + m_columns - 1) / m_columns;
    const int textHeight = QFontMetrics(font()).height();
    const int buttonWidth = (width() - 10) / m_columns;
    const int available = height() - textHeight - 5;
    const int buttonHeight = qMax(1, available / perColumn);
    const int topMargin = textHeight + 1 + (available % perColumn) / 2;
    for (int i = 0; i < count; ++i) {
        const int column = i / perColumn;
        const int row = i % perColumn;
        m_buttons[i]->setGeometry(column * buttonWidth + 8, row * buttonHeight + topMargin,
                                  buttonWidth - 2, buttonHeight);
    }
}

} // namespace tarvel::platform
