#pragma once
#include "QVLabel.h"

// A label in the fixed-pitch font, for label columns that must line up.
class QVFixedLabel : public QVLabel {
public:
    QVFixedLabel(CView* parent, const CPoint& origin, const std::string& text);
};
