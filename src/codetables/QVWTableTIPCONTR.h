#pragma once
#include "CodeTableWindow.h"

// The contract types: the second flow, a blank code looked up like any other and its message on
// two lines.
class QVWTableTIPCONTR : public CodeTableWindow {
public:
    QVWTableTIPCONTR();
};
