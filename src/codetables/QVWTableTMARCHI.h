#pragma once
#include "CodeTableWindow.h"

// The brands: the code-table window of the first flow, with the user layout "MARCHI" and the
// plug-in's veto before a deletion.
class QVWTableTMARCHI : public CodeTableWindow {
public:
    QVWTableTMARCHI();
};
