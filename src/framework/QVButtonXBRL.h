#pragma once
#include "QVButton.h"

// The standard button "XBRL" (command 20105).
class QVButtonXBRL : public QVButton {
public:
    static constexpr int Command = 20105;
    QVButtonXBRL(CView* parent, const CRect& rect);
};
