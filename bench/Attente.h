#pragma once

// Waiting in the event loop for what a benchmark needs to happen (a window exposed, a painting, a
// caret's blink), never past a deadline.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

#include <functional>

// Runs the event loop, waiting for events rather than polling, until fait() or until ms have passed;
// whether fait() came. A timer wakes the loop at the deadline, and the deadline itself is read from
// the clock, not from that timer's event: the wait ends even when no event reaches its receiver (an
// event filter that takes them all).
inline bool attendre(const std::function<bool()>& fait, int ms) {
    const QDeadlineTimer limite(ms, Qt::PreciseTimer);
    QTimer reveil;
    reveil.setTimerType(Qt::PreciseTimer);
    reveil.setSingleShot(true);
    reveil.start(ms);
    while (!fait()) {
        if (limite.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}
