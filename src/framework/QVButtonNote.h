#pragma once
#include "QVButton.h"

// The standard button "Note" (command 20025).
class QVButtonNote : public QVButton {
public:
    static constexpr int Command = 20025;
    QVButtonNote(CView* parent, const CRect& rect);
};
