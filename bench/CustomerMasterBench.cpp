// The customer and supplier master as a clerk meets it: the window opened (its seven pages built,
// its lists filled from their tables, its first show) and a stored partner loaded through the code
// field (its three rows read and locked, about thirty lookups of the codes shown), on SQLite and,
// when TELVO_TEST_PG names a server, on PostgreSQL.
#include "BenchDatabase.h"
#include "CApplication.h"
#include "LaunchOptions.h"
#include "QVDisplayApplication.h"
#include "admin/QVObjQVCONFIG.h"
#include "appstate/ApplicationState.h"
#include "coretables/QVObjBANCHE.h"
#include "coretables/QVObjPIACON.h"
#include "coretables/QVObjTACONTI.h"
#include "db/MessageCatalogue.h"
#include "db/QVDbEnvironment.h"
#include "db/QVDbase.h"
#include "documents/QVObjCONTROPA.h"
#include "framework/QVButtonNuovo.h"
#include "framework/QVTextField.h"
#include "partners-windows/QVWCustomerMaster.h"
#include "tables/QVObjABICAB.h"
#include "tables/QVObjAGENTI.h"
#include "tables/QVObjBOLLI.h"
#include "tables/QVObjCOMUNI.h"
#include "tables/QVObjCPG.h"
#include "tables/QVObjLINGUE.h"
#include "tables/QVObjMODSPEDI.h"
#include "tables/QVObjPERIOFA.h"
#include "tables/QVObjSEDIINPS.h"
#include "tables/QVObjSTATIEST.h"
#include "tables/QVObjTABMANS.h"
#include "tables/QVObjTABPORTI.h"
#include "tables/QVObjTABTELIS.h"
#include "tables/QVObjTAZOCO.h"
#include "tables/QVObjTIPCONTR.h"
#include "tables/QVObjTPAS770.h"
#include "tables/QVObjVETTORI.h"
#include "vat/QVObjCFVEN.h"
#include "vat/QVObjCLIFO.h"
#include "vat/QVObjTABVALUT.h"
#include "warehouse/QVObjTABIVA.h"
#include "warehouse/QVObjTABMAGAZ.h"
#include "withholding/QVObjCAUS770.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace {

struct Database {
    std::string name;
    std::unique_ptr<QVDbase> connection;
};

std::vector<Database> databases;

template <class Record, class... Args>
void Create(QVDbase* db, Args... args) {
    Record record(db, args...);
    record.CreateTable(0);
}

// The tables the window reads, a stored customer with its codes and the rows its codes name.
bool Prepare(QVDbase* db) {
    Create<QVObjCLIFO>(db, "C", true, 6, false);
    Create<QVObjCFVEN>(db);
    Create<QVObjPIACON>(db, true, 6, "", false);
    Create<QVObjTACONTI>(db, db);
    Create<QVObjTABTELIS>(db, "V");
    Create<QVObjVETTORI>(db, true, 6);
    Create<QVObjAGENTI>(db, true, 6);
    Create<QVObjTPAS770>(db);
    Create<QVObjTIPCONTR>(db);
    Create<QVObjQVCONFIG>(db);
    Create<QVObjTABMAGAZ>(db, true, true);
    Create<QVObjCONTROPA>(db);
    Create<QVObjCAUS770>(db);
    Create<QVObjCOMUNI>(db);
    Create<QVObjBOLLI>(db);
    Create<QVObjCPG>(db);
    Create<QVObjABICAB>(db);
    Create<QVObjSTATIEST>(db);
    Create<QVObjTAZOCO>(db);
    Create<QVObjTABPORTI>(db);
    Create<QVObjTABIVA>(db);
    Create<QVObjLINGUE>(db);
    Create<QVObjPERIOFA>(db);
    Create<QVObjTABVALUT>(db);
    Create<QVObjMODSPEDI>(db);
    Create<QVObjBANCHE>(db, db, true, 6, false);
    Create<QVObjSEDIINPS>(db);
    Create<QVObjTABMANS>(db);
    for (const char* sql : {
             "INSERT INTO TACONTI (CODICE, DESCRIZION, TIPOLOGIA, TIPO, STATO) VALUES ('040.001', 'Clienti', 'C', 'P', 'S')",
             "INSERT INTO TABTELIS (CODICE, TIPO, DESCRIZION, STATO) VALUES ('L1', 'V', 'Listino', 'S')",
             "INSERT INTO COMUNI (STATO, COM, DENCOM, PROVCOM, CAPCOM, ATTIVO) VALUES ('  0', 'F205', 'MILANO', 'MI', '20100', 'S')",
             "INSERT INTO CPG (CODICE, DESCRIZION, STATO) VALUES ('BB30', 'Bonifico', 'S')",
             "INSERT INTO ABICAB (CODICE, ABI, CAB, DESCRIZION, STATO) VALUES ('03069.09400', '03069', '09400', 'Banca', 'S')",
             "INSERT INTO TAZOCO (CODICE, DESCRIZION, STATO) VALUES ('NO', 'Nord', 'S')",
             "INSERT INTO TABPORTI (CODICE, DESCRIZION, STATO) VALUES ('FR', 'Franco', 'S')",
             "INSERT INTO TABIVA (CODICE, DESCRIZION, STATO) VALUES ('22', 'Aliquota 22', 'S')",
             "INSERT INTO CLIFO (TIPO, CODICE, RAGIONESOC, COD_COMUNE, COMUNE, CODPAG, PAIV, STATO) VALUES "
             "('C', '         7', 'Rossi Forniture Srl', 'F205', 'MILANO', 'BB30', '12345678903', 'S')",
             "INSERT INTO CFVEN (TIPO, CODCF, CODLIST, ZONA, CODPORTO, ASSFIS, CODABIPR, CODCABPR) VALUES "
             "('C', '         7', 'L1', 'NO', 'FR', '22', '03069', '09400')",
             "INSERT INTO PIACON (SOTTOCONTO, GRUPPO, CONTO, TIPOCONTO, DESCRIZION) VALUES "
             "('         7', '040', '001', 'C', 'Rossi Forniture Srl')",
         })
        if (!db->ExecuteDirect(sql)) return false;
    db->CommitTransaction();
    return true;
}

void Use(QVDbase* db) {
    ApplicationState& state = ApplicationState::Current();
    state.Reset();
    state.SetCommonConnection(db);
    state.SetCompanyConnection(db);
    state.SetUserCode("BENCH");
    state.SetToday("20260115");
}

void OpenWindow(benchmark::State& state) {
    Database& database = databases[static_cast<size_t>(state.range(0))];
    Use(database.connection.get());
    for (auto _ : state) {
        auto* window = new QVWCustomerMaster(CustomerMasterSettings{});
        CApplication::ProcessEvents();
        window->Close();
        CApplication::ProcessEvents();
    }
    state.SetLabel(database.name);
}

void LoadPartner(benchmark::State& state) {
    Database& database = databases[static_cast<size_t>(state.range(0))];
    Use(database.connection.get());
    auto* window = new QVWCustomerMaster(CustomerMasterSettings{});
    CApplication::ProcessEvents();
    for (auto _ : state) {
        window->Field("Code")->SetText("7");
        window->DoCommand(QVWCustomerMaster::CodeId, 0);
        if (!window->IsRecordLoaded()) state.SkipWithError("the partner was not loaded");
        state.PauseTiming();
        window->DoCommand(QVButtonNuovo::Command, 0);
        state.ResumeTiming();
    }
    window->Close();
    CApplication::ProcessEvents();
    state.SetLabel(database.name);
}

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    CApplication app(argc, argv);
    ScreenFont = CFont(CFont::FixedFamily, CFont::NormalStyle, FontSizeSetting);
    QVDisplayApplication::MeasureCell(ScreenFont, CellWidth, CellHeight);
    OpenMessageCatalogue();
    QVDbEnvironment environment;
    BenchDatabase backends(&environment);
    for (const BenchDatabase::Backend& backend : backends.Backends()) {
        std::unique_ptr<QVDbase> db = backends.Open(backend);
        if (!db) continue;
        db->EnableTransactions(true);
        db->EnableOrderBy(true);
        if (!Prepare(db.get())) continue;
        databases.push_back({backend.name, std::move(db)});
    }
    for (size_t i = 0; i < databases.size(); ++i) {
        benchmark::RegisterBenchmark(("OpenWindow/" + databases[i].name).c_str(), OpenWindow)
            ->Arg(static_cast<long>(i))
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("LoadPartner/" + databases[i].name).c_str(), LoadPartner)
            ->Arg(static_cast<long>(i))
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    ApplicationState::Current().Reset();
    databases.clear();
    return 0;
}
