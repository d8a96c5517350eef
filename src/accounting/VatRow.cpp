#include "VatRow.h"

#include <cstring>

void VatRow::Clear()
{
    std::memset(static_cast<void*>(this), 0, sizeof *this);
}

bool VatRow::IsFree() const
{
    for (const char* c = vatCode; *c != '\0'; ++c)
        if (*c != ' ')
            return false;
    return true;
}
