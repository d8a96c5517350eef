// The report renderer on a journal-like list dataset (15 computed columns, a detail row under each
// row, a footer): 10,000 rows into a PDF (pages a second), the reading alone (the walk over every
// row), and the peak memory of laying out 10,000 and 100,000 rows, and of keeping their pages for a
// preview and reading them all back, which must not grow with them.
#include "db/MessageCatalogue.h"
#include "db/QVReportDataset.h"
#include "report-renderer/KitTextMetrics.h"
#include "report-renderer/ListReportLayout.h"
#include "report-renderer/ReportDatasetSummary.h"
#include "report-renderer/ReportInfo.h"
#include "report-renderer/ReportPageFile.h"
#include "report-renderer/ReportRenderer.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <unistd.h>

namespace {

// The journal's file, written once a row count.
const std::string& Journal(int rows) {
    static std::map<int, std::string> files;
    std::string& path = files[rows];
    if (!path.empty()) return path;
    QVReportDataset d;
    d.SetReportId(725);
    d.SetTitle("Libro giornale");
    d.SetHeadingTexts("2024", nullptr, "Libro giornale", "Dal 01/01/2024", "Al 31/12/2024");
    d.EnableRegisterParameters(true);
    d.SetRegisterData("Libro giornale bollato", "2024", 1);
    d.SetLandscape(true);
    const char* names[] = {"Data", "Numero", "Protocollo", "Causale", "Descrizione", "Conto", "Sottoconto", "Dare",
                           "Avere", "Imponibile", "Iva", "Documento", "DataDoc", "Valuta", "Saldo"};
    const int types[] = {3, 2, 2, 0, 0, 0, 0, 1, 1, 1, 1, 0, 3, 0, 1};
    const int sizes[] = {0, 0, 0, 4, 30, 8, 8, 2, 2, 2, 2, 10, 0, 3, 2};
    for (int c = 0; c < 15; ++c) d.AddColumn(names[c], types[c], sizes[c]);
    d.AddDetailColumnIn(0, "Centro", 0, 8);
    d.AddDetailColumnIn(0, "Importo", 1, 2);
    d.AddFooterColumn("TotaleDare", 1, 2);
    double total = 0;
    for (int r = 1; r <= rows; ++r) {
        d.NewRow(0);
        d.SetString("Data", "20241231");
        d.SetLong("Numero", r);
        d.SetLong("Protocollo", 1000 + r);
        d.SetString("Causale", "FV");
        d.SetString("Descrizione", ("Fattura di vendita n. " + std::to_string(r)).c_str());
        d.SetString("Conto", "0501");
        d.SetString("Sottoconto", "00012");
        d.SetDouble("Dare", 1234.5 + r);
        d.SetDouble("Avere", 0);
        d.SetDouble("Imponibile", 1011.89 + r);
        d.SetDouble("Iva", 222.61);
        d.SetString("Documento", ("FV/" + std::to_string(r)).c_str());
        d.SetString("DataDoc", "20241230");
        d.SetString("Valuta", "EUR");
        d.SetDouble("Saldo", total);
        total += 1234.5 + r;
        d.NewDetailRowIn(0, 0);
        d.SetDetailStringIn(0, "Centro", "CC01");
        d.SetDetailDoubleIn(0, "Importo", 1234.5 + r);
    }
    d.SetFooterDouble("TotaleDare", total);
    if (d.WriteFile()) path = d.GetFileName();
    return path;
}

struct CountingSink : ReportPageSink {
    long pages = 0;
    void Page(const ReportPage&) override { ++pages; }
};

// Peak resident memory of the process in kB since the last reset.
long PeakKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

void JournalToPdf(benchmark::State& state) {
    const std::string& path = Journal(10000);
    const std::string pdf = path + ".pdf";
    CountingSink counted;
    std::string error;
    ReportRenderer::Instance().LayOut(path, false, counted, error);
    long pages = 0;
    for (auto _ : state) {
        if (!ReportRenderer::Instance().WritePdf(path, false, pdf, error)) state.SkipWithError(error.c_str());
        pages += counted.pages;
    }
    state.counters["pages"] = static_cast<double>(counted.pages);
    state.counters["pages/s"] = benchmark::Counter(static_cast<double>(pages), benchmark::Counter::kIsRate);
    std::remove(pdf.c_str());
}
BENCHMARK(JournalToPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

void ReadingAlone(benchmark::State& state) {
    const std::string& path = Journal(10000);
    long rows = 0;
    for (auto _ : state) {
        const ReportDatasetSummary summary = ReportDatasetSummary::Read(path);
        if (!summary.Error().empty()) state.SkipWithError(summary.Error().c_str());
        rows += 10000;
    }
    state.counters["rows/s"] = benchmark::Counter(static_cast<double>(rows), benchmark::Counter::kIsRate);
}
BENCHMARK(ReadingAlone)->Unit(benchmark::kMillisecond);

// Laying out (both walks and every page) with the real font measures, pages counted and dropped.
void LayoutPeakMemory(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    const std::string& path = Journal(rows);
    const KitTextMetrics metrics;
    const ReportInfo company;
    long before = 0, peak = 0, pages = 0;
    for (auto _ : state) {
        ResetPeak();
        before = PeakKb();
        CountingSink sink;
        ListReportLayout::Options options;
        options.company = &company;
        ListReportLayout layout(metrics, sink, options);
        if (!layout.Render(path)) state.SkipWithError(layout.Error().c_str());
        peak = PeakKb();
        pages = sink.pages;
    }
    state.counters["pages"] = static_cast<double>(pages);
    state.counters["peak_growth_kB"] = static_cast<double>(peak - before);
}
BENCHMARK(LayoutPeakMemory)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

// What a preview holds: every page laid out into the page file, then each read back in turn.
void PreviewPagesPeakMemory(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    const std::string& path = Journal(rows);
    long before = 0, peak = 0, pages = 0;
    for (auto _ : state) {
        ResetPeak();
        before = PeakKb();
        ReportPageFile file;
        std::string error;
        if (!ReportRenderer::Instance().LayOut(path, false, file, error) || !file.Ok()) state.SkipWithError(error.c_str());
        ReportPage page;
        for (int i = 0; i < file.Count(); ++i)
            if (!file.Read(i, page)) state.SkipWithError("page not read back");
        peak = PeakKb();
        pages = file.Count();
    }
    state.counters["pages"] = static_cast<double>(pages);
    state.counters["peak_growth_kB"] = static_cast<double>(peak - before);
}
BENCHMARK(PreviewPagesPeakMemory)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    OpenMessageCatalogue();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (const int rows : {10000, 100000}) std::remove(Journal(rows).c_str());
    return 0;
}
