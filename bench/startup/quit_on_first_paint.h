#pragma once

// Ends a start-up probe at its window's first paint, printing the moment (nanoseconds since the
// epoch) for the timing script to set against the launch.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include <chrono>
#include <cstdio>

// Prints the present moment, nanoseconds since the epoch, on a line of its own.
inline void printFirstPaintMoment()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    std::printf(
        "%lld\n",
        static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
    std::fflush(stdout);
}

class QuitOnFirstPaint : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            printFirstPaintMoment();
            QCoreApplication::quit();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_seen = false;
};
