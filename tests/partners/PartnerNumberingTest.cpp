// Several workstations saving new partners at once under automatic numbering: the numbering lock
// makes each one read the codes the others stored, so no code is given twice.
#include "admin/QVObjQVCONFIG.h"
#include "db/QVDbEnvironment.h"
#include "db/QVDbase.h"
#include "partners/PartnerCodeNumbering.h"
#include "support/DbTest.h"
#include "support/WorkerProcesses.h"
#include "vat/QVObjCLIFO.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

class PartnerNumberingTest : public DbTest {};

TEST_P(PartnerNumberingTest, WorkstationsSavingAtOnceGetDistinctCodes) {
    QVObjCLIFO partners(Db(), "C", true, 6, false);
    ASSERT_TRUE(partners.CreateTable(0));
    // The sub-accounts take part in the numbering only by their codes.
    ASSERT_TRUE(Db()->ExecuteDirect("CREATE TABLE PIACON (SOTTOCONTO VARCHAR(10))"));
    QVObjQVCONFIG config(Db());
    ASSERT_TRUE(config.CreateTable(0));
    ASSERT_TRUE(Db()->ExecuteDirect("DELETE FROM QVCONFIG WHERE CODICE=12"));
    ASSERT_TRUE(Db()->ExecuteDirect("INSERT INTO QVCONFIG (CODICE, DESCRIZION, STATO, DATA, NDATA) VALUES (12, 'Numerazione', 'S', '', 0)"));
    Db()->CommitTransaction();
    const int draws = 25;
    std::vector<NumberWorker> workers;
    for (int worker = 0; worker < 3; ++worker)
        workers.push_back({ConnectString(), WorkFolder() + "/codes" + std::to_string(worker), draws, true});
    ASSERT_TRUE(RunWorkers("PartnerNumberWorker.DISABLED_Save", "TELVO_PARTNERS", workers));
    std::vector<long> codes = ReadNumbers(workers);
    ASSERT_EQ(codes.size(), 3u * draws);
    std::sort(codes.begin(), codes.end());
    for (size_t i = 0; i < codes.size(); ++i) ASSERT_EQ(codes[i], static_cast<long>(i) + 1) << "code given twice";
    EXPECT_EQ(QueryText("SELECT COUNT(DISTINCT CODICE) FROM CLIFO"), std::to_string(3 * draws));
}

TELVO_DB_TEST_SUITE(PartnerNumberingTest);

// One workstation of the test above: saves new partners, each under the numbering lock.
TEST(PartnerNumberWorker, DISABLED_Save) {
    NumberWorker worker;
    ASSERT_TRUE(ReadNumberWorker("TELVO_PARTNERS", worker));
    QVDbEnvironment environment;
    std::unique_ptr<QVDbase> db = ConnectWorker(environment, worker);
    ASSERT_TRUE(db);
    QVObjQVCONFIG config(db.get());
    QVObjCLIFO partners(db.get(), "C", true, 6, false);
    PartnerCodeNumbering numbering(true, 6, 0);
    EXPECT_LT(DrawNumbers(*db, worker, [&]() -> long {
                  db->BeginTransaction();
                  if (!PartnerCodeNumbering::TakeLock(config)) return -1;
                  const PartnerCodeNumbering::Result result = numbering.NextFrom(db.get(), "");
                  if (result.outcome != PartnerCodeNumbering::Outcome::Given) return -1;
                  partners.ClearRecord();
                  std::snprintf(partners.CODICE, sizeof partners.CODICE, "%s", partners.FormatCodeKey(result.code.c_str()));
                  std::snprintf(partners.RAGIONESOC, sizeof partners.RAGIONESOC, "Partner %s", result.code.c_str());
                  if (!partners.Append(false)) return -1;
                  if (config.IsLocked()) config.Unlock();
                  return std::atol(result.code.c_str());
              }),
              100);
}

}  // namespace
