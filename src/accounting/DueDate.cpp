#include "DueDate.h"

#include <cstring>

void DueDate::Clear()
{
    std::memset(static_cast<void*>(this), 0, sizeof *this);
    std::strcpy(blocked, "N");
}

bool DueDate::IsFree() const
{
    for (const char* c = dueDate; *c != '\0'; ++c)
        if (*c != ' ')
            return false;
    return true;
}
