#pragma once
#include "CView.h"

// A sub-panel: a view that holds other views (a page of a window, a group of controls). The views
// inside it belong to its window like any other.
class CPanel : public CView {
public:
    CPanel(CView* parent, const CRect& frame) : CView(parent, frame) {}
};
