#pragma once
#include "CodeTableWindow.h"

// The currencies (common database); the ISO code and the numeric code are not shown.
class QVWTableTABVALUT : public CodeTableWindow {
public:
    QVWTableTABVALUT();
};
