#pragma once
// Printing a record object in tests, without any window: the record object's lines as the printed
// pages hold them (the recording print device) and the preview spool file the job writes.
//
//   PrintLinesRecord record({{"riga 1"}, {"riga 2a", "riga 2b"}});   // or your own record class
//   PrintCapture capture;                                            // a job and stand-in outputs
//   capture.job.SetHeadings(1, "TITOLO", "", "");
//   auto pages = capture.PrintPages(record);        // pages[i] = the texts of page i + 1
//   std::string spool = capture.PreviewSpool(record);   // the 221-byte records
//   std::string xml = capture.DatasetFile(record);       // graphical reports: the dataset's file
//
// Link the test with telvo_print.
#include "db/RecordSettings.h"
#include "framework/ReportLink.h"
#include "kit/RecordingPrintDevice.h"
#include "print/PrintOutputs.h"
#include "print/QVPrintJob.h"
#include "support/TestRecord.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

// A record object whose rows are prepared lines: each row prints its lines in turn. It needs no
// connection; on a connection it also has its report dataset.
class PrintLinesRecord : public TestRecord {
public:
    explicit PrintLinesRecord(std::vector<std::vector<std::string>> rows, QVDbase* connection = nullptr,
                              int objectId = 10046)
        : TestRecord(connection, objectId), rows_(std::move(rows)) {
        SetEndOfData(rows_.empty());
    }
    // Back to the first row, for a further print of the same selection.
    void Restart() {
        row_ = line_ = 0;
        SetEndOfData(rows_.empty());
    }
    bool Fetch() override {
        line_ = 0;
        if (++row_ >= rows_.size()) {
            SetEndOfData(true);
            return false;
        }
        return true;
    }
    bool FormatPrintLine(char* buffer, int kind) override {
        lastKind = kind;
        const auto& lines = rows_[row_];
        const std::string text = lines.empty() ? std::string() : lines[line_];
        std::snprintf(buffer, 512, "%s", text.c_str());
        ++line_;
        const bool last = line_ >= lines.size();
        if (last) line_ = 0;
        ++linesMade;
        return last;
    }
    int lastKind = -1;
    int linesMade = 0;

private:
    std::vector<std::vector<std::string>> rows_;
    size_t row_ = 0;
    size_t line_ = 0;
};

// A print job with stand-in outputs: the printer is a recording device, the print dialog only
// notes the preview it was given. The outputs are put back when the capture ends.
class PrintCapture {
public:
    PrintCapture() : saved_(PrintOutputLinks()) {
        PrintOutputs& outputs = PrintOutputLinks();
        outputs.openPrinter = [this](const PrintRecord&, const std::string&) -> std::unique_ptr<PrintDevice> {
            auto device = std::make_unique<RecordingPrintDevice>();
            if (refusedPage > 0) device->RefusePage(refusedPage);
            if (pageHeight > 0) device->SetPageSize(800, pageHeight);
            operations_ = device->SharedOperations();
            return device;
        };
        outputs.openPrintDialog = [this](const PreviewRequest& request) -> PrintDialogLink* {
            previews.push_back(request);
            return nullptr;
        };
    }
    ~PrintCapture() {
        for (const PreviewRequest& preview : previews) std::remove(preview.file.c_str());
        PrintOutputLinks() = saved_;
    }
    PrintCapture(const PrintCapture&) = delete;
    PrintCapture& operator=(const PrintCapture&) = delete;

    // Prints to the recording printer: the operations of the device, kept after the print.
    std::vector<std::string> PrintOperations(QVObject& record, long kind = 0) {
        job.preview = 0;
        operations_.reset();
        job.Start(nullptr, &record, kind, 0);
        return operations_ ? *operations_ : std::vector<std::string>();
    }
    // The texts of each printed page ("x,y text", shading as " bg rrggbb").
    std::vector<std::vector<std::string>> PrintPages(QVObject& record, long kind = 0) {
        std::vector<std::vector<std::string>> pages;
        for (const std::string& op : PrintOperations(record, kind)) {
            if (op.rfind("open ", 0) == 0) pages.emplace_back();
            else if (op.rfind("text ", 0) == 0 && !pages.empty()) pages.back().push_back(op.substr(5));
        }
        return pages;
    }
    // Prints to a preview spool file and returns its bytes.
    std::string PreviewSpool(QVObject& record, long kind = 0) {
        job.preview = 1;
        const size_t before = previews.size();
        job.Start(nullptr, &record, kind, 0);
        job.preview = 0;
        if (previews.size() == before) return std::string();
        std::ifstream in(previews.back().file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Prints with graphical reports on and returns the path of the dataset file that reached the
    // report link (a recording link during the print); empty when the dataset writer is not
    // installed or wrote nothing. The record object needs a connection (its dataset).
    std::string DatasetFile(QVObject& record, long kind = 0) {
        static std::string linked;
        linked.clear();
        const bool graphical = GraphicalReports;
        GraphicalReports = true;
        ReportLink::Install([](int, const char* path, void*) {
            linked = path;
            return 0;
        });
        job.preview = 0;
        job.Start(nullptr, &record, kind, 0);
        ReportLink::Install(nullptr);
        GraphicalReports = graphical;
        return linked;
    }
    // The spool records as texts without their trailing spaces, each followed by its marker in
    // brackets: "riga 1[ ]", "[*]", "@riporto[\f]".
    static std::vector<std::string> SpoolLines(const std::string& spool) {
        std::vector<std::string> lines;
        for (size_t at = 0; at + 221 <= spool.size(); at += 221) {
            std::string text = spool.substr(at, 220);
            text.erase(text.find_last_not_of(' ') == std::string::npos ? 0 : text.find_last_not_of(' ') + 1);
            lines.push_back(text + "[" + spool[at + 220] + "]");
        }
        return lines;
    }

    QVPrintJob job;
    std::vector<PreviewRequest> previews;
    int refusedPage = 0;
    int pageHeight = 0;

private:
    PrintOutputs saved_;
    // The record of the last recording printer, kept after the job has closed it.
    std::shared_ptr<const std::vector<std::string>> operations_;
};
