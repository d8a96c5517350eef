#include "EventDispatch.h"
#include "CWindow.h"
#include <algorithm>

int EventDispatch::nested_ = 0;
int EventDispatch::depth_ = 0;
std::vector<CWindow*> EventDispatch::pending_;
std::vector<std::function<void()>> EventDispatch::after_;

EventDispatch::EventDispatch() { ++depth_; }

EventDispatch::~EventDispatch() {
    if (--depth_ == 0) {
        Flush();
    }
}

void EventDispatch::Dispose(CWindow* window) {
    if (IsDisposing(window)) {
        return;
    }
    if (depth_ == 0) {
        delete window;
    } else {
        pending_.push_back(window);
    }
}

bool EventDispatch::IsDisposing(const CWindow* window) {
    return std::find(pending_.begin(), pending_.end(), window) != pending_.end();
}

void EventDispatch::Forget(const CWindow* window) {
    pending_.erase(std::remove(pending_.begin(), pending_.end(), window), pending_.end());
}

void EventDispatch::AfterEvent(std::function<void()> work) {
    if (!work) return;
    if (depth_ == 0) {
        work();
    } else {
        after_.push_back(std::move(work));
    }
}

void EventDispatch::Flush() {
    while (!pending_.empty() || !after_.empty()) {
        if (pending_.empty()) {
            std::function<void()> work = std::move(after_.front());
            after_.erase(after_.begin());
            work();
            continue;
        }
        CWindow* window = pending_.front();
        pending_.erase(pending_.begin());
        delete window;
    }
}

EventDispatch::ModalLevel::ModalLevel() : saved_(depth_) {
    depth_ = 0;
    ++nested_;
}

EventDispatch::ModalLevel::~ModalLevel() {
    depth_ = saved_;
    --nested_;
}
