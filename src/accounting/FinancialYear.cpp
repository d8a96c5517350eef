#include "FinancialYear.h"

#include <cstring>

void FinancialYear::Clear()
{
    std::memset(static_cast<void*>(this), 0, sizeof *this);
}
