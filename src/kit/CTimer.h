#pragma once
#include <functional>

class QTimer;

// A repeating timer of the event loop; the action runs on the GUI thread.
class CTimer {
public:
    CTimer(int milliseconds, std::function<void()> action);
    ~CTimer();
    CTimer(const CTimer&) = delete;
    CTimer& operator=(const CTimer&) = delete;
    void Start();
    void Stop();
    bool IsRunning() const;

private:
    QTimer* timer_;
    std::function<void()> action_;
};
