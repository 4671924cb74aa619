#pragma once

// A framed caption over a grid of mutually exclusive items, laid out in columns the classic
// way. Its selected index counts from 0; selectionChanged() fires only when the selection has
// moved to another item, by mouse or by the arrow keys, never for the selected item again.

#include <QGroupBox>
#include <QList>
#include <QStringList>

class QRadioButton;

namespace tarvel::platform {

class RadioGroup : public QGroupBox
{
    Q_OBJECT

public:
    RadioGroup(const QString &caption, const QStringList &items, int columns,
               QWidget *parent = nullptr);

    int itemIndex() const;
    void setItemIndex(int index);
    const QList<QRadioButton *> &buttons() const { return m_buttons; }

Q_SIGNALS:
    void selectionChanged();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void arrangeButtons();

    QList<QRadioButton *> m_buttons;
    int m_columns;
};

} // namespace tarvel::platform
