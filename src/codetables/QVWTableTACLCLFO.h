#pragma once
#include "ClassificationWindow.h"

// The classes of customers and suppliers, up to four levels.
class QVWTableTACLCLFO : public ClassificationWindow {
public:
    QVWTableTACLCLFO(long levels, std::vector<std::string> names);
};
