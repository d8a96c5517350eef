// The customer lists over 10,000 customers with their commercial data, on SQLite and (when
// TELVO_TEST_PG names a server) PostgreSQL: the directory, the complete sheet and the internet
// data printed line by line into memory, as the print job takes them, with the time per party.
// Every customer has an agent, a zone, a payment code, delivery terms and a classification, so
// that its complete sheet looks them up. The ratio of the two
// databases is in the counters of the PostgreSQL runs.
#include "BenchDatabase.h"
#include "CompanyData.h"
#include "admin/QVObjDITTE.h"
#include "db/MessageCatalogue.h"
#include "db/QVDbEnvironment.h"
#include "db/QVDbase.h"
#include "partners/QVObjCLIFOList.h"
#include "tables/QVObjAGENTI.h"
#include "tables/QVObjBOLLI.h"
#include "tables/QVObjCPG.h"
#include "tables/QVObjTABPORTI.h"
#include "tables/QVObjTACLCLFO.h"
#include "tables/QVObjTAZOCO.h"
#include "vat/QVObjCFVEN.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {
constexpr int Parties = 10000;

struct Prepared {
    std::unique_ptr<BenchDatabase> database;
    std::unique_ptr<QVDbase> db;
};

QVDbEnvironment* environment = nullptr;
std::map<std::string, Prepared> prepared;
std::map<std::string, double> secondsPerParty;

QVDbase* Database(const BenchDatabase::Backend& backend) {
    Prepared& p = prepared[backend.name];
    if (p.db) return p.db.get();
    p.database = std::make_unique<BenchDatabase>(environment);
    for (const BenchDatabase::Backend& candidate : p.database->Backends())
        if (candidate.name == backend.name) p.db = p.database->Open(candidate);
    if (!p.db || !CompanyData::FillCustomers(p.db.get(), Parties)) return nullptr;
    QVObjCFVEN data(p.db.get());
    const std::string fill = "INSERT INTO CFVEN (TIPO,CODCF,CODAG,ZONA,CODPORTO,CLASSIFIC1,E_MAILL,INTERNETL,FATTPA_SN) "
                             "SELECT TIPO,CODICE,'AG' || (LENGTH(RAGIONESOC) % 7),'Z1','P1','S1','info@cliente.it',"
                             "'www.cliente.it','N' FROM CLIFO";
    QVDbase* db = p.db.get();
    QVObjDITTE companies(db);
    QVObjAGENTI agents(db, true, 6);
    QVObjTAZOCO zones(db);
    QVObjTABPORTI terms(db);
    QVObjTACLCLFO classes(db, "0");
    QVObjBOLLI stamps(db);
    bool ok = stamps.CreateTable(0);
    QVObjCPG payments(db);  // reads the stamp duties when it is built
    const char* codes[] = {"INSERT INTO TAZOCO (CODICE,DESCRIZION,STATO) VALUES ('Z1','Zona uno','S')",
                           "INSERT INTO TABPORTI (CODICE,DESCRIZION,STATO) VALUES ('P1','Franco','S')",
                           "INSERT INTO TACLCLFO (TIPOTAB,CODICE,DESCRIZION,STATO) VALUES ('0','S1','Settore','S')",
                           "UPDATE CLIFO SET CODPAG='RB'",
                           "INSERT INTO CPG (CODICE,DESCRIZION,STATO) VALUES ('RB','Ricevuta bancaria','S')"};
    ok = ok && data.CreateTable(0) && db->ExecuteDirect(fill.c_str()) && data.RebuildIndexes() && companies.CreateTable(0) &&
              agents.CreateTable(0) && zones.CreateTable(0) && terms.CreateTable(0) && classes.CreateTable(0) &&
              payments.CreateTable(0);
    for (const char* sql : codes) ok = ok && db->ExecuteDirect(sql);
    if (!ok) p.db.reset();
    else
        p.db->ExecuteDirect("ANALYZE");
    return p.db.get();
}

void Print(benchmark::State& state, const BenchDatabase::Backend* backend, int kind) {
    QVDbase* db = Database(*backend);
    if (!db) return state.SkipWithError("the customers could not be filled");
    QVObjCLIFOList list(db, db, false, 2, 1, true, 6, 1, "Settore", "", "", "");
    std::strcpy(list.theMissingPaymentFilter, "N");
    std::vector<std::string> lines;
    lines.reserve(Parties * 60);
    double seconds = 0;
    for (auto _ : state) {
        lines.clear();
        auto start = std::chrono::steady_clock::now();
        char buffer[512];
        for (bool more = list.BrowseRange("", "9999999999", 1); more; more = list.Fetch()) {
            for (bool last = false; !last;) {
                last = list.FormatPrintLine(buffer, kind);
                lines.emplace_back(buffer);
            }
        }
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    const double perParty = seconds / static_cast<double>(state.iterations()) / Parties;
    const std::string key = std::to_string(kind);
    state.counters["lines"] = static_cast<double>(lines.size());
    state.counters["us_per_party"] = perParty * 1e6;
    if (backend->name == "SQLite") secondsPerParty[key] = perParty;
    else if (secondsPerParty.count(key)) state.counters["ratio_to_SQLite"] = perParty / secondsPerParty[key];
}
}  // namespace

int main(int argc, char** argv) {
    QVDbEnvironment env;
    environment = &env;
    OpenMessageCatalogue();
    BenchDatabase names(&env);
    static std::vector<BenchDatabase::Backend> backends(names.Backends().begin(), names.Backends().end());
    const std::pair<const char*, int> kinds[] = {{"Directory", QVObjCLIFOList::Directory},
                                                 {"CompleteSheet", QVObjCLIFOList::CompleteSheet},
                                                 {"InternetData", QVObjCLIFOList::InternetData}};
    for (const auto& kind : kinds)
        for (const BenchDatabase::Backend& backend : backends)
            benchmark::RegisterBenchmark((std::string(kind.first) + "/" + backend.name).c_str(), Print, &backend, kind.second)
                ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    prepared.clear();
    CloseMessageCatalogue();
    return 0;
}
