// The document engine's posting: 1,000 invoices of ten counterparts, two VAT codes and three
// instalments posted from filled totals, each in a transaction of its own, on SQLite and (when
// TELVO_TEST_PG names a server) PostgreSQL; "invoices/s" is the rate. In transfer mode the same
// invoices are written to XMOVCO.TXT and XMOVIV.TXT, once beside an empty file and once beside a
// 100 MB XMOVCO.TXT (TELVO_BENCH_MB: another size), whose last number is read from its end.
#include "BenchDatabase.h"
#include "accounting/QVObjMOVCO.h"
#include "admin/QVObjQVCONFIG.h"
#include "appstate/ApplicationState.h"
#include "coretables/QVObjBANCHE.h"
#include "coretables/QVObjCAUSCONT.h"
#include "coretables/QVObjESC.h"
#include "coretables/QVObjREGIVA.h"
#include "coretables/QVObjTIPODOCU.h"
#include "db/MessageCatalogue.h"
#include "db/QVDbEnvironment.h"
#include "db/QVDbase.h"
#include "db/RecordSettings.h"
#include "documents/QVObjCONTROPA.h"
#include "documents/QVObjDocumentEngine.h"
#include "documents/QVObjTESDOCUMPrint.h"
#include "tables/QVObjNUMERAT.h"
#include "tables/QVObjTASALSOT.h"
#include "tables/QVObjTIDOIVA.h"
#include "vat/QVObjCFVEN.h"
#include "vat/QVObjCLIFO.h"
#include "vat/QVObjMOVIVA.h"
#include "admin/QVObjDITTE.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {
constexpr int Invoices = 1000;

template <typename Record, typename... Args>
bool Create(Args&&... args) {
    Record record(std::forward<Args>(args)...);
    return record.CreateTable(0);
}

bool MakeCompany(QVDbase* db) {
    bool made = Create<QVObjTESDOCUM>(db, db, "2024") && Create<QVObjTIPODOCU>(db, db, "2024") &&
                Create<QVObjNUMERAT>(db, "2024") && Create<QVObjCLIFO>(db, "C", false, 10, false) &&
                Create<QVObjCFVEN>(db) && Create<QVObjCONTROPA>(db) && Create<QVObjCAUSCONT>(db, db) &&
                Create<QVObjREGIVA>(db, false, 10) && Create<QVObjTIDOIVA>(db) &&
                Create<QVObjBANCHE>(db, db, false, 10, false) && Create<QVObjESC>(db) && Create<QVObjDITTE>(db) &&
                Create<QVObjQVCONFIG>(db) && Create<QVObjMOVIVA>(db, "2024");
    QVObjMOVCO journal(db, "2024", "20240131", "ROSSI", false, false);
    made = made && journal.CreateTable(0) && journal.Balance()->CreateTable(0) && journal.Balance()->RebuildIndexes();
    for (const char* sql :
         {"UPDATE CONTROPA SET CONTROVEN='4000', EFFETTI='1490', RIBA='RB', STRIBA='1410'",
          "INSERT INTO CAUSCONT (CODICE, REGISTRIVA, TIPODOCIVA, TIPONUMERA, STATO) VALUES ('FTV','V1','FT','F','S')",
          "INSERT INTO CAUSCONT (CODICE, STATO) VALUES ('RB','S')",
          "INSERT INTO REGIVA (CODICE, CODSOTIVA, NUMFAT, STATO) VALUES ('V1','2500','FV','S')",
          "INSERT INTO ESC (CODICE, INIZIOESER, FINEESER) VALUES ('2024','20240101','20241231')"})
        made = made && db->ExecuteDirect(sql);
    return made;
}

void Fill(QVObjTESDOCUMPrint& d, QVObjDocumentEngine& e, int n) {
    d.ClearRecord();
    auto put = [](char* field, size_t size, const char* text) { std::snprintf(field, size, "%s", text); };
    put(d.C_F, sizeof d.C_F, "C");
    put(d.DESTINATAR, sizeof d.DESTINATAR, "CLI1");
    put(d.RAGIONESOC, sizeof d.RAGIONESOC, "Rossi Srl");
    put(d.RDA_SN, sizeof d.RDA_SN, "N");
    std::snprintf(d.ProtocolNumber, sizeof d.ProtocolNumber, "%07d", n + 1);
    put(d.ProtocolDate, sizeof d.ProtocolDate, "20240115");
    put(d.AccountingCausal, sizeof d.AccountingCausal, "FTV");
    put(d.DocumentKind, sizeof d.DocumentKind, "F");
    e.ResetTotals();
    for (int i = 0; i < 10; ++i) {
        std::snprintf(e.Accounts[i].key, sizeof e.Accounts[i].key, "      %04d", 4000 + i);
        e.Accounts[i].amount = 100;
    }
    std::snprintf(e.Vat[0].code, sizeof e.Vat[0].code, "22");
    e.Vat[0].taxable = 900;
    e.Vat[0].tax = 198;
    std::snprintf(e.Vat[1].code, sizeof e.Vat[1].code, "10");
    e.Vat[1].taxable = 100;
    e.Vat[1].tax = 10;
    e.DocumentTotals.vat = 208;
    e.DocumentTotals.document = 1208;
    for (int i = 0; i < 3; ++i) {
        std::snprintf(e.Instalments[i].dueDate, sizeof e.Instalments[i].dueDate, "202402%02d", i + 1);
        std::snprintf(e.Instalments[i].paymentType, sizeof e.Instalments[i].paymentType, "7");
        e.Instalments[i].amount = i < 2 ? 400 : 408;
    }
    e.DocumentTotals.instalmentCount = 3;
}

// Posts the invoices through one engine; false at the first that fails.
bool PostAll(QVDbase* db, benchmark::State& state) {
    QVObjTESDOCUMPrint document(db, db, "2024");
    QVObjDocumentEngine::Settings settings;
    settings.company = settings.common = db;
    settings.year = "2024";
    settings.date = "20240131";
    settings.document = &document;
    settings.user = "ROSSI";
    QVObjDocumentEngine engine(settings);
    engine.Posting = true;
    for (int n = 0; n < Invoices; ++n) {
        state.PauseTiming();
        Fill(document, engine, n);
        state.ResumeTiming();
        if (!engine.PostInvoice()) return false;
    }
    return true;
}

void Posting(benchmark::State& state, const BenchDatabase::Backend* backend, const BenchDatabase* databases,
             bool transfer, long transferMegabytes) {
    NationalDecimals = 2;
    ApplicationState::Current().CompanyOptions().Clear();
    ApplicationState::Current().CompanyOptions().SetFlag(10064, transfer);
    std::string folder = std::filesystem::temp_directory_path() / ("telvo-bench-posting-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    setenv("XDG_DOCUMENTS_DIR", folder.c_str(), 1);
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<QVDbase> db = databases->Open(*backend);
        for (const char* table : {"TESDOCUM", "TIPODOCU", "NUMERAT", "CLIFO", "CFVEN", "CONTROPA", "CAUSCONT", "REGIVA",
                                  "TIDOIVA", "BANCHE", "ESC", "DITTE", "QVCONFIG", "MOVIVA", "MOVCO", "TASALSOT"})
            db->ExecuteDirect((std::string("DROP TABLE IF EXISTS ") + table).c_str());
        if (!db || !MakeCompany(db.get())) {
            state.SkipWithError("the company could not be made");
            break;
        }
        std::filesystem::remove(folder + "/XMOVCO.TXT");
        std::filesystem::remove(folder + "/XMOVIV.TXT");
        if (transferMegabytes > 0) {
            std::ofstream big(folder + "/XMOVCO.TXT", std::ios::binary);
            std::string line = "0000001" + std::string(1125, ' ') + "\r\n";
            for (long written = 0; written < transferMegabytes * 1024 * 1024; written += static_cast<long>(line.size()))
                big << line;
            big.close();
            // The file on disk before the clock runs, as a file of earlier days would be.
            int fd = ::open((folder + "/XMOVCO.TXT").c_str(), O_RDONLY);
            if (fd >= 0) {
                ::fsync(fd);
                ::close(fd);
            }
        }
        state.ResumeTiming();
        if (!PostAll(db.get(), state)) {
            state.SkipWithError("a posting failed");
            break;
        }
    }
    state.counters["invoices/s"] = benchmark::Counter(Invoices * state.iterations(), benchmark::Counter::kIsRate);
    std::filesystem::remove_all(folder);
}
}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    OpenMessageCatalogue();
    QVDbEnvironment environment;
    BenchDatabase databases(&environment);
    const char* size = std::getenv("TELVO_BENCH_MB");
    long megabytes = size ? std::atol(size) : 100;
    for (const BenchDatabase::Backend& backend : databases.Backends()) {
        benchmark::RegisterBenchmark(("Post/" + backend.name).c_str(), Posting, &backend, &databases, false, 0L)
            ->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
        if (backend.name == "SQLite") {
            benchmark::RegisterBenchmark("Transfer/empty", Posting, &backend, &databases, true, 0L)
                ->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
            benchmark::RegisterBenchmark(("Transfer/" + std::to_string(megabytes) + "MB").c_str(), Posting, &backend,
                                         &databases, true, megabytes)
                ->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
        }
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    CloseMessageCatalogue();
    return 0;
}
