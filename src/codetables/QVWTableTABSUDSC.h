#pragma once
#include "CodeTableWindow.h"

// The discount categories of articles; a category named by an article is not deleted.
class QVWTableTABSUDSC : public CodeTableWindow {
public:
    QVWTableTABSUDSC();
};
