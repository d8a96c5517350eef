#pragma once
#include "QVButton.h"

// The standard button "WordPad" (command 20019).
class QVButtonWordPad : public QVButton {
public:
    static constexpr int Command = 20019;
    QVButtonWordPad(CView* parent, const CRect& rect);
};
