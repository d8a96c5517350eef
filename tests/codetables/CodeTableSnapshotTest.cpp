// A plain code-table window (aspect of goods) and windows with pages (transport causals,
// municipalities) with a row shown, saved as PNG files where TELVO_SNAPSHOTS names a folder (under Xvfb for the docs).
#include "CodeTableFixture.h"

#include "WindowSnapshot.h"
#include "codetables/QVWMunicipalities.h"
#include "codetables/QVWTableASPEBENI.h"
#include "codetables/QVWTableCAUTRASP.h"
#include "framework/QVTextField.h"
#include "platform/Environment.h"
#include "tables/QVObjASPEBENI.h"
#include "tables/QVObjCAUTRASP.h"
#include "tables/QVObjCOMUNI.h"
#include "tables/QVObjSTATIEST.h"

namespace {

class CodeTableSnapshots : public CodeTableTest {};

TEST_P(CodeTableSnapshots, WindowsWithARowShownAreSaved) {
    if (IsPostgres()) GTEST_SKIP() << "the pictures do not depend on the database";
    CreateTable<QVObjASPEBENI>(Common());
    CreateTable<QVObjCAUTRASP>(Common());
    CreateTable<QVObjCOMUNI>(Common());
    CreateTable<QVObjSTATIEST>(Common());
    ASSERT_TRUE(Common()->ExecuteDirect("INSERT INTO COMUNI (STATO, COM, DENCOM, PROVCOM, CAPCOM, CODISTAT, ATTIVO, TERRMON) "
                                        "VALUES ('  0', 'F205', 'MILANO', 'MI', '20121', 15146, 'S', '0')"));
    ASSERT_TRUE(Common()->ExecuteDirect("INSERT INTO ASPEBENI (CODICE, DESCRIZION, STATO) VALUES ('SFU', 'SFUSO', 'S')"));
    ASSERT_TRUE(Common()->ExecuteDirect("INSERT INTO CAUTRASP (CODICE, DESCRIZION, NATTRA2022, DECTRANB, BNATURATRA, "
                                        "NATURATRAN, STATO) VALUES ('VEN', 'VENDITA', '1 ', '1 ', '1 ', '1 ', 'S')"));
    Common()->CommitTransaction();
    auto* goods = Open<QVWTableASPEBENI>(3305);
    ASSERT_NE(goods, nullptr);
    goods->CodeField()->SetText("SFU");
    goods->DoCommand(CodeTableWindow::CodeFieldId, 0);
    ASSERT_TRUE(goods->IsModifyMode());
    auto* causals = Open<QVWTableCAUTRASP>(3306);
    ASSERT_NE(causals, nullptr);
    causals->CodeField()->SetText("VEN");
    causals->DoCommand(CodeTableWindow::CodeFieldId, 0);
    ASSERT_TRUE(causals->IsModifyMode());
    auto* municipalities = Open<QVWMunicipalities>(1025);
    ASSERT_NE(municipalities, nullptr);
    municipalities->DoCommand(QVWMunicipalities::StateFieldId, 0);
    municipalities->CodeField()->SetText("F205");
    municipalities->DoCommand(QVWMunicipalities::MunicipalityFieldId, 0);
    ASSERT_TRUE(municipalities->IsModifyMode());
    if (!Environment::IsSet("TELVO_SNAPSHOTS")) GTEST_SKIP() << "no snapshot folder named";
    EXPECT_TRUE(WindowSnapshot::Save(*goods, "code-table-aspect-of-goods"));
    EXPECT_TRUE(WindowSnapshot::Save(*causals, "code-table-transport-causals"));
    EXPECT_TRUE(WindowSnapshot::Save(*municipalities, "code-table-municipalities"));
}

}  // namespace

TELVO_DB_TEST_SUITE(CodeTableSnapshots);
