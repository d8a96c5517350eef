#pragma once
#include <string>

// A preview spool file sent to the outside printing library (PrintFile): without a form the print
// file is the spool file itself (or a private copy of it when the spool file is to be kept), with
// a form the records become a private text file with form-feed lines. The four log lines, the
// notes for a cancelled print and for an error; the print file is deleted when the print failed.
class PrintLibrarySend {
public:
    struct Print {
        std::string spoolPath;
        long records = 0;
        std::string formName;
        int fontSize = 10;
        int fontType = 0;  // bold + 2 × italic
        int copies = 1;
        bool printerDialog = false;
        bool optionsDialog = false;
        // The spool file stays (the print dialog shows it); else it is used up by the print.
        bool keepSpool = false;
    };
    // PrintFile's result; -1000 when the library is not there.
    static int Send(const Print& print);
};
