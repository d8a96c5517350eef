#pragma once
#include <clocale>
#include <cstdio>
#include <cstring>
#include <initializer_list>

// Switches LC_NUMERIC to a locale whose decimal separator is a comma, when the machine has one;
// otherwise leaves the C locale and answers false (the test then skips).
inline bool SwitchToCommaLocale() {
    for (const char* name : {"it_IT.UTF-8", "it_IT.utf8", "it_IT", "de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8",
                             "fr_FR.utf8", "es_ES.UTF-8", "nl_NL.UTF-8"}) {
        if (!std::setlocale(LC_NUMERIC, name)) continue;
        char check[8];
        std::snprintf(check, sizeof check, "%.1f", 1.5);
        if (std::strcmp(check, "1,5") == 0) return true;
    }
    std::setlocale(LC_NUMERIC, "C");
    return false;
}
