#include "AccountRow.h"

#include <cstring>

void AccountRow::Clear()
{
    // Every member is a text or a number: zero bytes are empty texts and zero amounts.
    std::memset(static_cast<void*>(this), 0, sizeof *this);
    std::strcpy(exclusionFlag, "N");
}
