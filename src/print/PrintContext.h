#pragma once
#include <string>

class QVDbase;

// The application state that the print job reads: the start-up fills it when a company is opened,
// tests set it directly. The graphical list-report switch is the record classes' GraphicalReports.
struct PrintContext {
    // Graphical documents: the application's switch and the copy a print routine may switch off
    // for one print.
    bool graphicalDocuments = false;
    bool graphicalDocumentsThisRun = false;
    // The outside printing library is in use (its variable is set and the library loaded).
    bool printingLibrary = false;
    // Shared spool folder of fax files (configuration row 91057) and the fax prefix (row 91058).
    std::string spoolFolder;
    std::string faxPrefix;
    // Folder of the documents (configuration row 90010).
    std::string documentFolder;
    // The start-up folder, where form files and "void.src" lie.
    std::string startFolder;
    // The opened company: code (5), financial year (4), name; today as YYYYMMDD.
    std::string companyCode;
    std::string year;
    std::string companyName;
    std::string today;
    // The company connection (fax spool numbers are drawn there) and the common one (the company
    // records that a reprint's register heading reads).
    QVDbase* company = nullptr;
    QVDbase* common = nullptr;
    // The print dialog's switches: mail and archive buttons allowed.
    bool mailAllowed = false;
    bool archiveAllowed = false;
    // The office bridge found a PDF reader at start-up (the print dialog's PDF check box).
    bool pdfReader = false;
    // Company parameter 10168: the recipients window of the print dialog's "Invio".
    bool recipientsWindow = false;
    // The compact button row of the print dialog ("R" and "1" in place of "Salva"), and the second
    // image of its "1".
    bool compactButtons = false;
    bool compactWordImage = false;
    // The application's screen font size (8, 10 or 12 points).
    int screenFontSize = 10;
};

// The one context of the program.
PrintContext& PrintState();
