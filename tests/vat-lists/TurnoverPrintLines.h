#pragma once
// The lines of one print of the turnover record, asked for as the print job asks, without their
// trailing blanks.
#include "vat-lists/QVObjMOVIVATurnover.h"

#include <string>
#include <vector>

inline std::vector<std::string> TurnoverLines(QVObjMOVIVATurnover& turnover, int kind)
{
    std::vector<std::string> lines;
    char buffer[600];
    for (int guard = 0; guard < 500; ++guard) {
        bool last = turnover.FormatPrintLine(buffer, kind);
        std::string line(buffer);
        line.erase(line.find_last_not_of(' ') + 1);
        lines.push_back(line);
        if (last)
            break;
    }
    return lines;
}
