// The journal entry window on the journal tests' company: opening a purchase invoice and closing
// it, and typing 100 accounting rows with VAT codes through its rows page as an accountant does
// (account, amount and VAT code left, Ctrl+A), on SQLite and (when TELVO_TEST_PG names a server)
// on PostgreSQL.
#include "BenchDatabase.h"
#include "CApplication.h"
#include "LaunchOptions.h"
#include "QVDisplayApplication.h"
#include "QVWJournalEntry.h"
#include "appstate/ApplicationState.h"
#include "db/MessageCatalogue.h"
#include "db/QVDbEnvironment.h"
#include "db/QVDbase.h"
#include "db/RecordSettings.h"
#include "framework/QVAmountField.h"
#include "framework/QVTextField.h"
#include "kit/Key.h"
#include "support/JournalTestCompany.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace company = JournalTestCompany;
constexpr int Rows = 100;
constexpr int CtrlA = 1;

struct Database {
    std::string name;
    std::unique_ptr<QVDbase> connection;
};

JournalEntryOpening PurchaseInvoice()
{
    JournalEntryOpening opening;
    opening.accrualDate = "20250310";
    opening.registrationDate = "20250310";
    opening.partyType = "F";
    opening.causalCode = "FAA";
    opening.vatRegisterCode = "A1";
    opening.numericPartnerCodes = company::NumericAccounts;
    opening.accountCodeWidth = company::AccountWidth;
    return opening;
}

void UseDatabase(QVDbase* db)
{
    ApplicationState& state = ApplicationState::Current();
    state.SetCommonConnection(db);
    state.SetCompanyConnection(db);
    state.SetUserCode("BENCH");
    state.SetToday("20250320");
}

void OpenAndClose(benchmark::State& state, QVDbase* db)
{
    UseDatabase(db);
    for (auto _ : state) {
        auto* window = new QVWJournalEntry(PurchaseInvoice());
        CApplication::ProcessEvents();
        window->Close();
        CApplication::ProcessEvents();
    }
}

void TypeHundredRows(benchmark::State& state, QVDbase* db)
{
    UseDatabase(db);
    auto* window = new QVWJournalEntry(PurchaseInvoice());
    window->DoKey(Key::NextPage, false, false);
    AccountRowPage& page = window->RowPage();
    for (auto _ : state) {
        window->ResetForm();
        for (int i = 0; i < Rows; ++i) {
            page.AccountField()->SetText(i % 2 == 0 ? company::Purchases : company::Services);
            window->DoCommand(AccountRowPage::AccountId, 0);
            page.AmountField()->SetNumber(100 + i * 0.37);
            window->DoCommand(AccountRowPage::AmountId, 0);
            page.VatCodeField()->SetText(i % 2 == 0 ? "22" : "10");
            window->DoCommand(AccountRowPage::VatCodeId, 0);
            window->SetCurrentField(page.VatCodeField());
            window->DoKey(CtrlA, false, true);
        }
        if (window->AccountRows().Count() != Rows)
            state.SkipWithError("rows refused");
    }
    window->ResetForm();
    window->Close();
    CApplication::ProcessEvents();
}

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    CApplication app(argc, argv);
    ScreenFont = CFont(CFont::FixedFamily, CFont::NormalStyle, FontSizeSetting);
    QVDisplayApplication::MeasureCell(ScreenFont, CellWidth, CellHeight);
    OpenMessageCatalogue();
    NationalDecimals = 2;
    QVDbEnvironment environment;
    std::vector<Database> databases;
    {
        BenchDatabase backends(&environment);
        for (const BenchDatabase::Backend& backend : backends.Backends()) {
            std::unique_ptr<QVDbase> db = backends.Open(backend);
            if (!db || !company::Create(db.get())) {
                std::fprintf(stderr, "cannot prepare %s: %s\n", backend.name.c_str(), company::LastFailure().c_str());
                continue;
            }
            databases.push_back({backend.name, std::move(db)});
        }
        for (Database& database : databases) {
            benchmark::RegisterBenchmark((database.name + "/OpenAndCloseWindow").c_str(), OpenAndClose,
                                         database.connection.get())
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark((database.name + "/Type100AccountRows").c_str(), TypeHundredRows,
                                         database.connection.get())
                ->Unit(benchmark::kMillisecond);
        }
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        ApplicationState::Current().Reset();
        databases.clear();
    }
    return 0;
}
