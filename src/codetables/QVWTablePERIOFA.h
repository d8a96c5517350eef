#pragma once
#include "CodeTableWindow.h"

// The invoicing periodicities: the first flow without user fields, a blank code being a code.
class QVWTablePERIOFA : public CodeTableWindow {
public:
    QVWTablePERIOFA();
};
