#pragma once
#include "CodeTableWindow.h"

// The job titles of contact persons: the second flow; a blank code also empties the description.
class QVWTableTABMANS : public CodeTableWindow {
public:
    QVWTableTABMANS();
};
