#pragma once
#include "CodeTableWindow.h"

// The customer discount codes; a code named by a customer's commercial data is not deleted.
class QVWTableSCONCLIE : public CodeTableWindow {
public:
    QVWTableSCONCLIE();
};
