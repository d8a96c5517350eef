#pragma once
#include "CodeTableWindow.h"

// The aspects of goods: the plain code-table window.
class QVWTableASPEBENI : public CodeTableWindow {
public:
    QVWTableASPEBENI();
};
