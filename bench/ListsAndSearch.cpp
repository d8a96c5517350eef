// The column list and the generic search window with 100,000 rows: the time until the first screen
// is shown, and the time to scroll from there to the last row (End in the column list; "Successivi"
// until the end of the table and End in the search window). The search runs on a chart of accounts
// of 100,000 rows in a fresh SQLite file; its first screen also over 1,000 and 1,000,000 accounts on
// SQLite and, when TELVO_TEST_PG names a server, on PostgreSQL.
#include "BenchDatabase.h"
#include "CApplication.h"
#include "CompanyData.h"
#include "CDesktop.h"
#include "Key.h"
#include "LaunchOptions.h"
#include "MessageCatalogue.h"
#include "ModalScript.h"
#include "Path.h"
#include "QVCharPoint.h"
#include "QVCharRect.h"
#include "QVColumnList.h"
#include "QVDisplayApplication.h"
#include "QVListBox.h"
#include "QVTextField.h"
#include "QVWTableSearch.h"
#include "QVWindow.h"
#include "coretables/QVObjPIACON.h"
#include "db/QVDbEnvironment.h"
#include "db/QVDbase.h"
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {
constexpr int Rows = 100000;

class ListWindow : public QVWindow {
public:
    ListWindow() : QVWindow(QVCharRect(0, 0, 100, 30), "Elenco", 0, ProgramWindowType, ProgramMenuBar) {
        list = new QVColumnList(this, QVCharRect(1, 2, 99, 26), {}, true);
        list->SetId(15005);
        list->SetHeaderText("Codice   Descrizione                               Importo");
        list->SetAlternateShading(1);
        SetLayoutInProgress(false);
    }
    QVColumnList* list;
};

std::vector<std::string> ListRows() {
    std::vector<std::string> rows;
    rows.reserve(Rows);
    char line[128];
    for (int i = 0; i < Rows; ++i) {
        std::snprintf(line, sizeof line, "C%07d  Riga di prova numero %-20d %12.2f", i, i, i * 1.25);
        rows.emplace_back(line);
    }
    return rows;
}

void ColumnListFirstScreen(benchmark::State& state) {
    const std::vector<std::string> rows = ListRows();
    for (auto _ : state) {
        auto* window = new ListWindow;
        window->list->SetItems(rows);
        window->Show();
        CApplication::ProcessEvents();
        state.PauseTiming();
        window->Close();
        CApplication::ProcessEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(ColumnListFirstScreen)->Unit(benchmark::kMillisecond);

void ColumnListScrollToEnd(benchmark::State& state) {
    const std::vector<std::string> rows = ListRows();
    auto* window = new ListWindow;
    window->list->SetItems(rows);
    window->Show();
    window->SetFocusedView(window->list);
    CApplication::ProcessEvents();
    for (auto _ : state) {
        window->list->OnKey(Key::Home, false, false);
        window->list->OnKey(Key::End, false, false);
        CApplication::ProcessEvents();
    }
    if (window->list->GetSelection() != Rows - 1) {
        state.SkipWithError("the last row was not reached");
    }
    window->Close();
    CApplication::ProcessEvents();
}
BENCHMARK(ColumnListScrollToEnd)->Unit(benchmark::kMillisecond);

// A chart of accounts of its own size in a database of its own, searched by the search window.
struct Chart {
    std::string name;
    int rows = 0;
    std::unique_ptr<BenchDatabase> database;
    std::unique_ptr<QVDbase> db;
    std::unique_ptr<QVObjPIACON> accounts;
};

std::unique_ptr<QVDbEnvironment> environment;
std::vector<std::unique_ptr<Chart>> charts;

// The chart of every backend and size: 100,000 accounts on SQLite (the scroll to the end), and
// 1,000 and 1,000,000 on each backend (the first screen side by side).
bool FillCharts() {
    environment = std::make_unique<QVDbEnvironment>();
    for (int rows : {Rows, 1000, 1000000}) {
        auto database = std::make_unique<BenchDatabase>(environment.get());
        for (const BenchDatabase::Backend& backend : database->Backends()) {
            if (rows == Rows && backend.name != "SQLite") continue;
            auto chart = std::make_unique<Chart>();
            chart->name = backend.name + "/" + std::to_string(rows);
            chart->rows = rows;
            chart->db = database->Open(backend);
            if (!chart->db || !CompanyData::FillAccounts(chart->db.get(), rows)) return false;
            chart->db->EnableOrderBy(true);
            chart->accounts = std::make_unique<QVObjPIACON>(chart->db.get(), false, 8, "", false);
            charts.push_back(std::move(chart));
        }
        charts.back()->database = std::move(database);
    }
    return true;
}

// One open of the search window by code from the first account; with toEnd, "Successivi" until the
// end of the table and End in the result list.
void RunSearch(benchmark::State& state, Chart* chart, bool toEnd) {
    QVObjPIACON* accounts = chart->accounts.get();
    auto* window = new QVWindow(QVCharRect(0, 0, 80, 24), "Ricerca", 0, QVWindow::ProgramWindowType, QVWindow::ProgramMenuBar);
    auto* field = new QVTextField(window, QVCharPoint(2, 2), 10, "XXXXXXXXXX");
    field->SetSearchObject(accounts);
    window->Show();
    int shown = 0;
    for (auto _ : state) {
        ModalScript::Begin();
        ModalScript::Answer({ModalAction::Do([&](CModal& modal) {
            auto& search = static_cast<QVWTableSearch&>(modal);
            CApplication::ProcessEvents();
            if (toEnd) {
                while (!accounts->IsEOF()) {
                    search.DoCommand(QVWTableSearch::NextBatchButton, 0);
                }
                search.GetResultList()->OnKey(Key::End, false, false);
                CApplication::ProcessEvents();
            }
            shown = search.GetResultList()->GetCount();
            search.DoCommand(20005, 0);
        })});
        CDesktop::RunModal(new QVWTableSearch(window, field, 1, "C0000000"));
        ModalScript::End();
    }
    if (shown != (toEnd ? chart->rows : QVWTableSearch::BatchLines)) {
        state.SkipWithError("unexpected number of lines");
    }
    window->Close();
    CApplication::ProcessEvents();
}

void RegisterSearches() {
    for (const auto& chart : charts) {
        benchmark::RegisterBenchmark(("SearchFirstScreen/" + chart->name).c_str(),
                                     [c = chart.get()](benchmark::State& state) { RunSearch(state, c, false); })
            ->Unit(benchmark::kMillisecond);
        if (chart->rows == Rows) {
            benchmark::RegisterBenchmark(("SearchScrollToEnd/" + chart->name).c_str(),
                                         [c = chart.get()](benchmark::State& state) { RunSearch(state, c, true); })
                ->Unit(benchmark::kMillisecond)->Iterations(3);
        }
    }
}
}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    CApplication app(argc, argv);
    ScreenFont = CFont(CFont::FixedFamily, CFont::NormalStyle, FontSizeSetting);
    QVDisplayApplication::MeasureCell(ScreenFont, CellWidth, CellHeight);
    OpenMessageCatalogue();
    if (!FillCharts()) {
        std::fprintf(stderr, "cannot fill the charts of accounts\n");
        return 1;
    }
    RegisterSearches();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    charts.clear();
    environment.reset();
    return 0;
}
