#pragma once
#include "kit/NScrollBar.h"

#include <functional>

// A scroll bar that hands its scroll events to its owner.
class PrintScrollBar : public NScrollBar {
public:
    using Handler = std::function<void(Scroll kind, int position)>;
    PrintScrollBar(CView* parent, const CRect& frame, bool vertical, Handler handler)
        : NScrollBar(parent, frame, vertical), handler_(std::move(handler)) {}
    void OnScroll(Scroll kind, int position) override {
        if (handler_) handler_(kind, position);
    }

private:
    Handler handler_;
};
