#pragma once
#include <string>

// Whether the desktop's print system still offers the printer a kept setting names.
class PrinterCheck {
public:
    // True for a printer of that name; an empty name stands for the system's default printer and
    // is always usable.
    static bool Exists(const std::string& name);
};
