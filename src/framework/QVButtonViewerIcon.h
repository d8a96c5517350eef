#pragma once
#include "QVButton.h"

// The "Viewer" button (command 20016), also as an icon-only button (empty caption, image 9230).
class QVButtonViewerIcon : public QVButton {
public:
    static constexpr int Command = 20016;
    QVButtonViewerIcon(CView* parent, const CRect& rect);
    struct IconOnly {};
    QVButtonViewerIcon(IconOnly, CView* parent, const CRect& rect);
};
