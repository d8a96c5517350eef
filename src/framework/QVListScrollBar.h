#pragma once
#include "NScrollBar.h"
#include <functional>

// The scroll bar of the program's own lists: the user's scroll events go to the list, which moves its
// rows and then sets the bar's range and position itself.
class QVListScrollBar : public NScrollBar {
public:
    using Handler = std::function<void(Scroll kind, int position)>;
    QVListScrollBar(CView* parent, const CRect& frame, bool vertical, Handler handler);
    void OnScroll(Scroll kind, int position) override;
    // Field moves pass over the bar: the list itself takes the keys.
    bool IsFocusable() const override { return false; }
    // Range 0 .. maximum (never below 0) at the position, with the page size of the list.
    void Place(int maximum, int position, int page);

private:
    Handler handler_;
};
