#pragma once
#include <functional>
#include <memory>
#include <string>

class PrintDevice;
class QVReportDataset;
class QVPrintJob;
class QVWindow;
struct PrintRecord;

// What the print dialog of a preview offers the job: the end of a reprint that the dialog started.
class PrintDialogLink {
public:
    virtual ~PrintDialogLink() = default;
    // The print the dialog asked for has ended (done, cancelled or refused by the printer).
    virtual void PrintingEnded() = 0;
};

// The fax dispatch window of a fax print.
struct FaxDispatchRequest {
    QVWindow* parent = nullptr;
    std::string number;       // digits only
    std::string spoolNumber;  // "%08ld"; the file is <spool folder>/<spool number>.txt
    std::string recipient;
    bool wideLines = false;
    std::string formName;
    std::string faxText;
};

// The print dialog over a preview spool file.
struct PreviewRequest {
    QVWindow* parent = nullptr;
    std::string file;
    long records = 0;
    std::string title;
    std::string heading1, heading2, heading3;
    QVPrintJob* job = nullptr;
    short headingsOn = 0;
    short fixedLayout = 0;
    short registerLayout = 0;
    std::string formName;
    long fontSize = 0;
    short mailAllowed = 0;
    long copies = 1;
    bool archiveAllowed = false;
};

// A mail with attachments through the mail bridge.
struct MailRequest {
    std::string subject;
    std::string recipient;
    std::string attachments;  // paths, each but the last ended by ";"
    std::string attachmentName;
    std::string body;
    bool dialog = false;
};

// The arguments of the printing library's PrintFile.
struct PrintFileRequest {
    std::string formPath;
    std::string printFile;
    int fontSize = 10;
    int fontType = 0;   // bold + 2 × italic
    int rowLength = 220;
    std::string pad = " ";
    int copies = 1;
    int reserved = 0;
    bool printerDialog = false;
    bool optionsDialog = false;
};

// What the end of a graphical list print gives the report dataset: its heading (by the dataset's
// heading layout, or year and text in automatic fill) and the register data.
struct ReportHeading {
    bool automatic = false;
    int layout = 0;
    std::string year;
    std::string text;  // heading 1, or the title when heading 1 is blank
    std::string heading2;
    std::string heading3;
    bool registerData = false;
    std::string registerText;
    std::string pagePrefix;
    long startPage = 1;
};

// The windows and outside services a print reaches. The targets that build them install them at
// start-up; until then each is empty and the job goes without it (tests install stand-ins).
struct PrintOutputs {
    std::function<void(const FaxDispatchRequest&)> openFaxDispatch;
    std::function<PrintDialogLink*(const PreviewRequest&)> openPrintDialog;
    // The page-range and copies dialog: sets the job's first page, last page and copies.
    std::function<void(QVWindow* parent, QVPrintJob& job)> runOptionsDialog;
    // The mail bridge: 0 when sent.
    std::function<int(const MailRequest&)> sendMail;
    // The printing library: PrintFile's result; −1000 when it is not loaded.
    std::function<int(const PrintFileRequest&)> printFile;
    // The printing library's SetUpPrinter (100 = cancelled).
    std::function<int(int, int)> setUpPrinter;
    // The dataset writer's end of a graphical list print: puts the heading into the dataset
    // (SetHeadingTitle, SetHeadingTitleLine1 or SetHeadingTexts by layout; SetRegisterData),
    // writes the file (WriteFile) and returns its path; empty on failure. Empty: the job does
    // this itself; tests install their own to see what the job hands over.
    std::function<std::string(QVReportDataset& dataset, const ReportHeading& heading)> writeReportDataset;
    // The printer of a print; empty: the system's printer of the print record.
    std::function<std::unique_ptr<PrintDevice>(const PrintRecord& record, const std::string& title)> openPrinter;
};

// The one set of the program.
PrintOutputs& PrintOutputLinks();
