#pragma once
#include "kit/CView.h"

#include <functional>

// The page image of the print dialog: a view that the dialog draws.
class PrintPageImage : public CView {
public:
    using Drawer = std::function<void(CPainter& painter, const PixelRect& area)>;
    PrintPageImage(CView* parent, const CRect& frame, Drawer drawer);
    void Draw(CPainter& painter) override;

private:
    Drawer drawer_;
};
