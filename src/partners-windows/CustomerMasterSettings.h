#pragma once
#include <string>

class CWindow;

// What the launcher hands the customer and supplier master when it builds it, in the order of the
// window's construction values: the partner kind and code to open with, the company's code format,
// the numbers of discount and surcharge fields, the page switches, the office-program buttons,
// automatic numbering (-1 off, else the length of the typed prefix), the classification titles.
struct CustomerMasterSettings {
    CWindow* parent = nullptr;
    const char* type = nullptr;
    const char* code = nullptr;
    bool numericCodes = true;
    int codeWidth = 6;
    int discountCount = 3;
    int surchargeCount = 0;
    bool showDiscountClass = false;
    bool showPriceList = true;
    bool phoneButtonOn = false;
    bool wordPadButtonOn = false;
    bool paintButtonOn = false;
    bool wordButtonOn = false;
    bool excelButtonOn = false;
    bool scanButtonOn = false;
    bool viewerButtonOn = false;
    bool soundsButtonOn = false;
    bool showCostCentre = false;
    int autoNumberPrefix = -1;
    bool geoLinkOn = true;
    bool mailButtonOn = false;
    int classCount = 0;
    std::string classTitle[4];
    bool showAgent = true;
    bool showWarehouse = false;

    // The launcher's values read from the company's options and the user's rights.
    static CustomerMasterSettings FromCompany();
};
