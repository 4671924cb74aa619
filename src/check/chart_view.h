#pragma once

// The μ–n chart as a widget of the check window.

#include "check/mu_chart.h"

#include <QWidget>

#include <optional>

namespace tarvel::check {

class ChartView : public QWidget
{
    Q_OBJECT

public:
    explicit ChartView(QWidget *parent = nullptr);

    void setInput(const ChartInput &input);
    const MuChart *chart() const { return m_chart ? &*m_chart : nullptr; }

    QSize sizeHint() const override { return {520, 360}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::optional<MuChart> m_chart;
};

} // namespace tarvel::check
