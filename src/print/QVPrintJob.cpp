#include "QVPrintJob.h"

#include "DocumentReportCollector.h"
#include "PrintContext.h"
#include "PrintLibrarySend.h"
#include "PrintMessages.h"
#include "PrintOutputs.h"
#include "admin/CounterDraw.h"
#include "admin/QVObjDITTE.h"
#include "db/QVDbase.h"
#include "db/QVObject.h"
#include "db/QVReportDataset.h"
#include "db/RecordSettings.h"
#include "framework/CustomisationHooks.h"
#include "framework/LogBridge.h"
#include "framework/MessageFunctions.h"
#include "framework/QVObjQueryPrint.h"
#include "framework/ReportLink.h"
#include "framework/QVWindow.h"
#include "framework/ShellServices.h"
#include "kit/Cursor.h"
#include "kit/ErrorBox.h"
#include "kit/PaintedPrintDevice.h"
#include "platform/Folders.h"
#include "platform/Path.h"
#include "platform/TempFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <unistd.h>

QVPrintJob* PrintJob = nullptr;

namespace {

constexpr char FormFeed = '\f';
constexpr PrintColor ShadeWhite = PrintRgb(255, 255, 255);
constexpr PrintColor ShadeGrey = PrintRgb(192, 192, 192);

bool IsBlank(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

// The end of a graphical list print: the heading by the dataset's layout (or year and text in
// automatic fill), the register data when the company heading is on, then the file.
std::string WriteListDataset(QVReportDataset& dataset, const ReportHeading& heading) {
    const char* year = heading.year.c_str();
    const char* text = heading.text.c_str();
    switch (heading.automatic ? 0 : heading.layout) {
    case 1: dataset.SetHeadingTitleLine1(year, text, heading.heading2.c_str()); break;
    case 2: dataset.SetHeadingTexts(year, "", text, "", heading.heading3.c_str()); break;
    case 3: dataset.SetHeadingTexts(year, "", text, heading.heading2.c_str(), heading.heading3.c_str()); break;
    default: dataset.SetHeadingTitle(year, text); break;
    }
    if (heading.registerData)
        dataset.SetRegisterData(heading.registerText.c_str(), heading.pagePrefix.c_str(), heading.startPage);
    if (!dataset.WriteFile()) return std::string();
    return dataset.GetFileName().substr(0, 511);
}

std::string Cut(const char* text, size_t width) {
    if (!text) return std::string();
    return std::string(text, strnlen(text, width));
}

std::string TrimRight(std::string text) {
    const size_t end = text.find_last_not_of(' ');
    text.erase(end == std::string::npos ? 0 : end + 1);
    return text;
}

std::string WithoutSpaces(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    return text;
}

template <typename... Args>
std::string Printf(const char* format, const Args&... args) {
    char buffer[1024];
    std::snprintf(buffer, sizeof buffer, format, args...);
    return buffer;
}

void Copy(char* target, size_t size, const char* format, const char* value) {
    std::snprintf(target, size, format, value ? value : "");
}

void RemoveFile(const std::string& path) {
    if (!path.empty()) std::remove(path.c_str());
}

void Note(const std::string& text) { ShowMessage(nullptr, text.c_str()); }

// The collector of a graphical document is to make a PDF for sending.
void AskPdfForSending() {
    if (DocumentReportCollector* collector = DocumentReportCollector::Current()) collector->SetPdfPending(true);
}

// The report link's rendering of a dataset file; a file that was never written is not rendered.
// A preview (list 100, document 120) opens over the task window, whose handle goes with it.
int Render(int command, const char* file) {
    void* window = command == 100 || command == 120 ? QVWindow::NativeTaskWindow() : nullptr;
    return file[0] ? ReportLink::Run(command, file, window) : ReportLink::NotPresent;
}

// The job's answers to the save hook: whether a print is being sent, and the direct-output mode.
bool JobSending() { return PrintJob && (PrintJob->FaxOutput() || PrintJob->MailOutput()); }
short JobDirectMode() { return PrintJob ? PrintJob->CollectOnly() : 0; }

}  // namespace

PrintOutputs& PrintOutputLinks() {
    static PrintOutputs outputs;
    return outputs;
}

QVPrintJob::QVPrintJob() {
    std::memset(pageBuffer_, 0, sizeof pageBuffer_);
    if (!PrintJob) PrintJob = this;
    HookPrintLink link;
    link.sendingOutput = &JobSending;
    link.directOutputMode = &JobDirectMode;
    SetHookPrintLink(link);
}

QVPrintJob::~QVPrintJob() {
    CloseTextFile();
    if (PrintJob == this) {
        PrintJob = nullptr;
        SetHookPrintLink(HookPrintLink());
    }
}

void QVPrintJob::SetHeadings(short on, const char* heading1, const char* heading2, const char* heading3,
                             short registerLayout, char bottomMargin) {
    headingsOn_ = on;
    headings_[0] = Cut(heading1, LineWidth);
    headings_[1] = Cut(heading2, LineWidth);
    headings_[2] = Cut(heading3, LineWidth);
    registerLayout_ = registerLayout;
    bottomMargin_ = bottomMargin;
    companyHeadingOn_ = false;
    for (std::string& line : workLines) line.clear();
}

void QVPrintJob::SetTitle(const char* title) { title_ = Cut(title, 255); }

void QVPrintJob::SetCompanyHeading(const char* pagePrefix, double startPage, const char* registerText,
                                   const QVObjDITTE* company, char on) {
    companyHeadingOn_ = on != 0;
    if (!companyHeadingOn_) return;
    registerPage = startPage;
    registerStartPage = startPage;
    Copy(pagePrefix_, sizeof pagePrefix_, "%s", pagePrefix);
    Copy(registerText_, sizeof registerText_, "%s", registerText);
    if (!company) return;
    Copy(companyName_, sizeof companyName_, "%-50.50s", company->RAGSOC);
    Copy(address1_, sizeof address1_, "%-40.40s", company->INDIR1);
    Copy(address2_, sizeof address2_, "%-40.40s", company->INDIR2);
    Copy(postcode_, sizeof postcode_, "%-5.5s", company->CAP);
    Copy(town_, sizeof town_, "%-20.20s", company->LOCALITA);
    Copy(province_, sizeof province_, "%-2.2s", company->PROVINCIA);
    Copy(vatNumber_, sizeof vatNumber_, "%-12.12s", company->PART_IVA);
    Copy(fiscalCode_, sizeof fiscalCode_, "%-16.16s", company->CODFISCALE);
}

void QVPrintJob::SetCarryLine(const char* text, char on) {
    carryLine_ = Cut(text, 70);
    carryLineOn_ = on != 0;
}

void QVPrintJob::SetFaxOutput(const char* number, const char* recipient, const char* text) {
    faxOutput_ = true;
    std::string value = Cut(number, 126);
    const std::string prefix = TrimRight(PrintState().faxPrefix);
    if (!prefix.empty() && value.compare(0, prefix.size(), prefix) == 0) value.erase(0, prefix.size());
    faxNumber_.clear();
    for (char c : value)
        if (c >= '0' && c <= '9') faxNumber_ += c;
    faxRecipient_ = Cut(recipient, 126);
    faxText_ = Cut(text, 9);
    AskPdfForSending();
}

void QVPrintJob::SetMailOutput(const char* subject, const char* recipient, const char* attachmentList,
                               const char* attachmentName, char dialog) {
    mailOutput_ = true;
    mailSubject_ = Cut(subject, 510);
    mailRecipient_ = Cut(recipient, 510);
    mailAttachmentList_ = Cut(attachmentList, 510);
    mailAttachmentName_ = Cut(attachmentName, 62);
    mailDialog = dialog;
    AskPdfForSending();
}

int QVPrintJob::PageSetup() {
    PrintOutputs& outputs = PrintOutputLinks();
    if (PrintState().printingLibrary && outputs.setUpPrinter) return outputs.setUpPrinter(1, 0);
    return printRecord.RunSetupDialog() ? 0 : 100;
}

// ---------------------------------------------------------------------------------------------
// Start and run

void QVPrintJob::Store(QVWindow* parent, QVObject* record, long kind) {
    parent_ = parent;
    record_ = record;
    kind_ = kind;
    pageNumber_ = 0;
}

void QVPrintJob::ResetPerPrint() {
    firstPage = 0;
    lastPage = AllPages;
    copies = 1;
    formName.clear();
    fontSizeOverride = 0;
    fixedLayout = 0;
}

void QVPrintJob::EndReprint() {
    if (!reprint) return;
    if (printDialog) printDialog->PrintingEnded();
    reprint = 0;
}

void QVPrintJob::CancelSetup() {
    EndReprint();
    ResetPerPrint();
    Note(PrintMessages::Format(PrintMessages::PrintCancelledTitle, title_));
}

int QVPrintJob::Start(QVWindow* parent, QVObject* record, long kind, short collectOnly) {
    forcedFile_ = false;
    documentPdf_ = false;
    cancelled_ = false;
    writeFailed_ = false;
    registerPage = registerStartPage;
    collectOnly_ = collectOnly;

    if (collectOnly_) {
        Store(parent, record, kind);
        return Run();
    }
    if (faxOutput_) {
        Store(parent, record, kind);
        if (!StartFax()) return 0;
        Run();
        return 1;
    }
    if (mailOutput_) {
        Store(parent, record, kind);
        if (!StartMail()) return 0;
        Run();
        return 1;
    }
    // The printing library prints from a file: a print for the printer is written to one. (Only
    // such a print: a forced preview left on by a collect, fax or mail run would send the next
    // prints to the print dialog.)
    if (PrintState().printingLibrary && !preview) {
        preview = 1;
        forcedFile_ = true;
    }
    if (reprint) {
        pageNumber_ = 0;
    } else {
        Store(parent, record, kind);
        if (preview) {
            if (!StartPreview()) return 0;
            Run();
            return 1;
        }
    }
    if (!GraphicalReports && printerDialog && PageSetup() == 100) {
        CancelSetup();
        return 1;
    }
    if (optionsDialog && PrintOutputLinks().runOptionsDialog) PrintOutputLinks().runOptionsDialog(parent_, *this);
    LoadForm();
    return Run();
}

// The fax spool number is drawn on the company connection: inside the caller's transaction when
// one is open, else in a transaction of its own. The file lies in the shared spool folder, so it is
// created exclusively: never over an existing file and never through a symbolic link.
bool QVPrintJob::StartFax() {
    PrintContext& context = PrintState();
    const long number = CounterDraw::Next(context.company, 90004);
    if (number < 0) {
        ErrorBox::Show(PrintMessages::Text(PrintMessages::FaxNumberFailed));
        faxOutput_ = false;
        ResetPerPrint();
        return false;
    }
    outputFileName_ = Printf("%08ld", number);
    const std::string path = Path::Join(Path::Native(TrimRight(context.spoolFolder)), outputFileName_ + ".txt");
    faxPath_.clear();
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        const int error = errno;
        ErrorBox::Show(error == EEXIST ? PrintMessages::Format(PrintMessages::FaxFileExists, path)
                                       : PrintMessages::Format(PrintMessages::FaxFileFailed, path,
                                                               std::string(std::strerror(error))));
        faxOutput_ = false;
        ResetPerPrint();
        return false;
    }
    faxPath_ = path;
    textFile_ = fdopen(fd, "wb");
    if (!textFile_) close(fd);
    recordsWritten_ = 0;
    wideLines_ = false;
    return textFile_ != nullptr;
}

// A new temporary output file in the private folder; null, after the error box, when it cannot be
// made.
std::FILE* QVPrintJob::OpenTemporaryOutput(const char* suffix, const char* mode) {
    int error = 0;
    outputFileName_ = TempFile::Create(Folders::Private(), "KMX", suffix, &error);
    std::FILE* file = outputFileName_.empty() ? nullptr : std::fopen(outputFileName_.c_str(), mode);
    if (!file) {
        if (!error) error = errno;
        ErrorBox::Show(PrintMessages::Text(PrintMessages::OpenWriteError) + ": " + std::strerror(error));
        RemoveFile(outputFileName_);
    }
    recordsWritten_ = 0;
    return file;
}

bool QVPrintJob::StartMail() {
    textFile_ = OpenTemporaryOutput(".txt", "wb");
    wideLines_ = false;
    if (textFile_) return true;
    mailOutput_ = false;
    ResetPerPrint();
    return false;
}

bool QVPrintJob::StartPreview() {
    outputStream = OpenTemporaryOutput(".tmp", "w+b");
    if (outputStream) return true;
    if (forcedFile_) {
        preview = 0;
        forcedFile_ = false;
    }
    return false;
}

void QVPrintJob::LoadForm() {
    form_.Clear();
    if (IsBlank(formName)) return;
    LogEvent(formName.c_str(), 4);
    const std::string& folder = PrintState().startFolder;
    std::string path = Path::Native(formName);
    if (!folder.empty()) path = Path::Join(Path::Native(folder), path);
    form_.LoadFile(path);
    LogEvent(Printf("Lette %d righe dal file .SRC", form_.LineCount()).c_str(), 5);
    for (const std::string& fault : form_.Faults()) ErrorBox::Show(fault);
}

int QVPrintJob::Run() {
    if (collectOnly_) return RunCollect();
    if (GraphicalReports && !reprint && record_ && record_->GetReportDataset()) return RunGraphical();
    return RunText();
}

void QVPrintJob::EndGraphicalPreview() {
    if (forcedFile_) {
        preview = 0;
        forcedFile_ = false;
    }
    if (reprint || !outputStream) return;
    std::fclose(outputStream);
    outputStream = nullptr;
    RemoveFile(outputFileName_);
}

// A graphical print that sends nothing: the fax or mail text file is not sent, nor left for sending.
void QVPrintJob::AbandonSending() {
    if (!faxOutput_ && !mailOutput_) return;
    CloseTextFile();
    RemoveFile(faxOutput_ ? faxPath_ : outputFileName_);
    faxOutput_ = mailOutput_ = false;
    if (DocumentReportCollector* collector = DocumentReportCollector::Current()) collector->SetPdfPending(false);
}

// Graphical reports: the walk fills the record object's report dataset, which the report link
// renders; a document print fills the document collector instead.
int QVPrintJob::RunGraphical() {
    QVReportDataset& dataset = *record_->GetReportDataset();
    if (record_->IsEOF()) {
        ResetPerPrint();
        dataset.Reset();
        EndGraphicalPreview();
        AbandonSending();
        record_ = nullptr;
        Note(PrintMessages::Format(PrintMessages::NoDataCancelled, title_));
        return 1;
    }
    DocumentReportCollector* collector = DocumentReportCollector::Current();
    const std::string heading1 = IsBlank(headings_[0]) ? PrintMessages::Text(PrintMessages::DefaultReportTitle) : headings_[0];
    char buffer[512];
    while (!record_->IsEOF()) {
        bool first = true;
        bool last = false;
        if (collector) {
            collector->SetActive(false);
            collector->SetLineInProgress(1);
        }
        while (!last) {
            std::memset(buffer, 0, sizeof buffer);
            last = record_->FormatPrintLine(buffer, static_cast<int>(kind_));
            const bool document = collector && collector->IsActive();
            if (document && !PrintState().graphicalDocumentsThisRun) {
                // A document print while graphical documents are off for this print: the text
                // print goes on from the line just made.
                PrintState().graphicalDocumentsThisRun = PrintState().graphicalDocuments;
                pendingLine_ = std::string(buffer, strnlen(buffer, sizeof buffer - 1));
                pendingLast_ = last;
                hasPendingLine_ = true;
                return RunText();
            }
            if (document || !dataset.IsAutomatic()) continue;
            if (first) {
                dataset.SetTitle(heading1.c_str());
                dataset.SetReportId(record_->GetObjectId());
                dataset.DefineColumns(record_);
                first = false;
            }
            dataset.NewRow(0);
            dataset.WriteRecord(record_);
        }
        if (!record_->Fetch()) break;
    }
    record_ = nullptr;
    const long runCopies = copies;
    ResetPerPrint();
    if (collector && collector->IsActive()) return RenderDocument(*collector, runCopies);
    RenderList(dataset);
    if (faxOutput_ || mailOutput_) return Complete();
    EndGraphicalPreview();
    return 1;
}

void QVPrintJob::RenderList(QVReportDataset& dataset) {
    ReportHeading heading;
    heading.automatic = dataset.IsAutomatic();
    heading.layout = dataset.GetHeadingLayout();
    heading.year = PrintState().year;
    heading.text = IsBlank(headings_[0]) ? title_ : headings_[0];
    heading.heading2 = headings_[1];
    heading.heading3 = headings_[2];
    heading.registerData = companyHeadingOn_;
    heading.registerText = registerText_;
    heading.pagePrefix = pagePrefix_;
    heading.startPage = static_cast<long>(registerStartPage);
    const auto& write = PrintOutputLinks().writeReportDataset;
    char file[512] = "";
    std::snprintf(file, sizeof file, "%s", (write ? write(dataset, heading) : WriteListDataset(dataset, heading)).c_str());
    int command = preview ? 100 : printerDialog ? 160 : 150;
    if (oneShotReport) {
        command = 110;
        oneShotReport = 0;
    }
    HookSaveObject(file, 491);
    file[sizeof file - 1] = '\0';  // whatever the hook wrote
    if (Render(command, file) != 0)
        ErrorBox::Show(PrintMessages::Format(PrintMessages::ListPrintFailed, headings_[0]));
}

// The end of a graphical document print: the collector's file goes to the report link, as a PDF
// for sending in fax and e-mail output, else to the preview or the printer.
int QVPrintJob::RenderDocument(DocumentReportCollector& collector, long runCopies) {
    collector.SetCopies(runCopies);
    if (!collector.Finish()) {
        collector.SetActive(false);
        EndGraphicalPreview();
        AbandonSending();
        Note(PrintMessages::Format(PrintMessages::DocumentWithoutRows, title_));
        return 1;
    }
    char file[512] = "";
    std::snprintf(file, sizeof file, "%s", collector.GetFileName().c_str());
    if (faxOutput_ || mailOutput_) {
        if (Render(140, file) != 0) {
            // Without its PDF the document is not sent.
            ErrorBox::Show(PrintMessages::Text(PrintMessages::SendPdfFailed));
            AbandonSending();
            return 1;
        }
        documentPdf_ = true;
        return Complete();
    }
    const int command = preview ? 120 : printerDialog ? 180 : 170;
    if (command == 120) {
        HookSaveObject(file, 491);
        file[sizeof file - 1] = '\0';
    }
    if (Render(command, file) != 0) ErrorBox::Show(PrintMessages::Text(PrintMessages::DocumentPrintFailed));
    EndGraphicalPreview();
    return 1;
}

int QVPrintJob::RunCollect() {
    char buffer[512];
    while (record_ && !record_->IsEOF()) {
        bool last = false;
        while (!last) {
            std::memset(buffer, 0, sizeof buffer);
            last = record_->FormatPrintLine(buffer, static_cast<int>(kind_));
        }
        if (!record_->Fetch()) break;
    }
    record_ = nullptr;
    collectOnly_ = 0;
    ResetPerPrint();
    return 1;
}

bool QVPrintJob::OpenPrinter() {
    PrintOutputs& outputs = PrintOutputLinks();
    device_ = outputs.openPrinter ? outputs.openPrinter(printRecord, title_)
                                  : std::make_unique<PrinterPrintDevice>(printRecord, title_);
    if (!device_) return false;
    if (!device_->OpenPage()) {
        RefusePrint();
        return false;
    }
    device_->SetFont(TextFont());
    lineHeight_ = std::max(1, device_->LineHeight());
    charWidth_ = device_->CharWidth();
    // A page keeps room for the longest heading block and a line of text.
    linesPerPage_ = std::max(16, device_->PageHeight() / lineHeight_ - 1);
    return true;
}

PrintFont QVPrintJob::TextFont() const {
    return PrintFont{1, bold != 0, italic != 0, static_cast<int>(fontSizeOverride > 0 ? fontSizeOverride : defaultFontSize)};
}

// The three headings go to the customisation hook, which may rewrite them; when it takes the first,
// it takes every line too, and when it changes the request of the first, it makes the lines alone.
bool QVPrintJob::OfferHeadings() {
    hookLines_ = false;
    hookAlone_ = false;
    query_ = std::make_unique<QVObjQueryPrint>(record_, static_cast<int>(kind_));
    for (int n = 1; n <= 3; ++n) {
        query_->requestNumber = n;
        std::snprintf(query_->text, sizeof query_->text, "%s", headings_[n - 1].c_str());
        const bool accepted = HookSaveObject(query_.get(), -2000);
        headings_[n - 1] = Cut(query_->text, LineWidth);
        if (n == 1) {
            hookLines_ = !accepted;
            hookAlone_ = query_->requestNumber != 1;
        }
    }
    return true;
}

bool QVPrintJob::ProduceLine(char* buffer, bool& last) {
    last = true;
    if (hasPendingLine_) {
        // The line that the graphical walk made before it handed the print over.
        std::snprintf(buffer, 512, "%s", pendingLine_.c_str());
        last = pendingLast_;
        hasPendingLine_ = false;
    } else if (!hookAlone_) {
        last = record_->FormatPrintLine(buffer, static_cast<int>(kind_));
    }
    if (hookLines_) {
        query_->requestNumber = QVObjQueryPrint::PrintLineRequest;
        std::snprintf(query_->text, sizeof query_->text, "%.220s", buffer);
        last = HookSaveObject(query_.get(), -2000);
        std::snprintf(buffer, 512, "%.220s", query_->text);
    }
    return true;
}

int QVPrintJob::RunText() {
    if (GraphicalReports && (!preview || reprint) && printerDialog && PageSetup() == 100) {
        hasPendingLine_ = false;
        CancelSetup();
        return 1;
    }
    const bool fileOutput = (preview && !reprint) || faxOutput_ || mailOutput_;
    if (fileOutput) {
        linesPerPage_ = FileLinesPerPage;
    } else if (!OpenPrinter()) {
        hasPendingLine_ = false;
        device_.reset();
        record_ = nullptr;
        ResetPerPrint();
        return 0;
    }
    linesInPage_ = 0;
    hookLines_ = hookAlone_ = false;
    if (!reprint && record_) OfferHeadings();
    PrintHeadings();
    if (reprint) {
        ReprintSpool();
    } else if (record_) {
        WalkRecord();
    }
    query_.reset();
    return Complete();
}

// The rows of the record object, line by line, while the metronome swings (a turn every 200 lines)
// and, in a preview, the busy cursor shows.
void QVPrintJob::WalkRecord() {
    CView* view = parent_;
    const bool busy = preview && !reprint;
    if (busy) SetWindowCursor(view, Cursor::Busy);
    LoadWaitCursors();
    int swing = 0;
    char buffer[512];
    while (!record_->IsEOF()) {
        bool last = false;
        while (true) {
            std::memset(buffer, 0, sizeof buffer);
            ProduceLine(buffer, last);
            const bool added = AddLine(buffer, 1);
            swing = swing % 200 + 1;
            if (swing % 50 == 0) SetWaitCursor(swing == 50 ? 1 : swing == 150 ? 2 : 0);
            if (!added || last) break;
        }
        if (!record_->Fetch()) break;
    }
    if (busy) SetWindowCursor(view, Cursor::Arrow);
    DestroyWaitCursors();
}

void QVPrintJob::ReprintSpool() {
    if (!outputStream) return;
    std::rewind(outputStream);
    char record[LineWidth + 1];
    while (std::fread(record, 1, sizeof record, outputStream) == sizeof record) {
        const char marker = record[LineWidth];
        record[LineWidth] = '\0';
        if (marker == '*') continue;
        if (marker == FormFeed) {
            if (carryLineOn_) carryLine_ = Printf("%70.70s", record + 1);
            if (!AddLine("\f", 1)) break;
        } else if (!AddLine(record, 1)) {
            break;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Lines and pages

int QVPrintJob::AddLine(const char* text, short bodyLine) {
    if (cancelled_) return 0;
    if (!text) text = "";
    if (faxOutput_ || mailOutput_) return AddFileLine(text);
    if (preview && !reprint) return AddSpoolRecord(text, bodyLine);
    return AddPrinterLine(text);
}

void QVPrintJob::WriteFailed() {
    if (writeFailed_) return;
    writeFailed_ = true;
    cancelled_ = true;
    ErrorBox::Show(PrintMessages::Text(PrintMessages::OpenWriteError) + ": " + std::strerror(errno));
}

int QVPrintJob::AddFileLine(const char* text) {
    std::string line = text[0] == FormFeed ? std::string(1, FormFeed) : TrimRight(Cut(text, LineWidth));
    line += "\r\n";
    if (!textFile_ || std::fwrite(line.data(), 1, line.size(), textFile_) != line.size()) {
        WriteFailed();
        return 0;
    }
    ++recordsWritten_;
    if (text[0] == FormFeed) {
        linesInPage_ = 0;
        PrintHeadings();
    } else if (line.size() - 2 > 80) {
        wideLines_ = true;
    }
    return 1;
}

int QVPrintJob::AddSpoolRecord(const char* text, short bodyLine) {
    char record[LineWidth + 1];
    const bool pageEnd = text[0] == FormFeed;
    const std::string carry = pageEnd && carryLineOn_ ? "@" + carryLine_ : std::string();
    const char* body = pageEnd ? carry.c_str() : text;
    const size_t length = strnlen(body, LineWidth);
    std::memcpy(record, body, length);
    std::memset(record + length, ' ', LineWidth - length);
    record[LineWidth] = pageEnd ? FormFeed : bodyLine ? ' ' : '*';
    if (!outputStream || std::fwrite(record, 1, LineWidth + 1, outputStream) != LineWidth + 1) {
        WriteFailed();
        return 0;
    }
    ++recordsWritten_;
    if (pageEnd) {
        linesInPage_ = 0;
        PrintHeadings();
    }
    return 1;
}

int QVPrintJob::AddPrinterLine(const char* text) {
    if (text[0] == FormFeed) {
        const bool ok = EmitPage(false);
        linesInPage_ = 0;
        if (!ok) return 0;
        PrintHeadings();
        return cancelled_ ? 0 : 1;
    }
    const bool full = ((headingsOn_ || bottomMargin_) && linesInPage_ >= linesPerPage_ - 4) ||
                      linesInPage_ >= linesPerPage_ || linesInPage_ >= MaxPageLines;
    // The buffer never holds more than its lines, also in a page the caller lays out.
    if (full && (!fixedLayout || linesInPage_ >= MaxPageLines)) {
        const bool ok = EmitPage(false);
        linesInPage_ = 0;
        if (!ok) return 0;
        // The heading block also counts the page when headings are off, so that a page range
        // finds its pages.
        PrintHeadings();
        if (cancelled_) return 0;
    }
    std::snprintf(pageBuffer_[linesInPage_], LineWidth + 1, "%-220.220s", text);
    ++linesInPage_;
    return 1;
}

bool QVPrintJob::EmitPage(bool finalPage) {
    for (int i = 0; i < linesInPage_; ++i) {
        char* line = pageBuffer_[i];
        size_t length = std::strlen(line);
        while (length > 0 && line[length - 1] == ' ') --length;
        line[length] = '\0';
    }
    if (!device_ || pageNumber_ < firstPage || pageNumber_ > lastPage) return true;
    for (long copy = 1; copy <= copies; ++copy) {
        DrawPage();
        device_->ClosePage();
        const bool more = copy < copies || (!finalPage && pageNumber_ < lastPage);
        if (more && !device_->OpenPage()) {
            RefusePrint();
            return false;
        }
    }
    return true;
}

void QVPrintJob::DrawPage() {
    DrawForm();
    device_->SetFont(TextFont());
    for (int i = 0; i < linesInPage_; ++i) {
        const char* line = pageBuffer_[i];
        if (line[0] == '\0') continue;
        const int y = (i + 1) * lineHeight_;
        if (shading) device_->DrawText(0, y, line, i % 2 ? ShadeGrey : ShadeWhite);
        else device_->DrawText(0, y, line);
    }
}

void QVPrintJob::DrawForm() {
    if (IsBlank(formName) || !device_) return;
    form_.Draw(*device_, charWidth_, lineHeight_, Path::Native(PrintState().startFolder));
}

// The printer refused a page: the print stops, and the user hears which printer and why.
void QVPrintJob::RefusePrint() {
    cancelled_ = true;
    EndReprint();
    const std::string name = device_ ? device_->Name() : std::string();
    const std::string reason = device_ ? device_->Error() : std::string();
    device_.reset();
    ErrorBox::Show(PrintMessages::Format(PrintMessages::PageRefused, name, reason));
}

// ---------------------------------------------------------------------------------------------
// Headings

int QVPrintJob::HeadingLine(const std::string& text) { return AddLine(text.c_str(), 0); }

int QVPrintJob::PrintHeadings() {
    ++pageNumber_;
    if (!headingsOn_) return 1;
    if (!companyHeadingOn_ || !registerLayout_) {
        PrintContext& context = PrintState();
        std::string line1;
        if (!registerLayout_) {
            const int page = static_cast<int>(pageNumber_);
            line1 = IsBlank(workLines[0])
                        ? PrintMessages::Format(PrintMessages::PageHeading, page, context.companyCode, context.year,
                                                headings_[0])
                        : PrintMessages::Format(PrintMessages::PageHeadingKept, page,
                                                workLines[0].size() > 10 ? workLines[0].substr(10) : std::string());
        }
        std::string line2;
        if (!registerLayout_) {
            const std::string today = context.today + std::string(8, ' ');
            line2 = !IsBlank(workLines[1]) ? workLines[1]
                                           : Printf("%2.2s/%2.2s/%4.4s    %s", today.substr(6, 2).c_str(),
                                                    today.substr(4, 2).c_str(), today.substr(0, 4).c_str(),
                                                    context.companyName.c_str());
        }
        if (!HeadingLine(line1) || !HeadingLine(line2) || !HeadingLine("")) return 0;
        if (registerLayout_ && !HeadingLine("")) return 0;
    } else if (!PrintRegisterBlock()) {
        return 0;
    }
    if (!HeadingLine(headings_[1]) || !HeadingLine(headings_[2]) || !HeadingLine("")) return 0;
    if (carryLineOn_ && (!HeadingLine(Printf("%-70.70s", carryLine_.c_str())) || !HeadingLine(""))) return 0;
    return 1;
}

bool QVPrintJob::PrintRegisterBlock() {
    std::string line1;
    if (workLines[0].size() > 7) {
        if (registerPage <= 0) registerPage = 1.0;
        line1 = Printf("%-*.*s", LineWidth, LineWidth,
                       (workLines[0] + WithoutSpaces(Printf("%7.0f", registerPage))).c_str());
    } else if (IsBlank(pagePrefix_)) {
        line1 = Printf("%50.50s %-40.40s %31.1s %7.0f", companyName_, registerText_, " ", registerPage);
    } else {
        line1 = Printf("%50.50s %-40.40s", companyName_, registerText_) +
                Printf(" %26.1s %s", " ", WithoutSpaces(Printf("%s/%7.0f", pagePrefix_, registerPage)).c_str());
    }
    registerPage += 1.0;
    const std::string line2 = !IsBlank(workLines[1]) ? workLines[1] : Printf("%40.40s %40.40s", address1_, address2_);
    const std::string line3 =
        !IsBlank(workLines[2]) ? workLines[2] : Printf("%5.5s - %20.20s %2.2s", postcode_, town_, province_);
    const std::string line4 = !IsBlank(workLines[3])
                                  ? workLines[3]
                                  : Printf("Partita Iva: %12.12s  Codice Fiscale: %16.16s ", vatNumber_, fiscalCode_);
    return HeadingLine(line1) && HeadingLine(line2) && HeadingLine(line3) && HeadingLine(line4);
}

// ---------------------------------------------------------------------------------------------
// Completion

bool QVPrintJob::CloseTextFile() {
    const bool ok = !textFile_ || std::fclose(textFile_) == 0;
    textFile_ = nullptr;
    return ok;
}

int QVPrintJob::Complete() {
    record_ = nullptr;
    if (cancelled_) {
        cancelled_ = false;
        device_.reset();
        CloseTextFile();
        if (faxOutput_ || mailOutput_) {
            // The text file of a cancelled send is incomplete: it is not sent, nor left for sending.
            RemoveFile(faxOutput_ ? faxPath_ : outputFileName_);
            faxOutput_ = mailOutput_ = false;
        }
        if (outputStream && preview && !reprint) {
            std::fclose(outputStream);
            outputStream = nullptr;
            RemoveFile(outputFileName_);
        }
        ResetPerPrint();
        return 1;
    }
    if (faxOutput_) return CompleteFax();
    if (mailOutput_) return CompleteMail();
    if (preview && !reprint && !forcedFile_) return CompletePreview();
    if (PrintState().printingLibrary && (!preview || forcedFile_ || reprint)) return CompletePrintLibrary();
    return CompletePrinter();
}

int QVPrintJob::CompleteFax() {
    faxOutput_ = false;
    firstPage = 0;
    lastPage = AllPages;
    copies = 1;
    fixedLayout = 0;
    if (!CloseTextFile()) {
        // The last lines never reached the disk: the file is not sent.
        WriteFailed();
        cancelled_ = false;
        RemoveFile(faxPath_);
        formName.clear();
        fontSizeOverride = 0;
        return 1;
    }
    FaxDispatchRequest request;
    request.parent = parent_;
    request.number = faxNumber_;
    request.spoolNumber = outputFileName_;
    request.recipient = faxRecipient_;
    request.wideLines = wideLines_;
    request.formName = formName;
    request.faxText = faxText_;
    formName.clear();
    fontSizeOverride = 0;
    if (PrintOutputLinks().openFaxDispatch) PrintOutputLinks().openFaxDispatch(request);
    return 1;
}

int QVPrintJob::CompleteMail() {
    mailOutput_ = false;
    firstPage = 0;
    lastPage = AllPages;
    copies = 1;
    formName.clear();
    fixedLayout = 0;
    const bool documentPdf = documentPdf_;
    documentPdf_ = false;
    if (!CloseTextFile()) {
        WriteFailed();
        cancelled_ = false;
        RemoveFile(outputFileName_);
        fontSizeOverride = 0;
        return 1;
    }
    // A graphical document goes as the PDF the report link made of it, under the text file's name.
    DocumentReportCollector* collector = DocumentReportCollector::Current();
    if (collector && collector->IsPdfPending()) {
        collector->SetPdfPending(false);
        if (documentPdf) {
            RemoveFile(outputFileName_);
            if (!collector->CopyPdf(outputFileName_)) {
                ErrorBox::Show(PrintMessages::Text(PrintMessages::SendPdfFailed));
                fontSizeOverride = 0;
                return 1;
            }
        }
    }
    std::string attachments = outputFileName_;
    std::string deleteAfter;
    if (!IsBlank(mailAttachmentList_)) {
        const std::string list = Path::Native(TrimRight(mailAttachmentList_));
        std::ifstream in(list, std::ios::binary);
        std::string first;
        if (in && std::getline(in, first)) {
            if (!first.empty() && first.back() == '\r') first.pop_back();
            if (mailAttachmentName_ == "DOCUM.ZIP") {
                deleteAfter = first;
                if (!deleteAfter.empty() && deleteAfter.back() == ';') deleteAfter.pop_back();
            }
            attachments = first + outputFileName_;
        }
        in.close();
        RemoveFile(list);
    }
    MailRequest mail;
    mail.subject = mailSubject_;
    mail.recipient = mailRecipient_;
    mail.attachments = attachments;
    mail.attachmentName = mailAttachmentName_;
    mail.body = PrintMessages::Text(PrintMessages::MailBody);
    char body[512] = "";
    if (!HookSaveObject(body, 586)) mail.body = Cut(body, sizeof body - 1);
    mail.dialog = mailDialog != 0;
    if (PrintOutputLinks().sendMail) PrintOutputLinks().sendMail(mail);
    RemoveFile(outputFileName_);
    RemoveFile(Path::Native(deleteAfter));
    fontSizeOverride = 0;
    return 1;
}

int QVPrintJob::CompletePreview() {
    const bool closed = !outputStream || std::fclose(outputStream) == 0;
    outputStream = nullptr;
    if (!closed) {
        WriteFailed();
        cancelled_ = false;
        RemoveFile(outputFileName_);
        ResetPerPrint();
        return 1;
    }
    PreviewRequest request;
    request.parent = parent_;
    request.file = outputFileName_;
    request.records = recordsWritten_;
    request.title = title_;
    request.heading1 = headings_[0];
    request.heading2 = headings_[1];
    request.heading3 = headings_[2];
    request.job = this;
    request.headingsOn = headingsOn_;
    request.fixedLayout = fixedLayout;
    request.registerLayout = registerLayout_;
    request.formName = formName;
    request.fontSize = fontSizeOverride;
    request.mailAllowed = mailAllowed;
    request.copies = copies;
    request.archiveAllowed = archiveAllowed != 0;
    if (PrintOutputLinks().openPrintDialog) printDialog = PrintOutputLinks().openPrintDialog(request);
    ResetPerPrint();
    return 1;
}

int QVPrintJob::CompletePrintLibrary() {
    if (outputStream && !reprint) {
        std::fclose(outputStream);
        outputStream = nullptr;
    }
    PrintLibrarySend::Print print;
    print.spoolPath = outputFileName_;
    print.records = recordsWritten_;
    print.formName = formName;
    print.fontSize = static_cast<int>(fontSizeOverride > 0 ? fontSizeOverride : defaultFontSize);
    print.fontType = (bold ? 1 : 0) + 2 * (italic ? 1 : 0);
    print.copies = static_cast<int>(copies);
    print.printerDialog = printerDialog != 0;
    print.optionsDialog = optionsDialog != 0;
    const int result = PrintLibrarySend::Send(print);
    ResetPerPrint();
    if (forcedFile_) {
        preview = 0;
        forcedFile_ = false;
    }
    return result == 0 || result == -1000 ? 1 : 0;
}

int QVPrintJob::CompletePrinter() {
    if (device_ && !EmitPage(true)) cancelled_ = false;
    EndReprint();
    ResetPerPrint();
    if (device_ && !device_->Finish())
        ErrorBox::Show(PrintMessages::Format(PrintMessages::PageRefused, device_->Name(), device_->Error()));
    device_.reset();
    return 1;
}
