#pragma once
#include "PrintForm.h"
#include "kit/PrintDevice.h"
#include "kit/PrintRecord.h"

#include <cstdio>
#include <memory>
#include <string>

class DocumentReportCollector;
class PrintDialogLink;
class QVObjDITTE;
class QVObject;
class QVObjQueryPrint;
class QVReportDataset;
class QVWindow;

// The one text print job of the program. A print routine sets the headings and the title (and, as
// needed, the company heading, the carry line, a form and a font size), then calls Start with its
// record object; the job asks the record object for its lines, composes pages with headings and
// sends them to the printer, to a preview spool file that the print dialog shows, to a numbered fax
// spool file or to a text file that is mailed. After every print the per-print settings (page range,
// copies, form, font size, fixed layout) are back to their defaults.
//
// Spool file: records of 220 text characters and one marker (space: body line, '*': heading line,
// form feed: page end, whose text is "@" and the carry line), no line ends.
class QVPrintJob {
public:
    static constexpr int LineWidth = 220;
    static constexpr int MaxPageLines = 120;
    static constexpr long AllPages = 30000;
    static constexpr int FileLinesPerPage = 66;

    QVPrintJob();
    ~QVPrintJob();
    QVPrintJob(const QVPrintJob&) = delete;
    QVPrintJob& operator=(const QVPrintJob&) = delete;

    void SetHeadings(short on, const char* heading1, const char* heading2, const char* heading3,
                     short registerLayout = 0, char bottomMargin = 0);
    void SetTitle(const char* title);
    void SetCompanyHeading(const char* pagePrefix, double startPage, const char* registerText,
                           const QVObjDITTE* company, char on);
    void SetCarryLine(const char* text, char on);
    void SetFixedFontSize(short on) { fixedLayout = on; }
    void SetShading(short on) { shading = on; }
    void SetPreview(short on, short mail) {
        preview = on;
        mailAllowed = mail;
    }
    void SetOutputFile(const char* path) { outputFileName_ = path ? path : ""; }
    void SetFaxOutput(const char* number, const char* recipient, const char* text);
    void SetMailOutput(const char* subject, const char* recipient, const char* attachmentList,
                       const char* attachmentName, char dialog);
    // The printer set-up: 100 when the user cancelled.
    int PageSetup();

    // Runs a whole print. 1, or 0 when the output could not be opened or the printer refused the
    // first page.
    int Start(QVWindow* parent, QVObject* record, long kind, short collectOnly);
    // One line of the current print; 0 when the print has been cancelled.
    int AddLine(const char* text, short bodyLine);
    // Next page number and the heading block of a new page; 0 when a line was refused.
    int PrintHeadings();
    int Run();
    int Complete();
    // The loaded form under the current page.
    void DrawForm();

    // The printer page of the print (null outside a printer print).
    PrintDevice* Device() const { return device_.get(); }
    // The measures of the current printer print.
    int LineHeight() const { return lineHeight_; }
    int CharWidth() const { return charWidth_; }
    int LinesPerPage() const { return linesPerPage_; }
    long PageNumber() const { return pageNumber_; }
    long RecordsWritten() const { return recordsWritten_; }
    const std::string& OutputFileName() const { return outputFileName_; }
    bool Cancelled() const { return cancelled_; }
    bool WideLines() const { return wideLines_; }
    bool FaxOutput() const { return faxOutput_; }
    bool MailOutput() const { return mailOutput_; }
    short CollectOnly() const { return collectOnly_; }
    const std::string& Heading(int n) const { return headings_[n < 1 ? 0 : n > 3 ? 2 : n - 1]; }
    const std::string& Title() const { return title_; }
    const PrintForm& Form() const { return form_; }
    // The register heading and the carry line as the print routine set them.
    bool CompanyHeadingOn() const { return companyHeadingOn_; }
    const char* PagePrefix() const { return pagePrefix_; }
    const char* RegisterText() const { return registerText_; }
    bool CarryLineOn() const { return carryLineOn_; }
    const std::string& CarryLine() const { return carryLine_; }

    // Settings that the print routines, the print settings window and the print dialog set.
    PrintRecord printRecord;
    short preview = 0;
    short bold = 0;
    short italic = 0;
    long defaultFontSize = 10;
    long firstPage = 0;
    long lastPage = AllPages;
    long copies = 1;
    short optionsDialog = 0;
    char printerDialog = 0;
    char mailDialog = 0;
    unsigned char archiveAllowed = 0;
    short mailAllowed = 0;
    short shading = 0;
    short fixedLayout = 0;
    std::string formName;
    long fontSizeOverride = 0;
    char oneShotReport = 0;
    short reprint = 0;
    // The print dialog of the last preview, and the spool stream it hands over for a reprint.
    PrintDialogLink* printDialog = nullptr;
    std::FILE* outputStream = nullptr;
    // Overrides of the heading lines, filled by the print dialog from a kept spool file.
    std::string workLines[5];
    // The register heading.
    double registerPage = 1.0;
    double registerStartPage = 1.0;

private:
    void Store(QVWindow* parent, QVObject* record, long kind);
    void ResetPerPrint();
    void CancelSetup();
    bool StartFax();
    bool StartMail();
    bool StartPreview();
    std::FILE* OpenTemporaryOutput(const char* suffix, const char* mode);
    void LoadForm();
    int RunCollect();
    int RunGraphical();
    void RenderList(QVReportDataset& dataset);
    int RenderDocument(DocumentReportCollector& collector, long runCopies);
    void AbandonSending();
    void EndGraphicalPreview();
    int RunText();
    bool OpenPrinter();
    bool OfferHeadings();
    bool ProduceLine(char* buffer, bool& last);
    void WalkRecord();
    void ReprintSpool();
    int AddFileLine(const char* text);
    int AddSpoolRecord(const char* text, short bodyLine);
    int AddPrinterLine(const char* text);
    // Emits the buffered page when it is in the range; false when the printer refused a page.
    bool EmitPage(bool finalPage);
    void DrawPage();
    void RefusePrint();
    void EndReprint();
    void PrintStandardBlock();
    bool PrintRegisterBlock();
    int HeadingLine(const std::string& text);
    bool CloseTextFile();
    void WriteFailed();
    int CompleteFax();
    int CompleteMail();
    int CompletePreview();
    int CompletePrintLibrary();
    int CompletePrinter();
    PrintFont TextFont() const;

    std::string title_;
    QVObject* record_ = nullptr;
    long kind_ = 0;
    QVWindow* parent_ = nullptr;
    std::unique_ptr<PrintDevice> device_;
    int lineHeight_ = 0;
    int charWidth_ = 0;
    int linesPerPage_ = FileLinesPerPage;
    int linesInPage_ = 0;
    char pageBuffer_[MaxPageLines][LineWidth + 1];
    long pageNumber_ = 0;
    short headingsOn_ = 0;
    short registerLayout_ = 0;
    char bottomMargin_ = 0;
    std::string headings_[3];
    bool faxOutput_ = false;
    std::string faxNumber_;
    std::string faxRecipient_;
    std::string faxText_;
    std::string faxPath_;  // the spool file this job created
    std::FILE* textFile_ = nullptr;  // fax and mail text file, CR LF lines
    bool wideLines_ = false;
    bool mailOutput_ = false;
    std::string mailSubject_, mailRecipient_, mailAttachmentList_, mailAttachmentName_;
    char registerText_[41] = "";
    char pagePrefix_[5] = "";
    bool companyHeadingOn_ = false;
    bool carryLineOn_ = false;
    char companyName_[51] = "", address1_[41] = "", address2_[41] = "", postcode_[6] = "", town_[21] = "",
         province_[3] = "", vatNumber_[13] = "", fiscalCode_[17] = "";
    std::string outputFileName_;
    long recordsWritten_ = 0;
    short collectOnly_ = 0;
    bool cancelled_ = false;
    std::string carryLine_;
    bool forcedFile_ = false;
    PrintForm form_;
    // The customisation hook's part in the text print: it rewrites the lines, or makes them alone.
    std::unique_ptr<QVObjQueryPrint> query_;
    bool hookLines_ = false;
    bool hookAlone_ = false;
    bool writeFailed_ = false;
    // The line a graphical walk made before it handed a document print over to the text print.
    std::string pendingLine_;
    bool pendingLast_ = false;
    bool hasPendingLine_ = false;
    // The report link made the PDF of a graphical document for the mail of this print.
    bool documentPdf_ = false;
};

// The one print job of the program: made by the start-up, null before.
extern QVPrintJob* PrintJob;
