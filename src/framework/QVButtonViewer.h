#pragma once
#include "QVButton.h"

// The standard button "Viewer" (command 20016).
class QVButtonViewer : public QVButton {
public:
    static constexpr int Command = 20016;
    QVButtonViewer(CView* parent, const CRect& rect);
};
