#pragma once
#include "QVButton.h"

// The standard button "Paint" (command 20017): exactly five cells wide it shows the small
// image 9311, otherwise images 7027 and 8027.
class QVButtonPaint : public QVButton {
public:
    static constexpr int Command = 20017;
    QVButtonPaint(CView* parent, const CRect& rect);
};
