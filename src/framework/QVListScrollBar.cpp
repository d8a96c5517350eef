#include "QVListScrollBar.h"
#include <algorithm>

QVListScrollBar::QVListScrollBar(CView* parent, const CRect& frame, bool vertical, Handler handler)
    : NScrollBar(parent, frame, vertical), handler_(std::move(handler)) {}

void QVListScrollBar::OnScroll(Scroll kind, int position) {
    if (handler_) {
        handler_(kind, position);
    }
}

void QVListScrollBar::Place(int maximum, int position, int page) {
    SetRange(0, std::max(0, maximum));
    SetPageSize(std::max(1, page));
    SetPosition(position);
}
