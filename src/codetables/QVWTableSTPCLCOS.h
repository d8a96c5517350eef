#pragma once
#include "CodeTableWindow.h"

// The subtypes of the cost classes with their margin description (common database).
class QVWTableSTPCLCOS : public CodeTableWindow {
public:
    QVWTableSTPCLCOS();
protected:
    void AddOwnControls() override;

};
