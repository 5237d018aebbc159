#pragma once
// Ends a start-up measurement: once the window has painted for the first time, prints the wall
// clock in nanoseconds and the peak memory so far, then quits.

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>

class FirstPaint : public QObject {
public:
    explicit FirstPaint(QWidget* window) : QObject(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            // Runs once the paint event, and the flush of what it painted, are done.
            QTimer::singleShot(0, [] {
                const auto now = std::chrono::system_clock::now().time_since_epoch();
                std::printf("painted_ns %lld\npeak_kib %lld\n",
                            static_cast<long long>(std::chrono::nanoseconds(now).count()),
                            peakKib());
                std::fflush(stdout);
                QApplication::quit();
            });
        }
        return false;
    }

private:
    static long long peakKib()
    {
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly))
            return -1;
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("VmHWM:"))
                return line.mid(6).trimmed().split(' ').first().toLongLong();
        return -1;
    }
    bool m_seen = false;
};
