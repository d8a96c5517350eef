#pragma once
#include "CodeTableWindow.h"

// The commercial zones: the second flow.
class QVWTableTAZOCO : public CodeTableWindow {
public:
    QVWTableTAZOCO();
};
