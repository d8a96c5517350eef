#include "CheckCharacterTables.h"

namespace {

constexpr int OddTable[26] = {1,  0, 5,  7,  9, 13, 15, 17, 19, 21, 2,  4,  18,
                              20, 11, 3, 6, 8, 12, 14, 16, 10, 22, 25, 24, 23};

int Rank(char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= '0' && c <= '9')
        return c - '0';
    return -1;
}

} // namespace

int CheckCharacterTables::OddValue(char c)
{
    int rank = Rank(c);
    return rank < 0 ? -1 : OddTable[rank];
}

int CheckCharacterTables::EvenValue(char c)
{
    return Rank(c);
}
