#pragma once
#include "CodeTableWindow.h"

// The warehouse groupings, with the user layout "RAGMAG"; a grouping named by a warehouse is not
// deleted.
class QVWTableRAGGRMAG : public CodeTableWindow {
public:
    QVWTableRAGGRMAG();
};
