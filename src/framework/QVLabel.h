#pragma once
#include "CText.h"

// The static text beside the fields, in the program's control font (one point smaller unless the
// fixed-pitch look is on). Id 29900.
class QVLabel : public CText {
public:
    static constexpr int LabelId = 29900;
    QVLabel(CView* parent, const CPoint& origin, const std::string& text);
    // Sets the text and redraws the old area, so that a shorter text leaves no trace.
    void SetText(const std::string& text) override;
};
