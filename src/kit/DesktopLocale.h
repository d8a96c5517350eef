#pragma once

// The number separators of the user's desktop locale (the C library's numeric locale stays "C").
class DesktopLocale {
public:
    static char DecimalSeparator();
    // 0 when the locale groups no thousands.
    static char ThousandsSeparator();
};
