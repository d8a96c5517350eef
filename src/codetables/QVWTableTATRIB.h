#pragma once
#include "CodeTableWindow.h"

// The tax payment codes (company database): code, description and status only; the accounts of a
// code are kept elsewhere and written back as read.
class QVWTableTATRIB : public CodeTableWindow {
public:
    QVWTableTATRIB();
};
