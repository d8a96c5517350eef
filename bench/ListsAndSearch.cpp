// The column list and the generic search window with 100,000 rows: the time until the first screen
// is shown, and the time to scroll from there to the last row (End in the column list; "Successivi"
// until the end of the table and End in the search window). The search runs on a chart of accounts
// of 100,000 rows in a fresh SQLite file.
#include "CApplication.h"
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

std::string folder;
std::unique_ptr<QVDbEnvironment> environment;
std::unique_ptr<QVDbase> db;
std::unique_ptr<QVObjPIACON> accounts;

bool FillAccounts() {
    std::string name = (std::filesystem::temp_directory_path() / "telvo-bench-XXXXXX").string();
    folder = mkdtemp(name.data()) ? name : "/tmp";
    environment = std::make_unique<QVDbEnvironment>();
    db = std::make_unique<QVDbase>(environment.get());
    const std::string connect = "DRIVER=SQLite3;DATABASE=" + Path::Join(folder, "search.db") + ";Timeout=5000;";
    if (!db->Connect(connect.c_str())) {
        return false;
    }
    accounts = std::make_unique<QVObjPIACON>(db.get(), false, 8, "", false);
    if (!accounts->CreateTable(0)) {
        return false;
    }
    db->EnableOrderBy(true);
    db->EnableTransactions(true);
    for (int i = 0; i < Rows; ++i) {
        accounts->ClearRecord();
        std::snprintf(accounts->SOTTOCONTO, sizeof accounts->SOTTOCONTO, "C%07d", i);
        std::snprintf(accounts->DESCRIZION, sizeof accounts->DESCRIZION, "Conto di prova %06d", i);
        if (!accounts->Append(false)) {
            return false;
        }
    }
    if (!db->CommitTransaction()) {
        return false;
    }
    db->EnableTransactions(false);
    return accounts->RebuildIndexes();
}

// One open of the search window by code from the first account; with toEnd, "Successivi" until the
// end of the table and End in the result list.
void RunSearch(benchmark::State& state, bool toEnd) {
    auto* window = new QVWindow(QVCharRect(0, 0, 80, 24), "Ricerca", 0, QVWindow::ProgramWindowType, QVWindow::ProgramMenuBar);
    auto* field = new QVTextField(window, QVCharPoint(2, 2), 10, "XXXXXXXXXX");
    field->SetSearchObject(accounts.get());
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
    if (shown != (toEnd ? Rows : QVWTableSearch::BatchLines)) {
        state.SkipWithError("unexpected number of lines");
    }
    window->Close();
    CApplication::ProcessEvents();
}

void SearchFirstScreen(benchmark::State& state) { RunSearch(state, false); }
void SearchScrollToEnd(benchmark::State& state) { RunSearch(state, true); }
BENCHMARK(SearchFirstScreen)->Unit(benchmark::kMillisecond);
BENCHMARK(SearchScrollToEnd)->Unit(benchmark::kMillisecond)->Iterations(3);
}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    CApplication app(argc, argv);
    ScreenFont = CFont(CFont::FixedFamily, CFont::NormalStyle, FontSizeSetting);
    QVDisplayApplication::MeasureCell(ScreenFont, CellWidth, CellHeight);
    OpenMessageCatalogue();
    if (!FillAccounts()) {
        std::fprintf(stderr, "cannot fill the chart of accounts\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    accounts.reset();
    db.reset();
    environment.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return 0;
}
