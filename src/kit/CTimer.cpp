#include "CTimer.h"
#include "EventDispatch.h"
#include <QTimer>

CTimer::CTimer(int milliseconds, std::function<void()> action) : timer_(new QTimer), action_(std::move(action)) {
    timer_->setInterval(milliseconds);
    QObject::connect(timer_, &QTimer::timeout, [this] {
        EventDispatch guard;
        action_();
    });
}

CTimer::~CTimer() { delete timer_; }

void CTimer::Start() { timer_->start(); }

void CTimer::Stop() { timer_->stop(); }

bool CTimer::IsRunning() const { return timer_->isActive(); }
