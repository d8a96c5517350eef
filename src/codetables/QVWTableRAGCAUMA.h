#pragma once
#include "CodeTableWindow.h"

// The groupings of warehouse causals; a grouping named by a warehouse causal is not deleted.
class QVWTableRAGCAUMA : public CodeTableWindow {
public:
    QVWTableRAGCAUMA();
};
