#include "ReportRenderer.h"
#include "DevicePageSink.h"
#include "DocumentReportLayout.h"
#include "KitTextMetrics.h"
#include "ListReportLayout.h"
#include "PageFormDevice.h"
#include "ReportDatasetSummary.h"
#include "ReportOutputFiles.h"
#include "framework/LogBridge.h"
#include "framework/ReportCommandText.h"
#include "framework/ReportLink.h"
#include "kit/ErrorBox.h"
#include "kit/PaintedPrintDevice.h"
#include "platform/FileLookup.h"
#include "platform/Path.h"
#include "platform/TempFile.h"
#include "print/PrintContext.h"
#include "print/PrintOutputs.h"

#include <cstdio>
#include <filesystem>

namespace {

int LinkExecute(int command, const char* text, void* window) {
    return ReportRenderer::Instance().Execute(command, text ? text : "", window);
}
int LinkInitialize(int code, const char* text) { return ReportRenderer::Instance().Initialize(code, text ? text : ""); }
int LinkCount() {
    const auto& count = ReportRenderer::Instance().hooks.countWindows;
    return count ? count() : 0;
}
int LinkCloseAll() {
    const auto& close = ReportRenderer::Instance().hooks.closeAllWindows;
    return close ? close() : 0;
}

// "YYYYMMDD" as "dd/mm/yyyy"; anything else as it stands.
std::string ShownDate(const std::string& date) {
    if (date.size() != 8) return date;
    return date.substr(6, 2) + "/" + date.substr(4, 2) + "/" + date.substr(0, 4);
}

std::string Folder(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

}  // namespace

ReportRenderer& ReportRenderer::Instance() {
    static ReportRenderer renderer;
    return renderer;
}

void ReportRenderer::Install() {
    ReportLink::Entries entries;
    entries.execute = LinkExecute;
    entries.initialize = LinkInitialize;
    entries.countWindows = LinkCount;
    entries.closeAllWindows = LinkCloseAll;
    ReportLink::Install(entries);
}

void ReportRenderer::Reset() {
    company_ = ReportInfo();
    dataDictionary_.clear();
    login_.clear();
    year_.clear();
    last_.clear();
    lastGeneric_ = false;
}

int ReportRenderer::Initialize(int code, const std::string& text) {
    switch (code) {
    case 2: {
        ReportInfo info;
        if (!info.Read(Path::Native(text))) {
            LogEvent(("Intestazione dei report non letta: " + info.Error()).c_str(), 3);
            return Failed;
        }
        company_ = std::move(info);
        return 0;
    }
    case 3:
        dataDictionary_ = Path::Native(text);
        return 0;
    default:
        return 0;
    }
}

int ReportRenderer::Execute(int command, const std::string& text, void* window) {
    // Only the command is logged: texts may carry connect strings with their passwords.
    LogEvent(("Report link: comando " + std::to_string(command)).c_str(), 5);
    const std::string path = Path::Native(text);
    switch (command) {
    case 100:
    case 120:
    case 300:
    case 320:
        return Preview(path, false, window);
    case 110:
    case 310:
        return Preview(path, true, window);
    case 150:
    case 170:
    case 330:
        return Printer(path, false, false);
    case 160:
    case 180:
    case 340:
        return Printer(path, false, true);
    case 140:
        return Pdf(path, ReportOutputFiles::DocumentPdfName(path));
    case 190:
        return Pdf(path, ReportOutputFiles::DatasetPdfName(path));
    case 200:
        if (last_.empty() || !FileLookup::Exists(last_)) return Failed;
        return Preview(last_, lastGeneric_, window);
    case 440:
        login_ = text;
        return 0;
    case 460:
        year_ = text;
        return 0;
    case 490: {
        // No user report is known until their designer exists: "no layout".
        long id = 0;
        std::string title;
        ReportCommandText::Parse(text, id, title);
        return 0;
    }
    default:
        return Unknown;
    }
}

ReportRenderer::Facts ReportRenderer::Read(const std::string& path) {
    const ReportDatasetSummary summary = ReportDatasetSummary::Read(path);
    Facts facts;
    facts.error = summary.Error();
    if (!facts.error.empty()) return facts;
    facts.title = summary.Outer().title;
    if (!summary.Reports().empty() && !summary.Reports().front().title.empty()) facts.title = summary.Reports().front().title;
    facts.pdf = Path::Native(summary.Parameter(0, "NomeFilePDF"));
    facts.infOrigin = Path::Native(summary.Parameter(0, "NomeFileINFOrig"));
    facts.infDestination = Path::Native(summary.Parameter(0, "NomeFileINFDest"));
    return facts;
}

bool ReportRenderer::LayOut(const std::string& path, bool generic, ReportPageSink& sink, std::string& error) const {
    const ReportDatasetSummary summary = ReportDatasetSummary::Read(path);
    if (!summary.Error().empty()) {
        error = summary.Error();
        return false;
    }
    const KitTextMetrics metrics;
    const PrintContext& context = PrintState();
    if (!summary.Reports().empty() && summary.Reports().front().document) {
        DocumentReportLayout::Options options;
        const std::string folder = context.startFolder;
        options.drawForm = [folder](const std::string& form, const DocumentReportLayout::Grid& grid, ReportPage& page) {
            std::string file = Path::Native(form);
            if (!folder.empty() && (file.empty() || file[0] != '/')) file = Path::Join(Path::Native(folder), file);
            PageFormDevice::DrawForm(file, folder, grid.left, grid.top, grid.cellWidth, grid.lineHeight, page);
        };
        DocumentReportLayout layout(metrics, sink, options);
        if (!layout.Render(path, context.company)) {
            error = layout.Error();
            return false;
        }
        return true;
    }
    ListReportLayout::Options options;
    options.company = &company_;
    options.today = ShownDate(context.today);
    if (!generic) options.templateFolder = company_.reportPath;
    options.notify = [](const std::string& message) { ErrorBox::Show(message); };
    ListReportLayout layout(metrics, sink, options);
    if (!layout.Render(path)) {
        error = layout.Error();
        return false;
    }
    return true;
}

bool ReportRenderer::Print(const std::string& path, bool generic, PrintDevice& device, std::string& error) const {
    DevicePageSink sink(device);
    if (!LayOut(path, generic, sink, error)) {
        device.Finish();
        return false;
    }
    if (!sink.Finish()) {
        error = sink.Error();
        return false;
    }
    return true;
}

bool ReportRenderer::WritePdf(const std::string& path, bool generic, const std::string& pdf, std::string& error) const {
    // A first walk before any file is made: a dataset that cannot be read leaves nothing.
    const Facts facts = Read(path);
    if (!facts.error.empty()) {
        error = facts.error;
        return false;
    }
    return WritePdf(path, generic, pdf, facts, error);
}

bool ReportRenderer::WritePdf(const std::string& path, bool generic, const std::string& pdf, const Facts& facts,
                              std::string& error) const {
    const std::string temporary = TempFile::Create(Folder(pdf), ".pdf-", ".tmp");
    if (temporary.empty()) {
        error = "impossibile creare il file " + pdf;
        return false;
    }
    PrintRecord record;
    record.marginLeft = record.marginTop = record.marginRight = record.marginBottom = 0;
    bool ok;
    {
        PdfPrintDevice device(temporary, record, facts.title);
        ok = Print(path, generic, device, error);
    }
    if (ok && std::rename(temporary.c_str(), pdf.c_str()) != 0) {
        error = "impossibile scrivere il file " + pdf;
        ok = false;
    }
    if (!ok) std::remove(temporary.c_str());
    return ok;
}

int ReportRenderer::Preview(const std::string& path, bool generic, void* window) {
    const Facts facts = Read(path);
    if (!facts.error.empty()) {
        LogEvent(("Report non letto: " + facts.error).c_str(), 3);
        return Failed;
    }
    if (!hooks.openPreview) return Failed;
    last_ = path;
    lastGeneric_ = generic;
    if (!hooks.openPreview(path, generic, facts.title, window)) return Failed;
    return PerDocumentFiles(path, facts) ? 0 : Failed;
}

int ReportRenderer::Printer(const std::string& path, bool generic, bool dialog) {
    const Facts facts = Read(path);
    if (!facts.error.empty()) {
        LogEvent(("Report non letto: " + facts.error).c_str(), 3);
        return Failed;
    }
    last_ = path;
    lastGeneric_ = generic;
    if (dialog) {
        PrintRecord chosen = printRecord;
        const bool confirmed = hooks.printerDialog ? hooks.printerDialog(chosen) : chosen.RunSetupDialog();
        if (!confirmed) return 0;  // cancelled: nothing printed, no failure
        printRecord = chosen;
    }
    // The renderer's own printer, else the print job's (tests install a recording one there).
    const auto& open = hooks.openPrinter ? hooks.openPrinter : PrintOutputLinks().openPrinter;
    std::unique_ptr<PrintDevice> device =
        open ? open(printRecord, facts.title) : std::make_unique<PrinterPrintDevice>(printRecord, facts.title);
    if (!device) return Failed;
    std::string error;
    if (!Print(path, generic, *device, error)) {
        LogEvent(("Stampa non riuscita: " + error).c_str(), 3);
        return Failed;
    }
    return PerDocumentFiles(path, facts) ? 0 : Failed;
}

int ReportRenderer::Pdf(const std::string& path, const std::string& pdf) {
    const Facts facts = Read(path);
    std::string error = facts.error;
    if (!error.empty() || !WritePdf(path, false, pdf, facts, error)) {
        LogEvent(("PDF non scritto: " + error).c_str(), 3);
        return Failed;
    }
    return PerDocumentFiles(path, facts) ? 0 : Failed;
}

bool ReportRenderer::PerDocumentFiles(const std::string& path, const Facts& facts) const {
    std::string error;
    if (!facts.pdf.empty() && !WritePdf(path, false, facts.pdf, facts, error)) {
        LogEvent(("PDF non scritto: " + error).c_str(), 3);
        return false;
    }
    if (!facts.infOrigin.empty() && !facts.infDestination.empty() &&
        !ReportOutputFiles::PlaceInf(facts.infOrigin, facts.infDestination, error)) {
        LogEvent(("File INF non copiato: " + error).c_str(), 3);
        return false;
    }
    return true;
}
