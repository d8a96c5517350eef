#pragma once
#include <string>

// A print kept in a preview spool file, as the print dialog holds it: the spool file and the values
// of the print that made it, the dialog's font choice and the heading lines read back from a kept
// spool file. The conversions, the hold and the archive read it.
struct KeptPrint {
    std::string spoolPath;
    long records = 0;
    std::string title;
    std::string heading1, heading2, heading3;
    short headingsOn = 0;
    short fixedLayout = 0;
    short registerLayout = 0;
    bool fresh = true;  // made by the print that just ran (else a kept spool file shown again)
    std::string formName;
    long fontSizeOverride = 0;
    long copies = 1;
    // The register heading and the carry line of the print.
    bool companyHeadingOn = false;
    std::string pagePrefix;
    double registerStartPage = 1.0;
    std::string registerText;
    bool carryLineOn = false;
    std::string carryLine;
    // The heading records of a kept spool file (its first five records, page ends left out).
    std::string workLines[5];
    // The dialog's font.
    long fontSize = 10;
    bool bold = false;
    bool italic = false;

    // The size the print is drawn in: the override when set, else the dialog's.
    int PrintFontSize() const { return static_cast<int>(fontSizeOverride >= 1 ? fontSizeOverride : fontSize); }
    int FontType() const { return (bold ? 1 : 0) + 2 * (italic ? 1 : 0); }
};
