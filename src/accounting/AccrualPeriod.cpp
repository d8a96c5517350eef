#include "AccrualPeriod.h"

#include <cstring>

void AccrualPeriod::Clear()
{
    std::memset(static_cast<void*>(this), 0, sizeof *this);
}
