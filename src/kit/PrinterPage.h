#pragma once

// The page of the system's default printer.
class PrinterPage {
public:
    // The physical size of the default printer's default page in points (1/72 inch), the whole sheet
    // and not only the printable area. False, with both sizes 0, when there is no default printer or
    // it does not tell its page.
    static bool DefaultPhysicalSize(int& width, int& height);
};
