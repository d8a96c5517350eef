#pragma once
#include <string>

// What the print job needs of the collector that turns the events of a graphical document print
// into the document dataset. The collector itself is made with the company; the job reaches it
// through Current() and goes without it (the document branch never taken) while none is installed.
class DocumentReportCollector {
public:
    virtual ~DocumentReportCollector() = default;

    // The document flag: set by a document print that feeds the collector while it makes a line;
    // the job clears it before every row.
    virtual bool IsActive() const = 0;
    virtual void SetActive(bool on) = 0;
    // The line of the row being made; the job sets 1 before asking a row for its lines.
    virtual void SetLineInProgress(long line) = 0;
    // The copies of the whole run.
    virtual void SetCopies(long copies) = 0;
    // Finishes the document file; false when nothing was written.
    virtual bool Finish() = 0;
    virtual std::string GetFileName() const = 0;
    // The job expects a PDF for sending (fax and e-mail output).
    virtual void SetPdfPending(bool on) = 0;
    virtual bool IsPdfPending() const = 0;
    // Copies the PDF that the report link made of the file onto the destination (never over an
    // existing file) and deletes it; false when there was nothing to copy or the copy failed.
    virtual bool CopyPdf(const std::string& destination) = 0;

    // The collector of the program, null while none is installed.
    static DocumentReportCollector* Current();
    static void Install(DocumentReportCollector* collector);
};
