#pragma once
#include "ReportInfo.h"
#include "ReportPage.h"
#include "kit/PrintRecord.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class PrintDevice;
class ReportPageSink;

// The program's own report component behind the report link: renders list and document datasets
// by command code into a preview, onto the printer or into a PDF, and keeps what the program hands
// over for the user reports (login data, financial year, data-dictionary path) and the company data
// of the report heading.
class ReportRenderer {
public:
    // Answers of Execute besides 0.
    static constexpr int Failed = 1;
    static constexpr int Unknown = -1;

    struct Hooks {
        // The printer of the print record; empty: the print job's printer (PrintOutputLinks), else
        // the system's printer.
        std::function<std::unique_ptr<PrintDevice>(const PrintRecord& record, const std::string& title)> openPrinter;
        // The printer dialog over the record: true when confirmed; empty: the kit's set-up dialog.
        std::function<bool(PrintRecord& record)> printerDialog;
        // A preview window with the file's pages; false when none could be opened.
        std::function<bool(const std::string& path, bool generic, const std::string& title, void* window)> openPreview;
        std::function<int()> countWindows;
        std::function<int()> closeAllWindows;
    };

    static ReportRenderer& Instance();
    // Puts the renderer behind the report link.
    static void Install();

    Hooks hooks;
    // The job's printer settings (printer, paper, orientation).
    PrintRecord printRecord;

    int Execute(int command, const std::string& text, void* window);
    int Initialize(int code, const std::string& text);

    // Lays the dataset out into the sink: a document dataset by its layout, a list dataset by its
    // template (none when generic) or the generic layout. False with the reason in error.
    bool LayOut(const std::string& path, bool generic, ReportPageSink& sink, std::string& error) const;
    // The pages onto a device, the device finished. False with the reason in error.
    bool Print(const std::string& path, bool generic, PrintDevice& device, std::string& error) const;
    // The dataset as a PDF file: written under a temporary name and renamed when complete, so that
    // a failure leaves no file. False with the reason in error.
    bool WritePdf(const std::string& path, bool generic, const std::string& pdf, std::string& error) const;

    // The dataset onto the job's printer, after the printer dialog when asked (a cancel prints
    // nothing and answers 0); then the per-document files. 0 when done.
    int Printer(const std::string& path, bool generic, bool dialog);

    const ReportInfo& Company() const { return company_; }
    const std::string& DataDictionary() const { return dataDictionary_; }
    const std::string& LoginData() const { return login_; }
    const std::string& FinancialYear() const { return year_; }
    const std::string& LastReport() const { return last_; }
    // Forgets everything kept (tests).
    void Reset();

private:
    // What the commands need of a dataset, from one walk over it.
    struct Facts {
        std::string error;  // empty when the file could be read
        std::string title;
        std::string pdf, infOrigin, infDestination;  // the per-document files
    };
    static Facts Read(const std::string& path);
    int Preview(const std::string& path, bool generic, void* window);
    int Pdf(const std::string& path, const std::string& pdf);
    bool WritePdf(const std::string& path, bool generic, const std::string& pdf, const Facts& facts,
                  std::string& error) const;
    bool PerDocumentFiles(const std::string& path, const Facts& facts) const;

    ReportInfo company_;
    std::string dataDictionary_;
    std::string login_;
    std::string year_;
    std::string last_;
    bool lastGeneric_ = false;
};
