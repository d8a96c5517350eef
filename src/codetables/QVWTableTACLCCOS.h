#pragma once
#include "ClassificationWindow.h"

// The codes of the cost-centre classifications, up to six types.
class QVWTableTACLCCOS : public ClassificationWindow {
public:
    QVWTableTACLCCOS(long types, std::vector<std::string> names);
};
