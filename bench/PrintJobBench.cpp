// The print job on a journal-like print of 10,000 lines of 132 characters with headings: to the
// preview spool file against writing the same lines raw with fwrite, and to PDF through the PDF
// device against drawing the same lines straight onto a QPdfWriter.
#include "db/MessageCatalogue.h"
#include "kit/PaintedPrintDevice.h"
#include "platform/Folders.h"
#include "support/PrintCapture.h"

#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int Lines = 10000;

std::vector<std::vector<std::string>> JournalRows() {
    std::vector<std::vector<std::string>> rows;
    rows.reserve(Lines);
    for (int i = 0; i < Lines; ++i) {
        char line[160];
        std::snprintf(line, sizeof line,
                      "%06d 17/12/2026 %-8.8s %-40.40s %-12.12s %14.2f %14.2f %-20.20s", i + 1, "FT", "Vendita merce cliente",
                      "C0001234", 1234.56 + i, 0.0, "Riga di giornale");
        rows.push_back({std::string(line).substr(0, 132)});
    }
    return rows;
}

const std::vector<std::vector<std::string>>& Rows() {
    static const auto rows = JournalRows();
    return rows;
}

void JobToSpool(benchmark::State& state) {
    PrintCapture capture;
    for (auto _ : state) {
        PrintLinesRecord record(Rows());
        capture.job.SetHeadings(1, "LIBRO GIORNALE", "Data       Causale  Descrizione", "");
        capture.job.preview = 1;
        capture.job.Start(nullptr, &record, 0, 0);
        std::remove(capture.previews.back().file.c_str());
    }
}
BENCHMARK(JobToSpool)->Unit(benchmark::kMillisecond);

void RawFwrite(benchmark::State& state) {
    const std::string path = Folders::Private() + "/bench-raw.txt";
    for (auto _ : state) {
        std::FILE* file = std::fopen(path.c_str(), "wb");
        for (const auto& row : Rows()) {
            std::fwrite(row[0].data(), 1, row[0].size(), file);
            std::fputc('\n', file);
        }
        std::fclose(file);
    }
    std::remove(path.c_str());
}
BENCHMARK(RawFwrite)->Unit(benchmark::kMillisecond);

void JobToPdf(benchmark::State& state) {
    PrintCapture capture;
    const std::string path = Folders::Private() + "/bench-job.pdf";
    PrintOutputLinks().openPrinter = [&](const PrintRecord& record, const std::string& title) -> std::unique_ptr<PrintDevice> {
        return std::make_unique<PdfPrintDevice>(path, record, title);
    };
    long pages = 0;
    for (auto _ : state) {
        PrintLinesRecord record(Rows());
        capture.job.SetHeadings(1, "LIBRO GIORNALE", "Data       Causale  Descrizione", "");
        capture.job.preview = 0;
        capture.job.Start(nullptr, &record, 0, 0);
        pages += capture.job.PageNumber();
    }
    state.counters["pages/s"] = benchmark::Counter(static_cast<double>(pages), benchmark::Counter::kIsRate);
    std::remove(path.c_str());
}
BENCHMARK(JobToPdf)->Unit(benchmark::kMillisecond);

// The same lines and page breaks (56 lines a page) drawn straight with Qt.
void DirectPdf(benchmark::State& state) {
    const std::string path = Folders::Private() + "/bench-direct.pdf";
    long pages = 0;
    for (auto _ : state) {
        QPdfWriter writer(QString::fromStdString(path));
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                                         QPageLayout::Millimeter));
        writer.setResolution(600);
        QPainter painter(&writer);
        QFont font(QStringLiteral("Liberation Mono"));
        font.setPointSize(10);
        font.setBold(false);
        painter.setFont(font);
        const int height = QFontMetrics(font, &writer).lineSpacing();
        int line = 0;
        ++pages;
        for (const auto& row : Rows()) {
            if (line == 56) {
                writer.newPage();
                ++pages;
                line = 0;
            }
            painter.drawText(0, (line + 1) * height, QString::fromLatin1(row[0].c_str()));
            ++line;
        }
    }
    state.counters["pages/s"] = benchmark::Counter(static_cast<double>(pages), benchmark::Counter::kIsRate);
    std::remove(path.c_str());
}
BENCHMARK(DirectPdf)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    OpenMessageCatalogue();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
