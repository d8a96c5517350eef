#pragma once
#include "CodeTableWindow.h"

// The business activity codes (common database).
class QVWTableATTIVITA : public CodeTableWindow {
public:
    QVWTableATTIVITA();
};
