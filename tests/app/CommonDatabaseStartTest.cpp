#include "app/CommonDatabaseStart.h"

#include "admin/QVCurrency.h"
#include "admin/QVObjEUROFIX.h"
#include "admin/QVObjQVAPPCON.h"
#include "admin/QVObjUTENTI.h"
#include "db/RecordSettings.h"
#include "framework/LaunchOptions.h"
#include "appstate/ApplicationState.h"
#include "credential-utility/CredentialFile.h"
#include "support/DbTest.h"

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

class CommonDatabaseStartTest : public DbTest {
protected:
    void TearDown() override {
        ApplicationState::Current().Reset();
        DbTest::TearDown();
    }
    void WriteCredential(const std::string& text) {
        std::optional<CredentialScrambleText> scramble = CredentialScrambleText::FromSetting();
        ASSERT_TRUE(scramble);
        ASSERT_FALSE(CredentialFile::Write(WorkFolder() + "/" + CredentialFile::FileName, text, *scramble));
    }
    void CreateSwitches() {
        QVObjQVAPPCON table(Db());
        ASSERT_TRUE(table.CreateTable(0));
    }
};

TEST_P(CommonDatabaseStartTest, ConnectsInsertsTheMarkersOnceAndFillsTheState) {
    CreateSwitches();
    QueryText("DELETE FROM QVAPPCON WHERE CODICE IN (1,2)");
    QueryText("UPDATE QVAPPCON SET STATO='S' WHERE CODICE=15001");
    WriteCredential(ConnectString());
    for (int run = 0; run < 2; ++run) {
        QVDbase common(Env());
        CommonDatabaseStart start;
        ASSERT_EQ(start.Run(common, WorkFolder()), CommonDatabaseStart::Outcome::Connected);
        EXPECT_TRUE(start.Messages().empty());
        EXPECT_EQ(ApplicationState::Current().CommonConnection(), &common);
        EXPECT_TRUE(ApplicationState::Current().ApplicationOptions().Flag(15001));
        EXPECT_TRUE(ApplicationState::Current().ApplicationOptions().Flag(1));
        ApplicationState::Current().Reset();
    }
    EXPECT_EQ(QueryNumber("SELECT COUNT(*) FROM QVAPPCON WHERE CODICE IN (1,2)"), 2);
    EXPECT_EQ(QueryText("SELECT RTRIM(DESCRIZION) FROM QVAPPCON WHERE CODICE=2"), "versione 4");
}

TEST_P(CommonDatabaseStartTest, SwitchesThatActAtOnceFollowTheirRows) {
    CreateSwitches();
    WriteCredential(ConnectString());
    for (bool on : {true, false}) {
        QueryText(std::string("UPDATE QVAPPCON SET STATO='") + (on ? "S" : "N") + "' WHERE CODICE IN (10000,15002,15004)");
        QVDbase common(Env());
        CommonDatabaseStart start;
        ASSERT_EQ(start.Run(common, WorkFolder()), CommonDatabaseStart::Outcome::Connected);
        EXPECT_EQ(UniqueCodeIndexes, on);
        EXPECT_EQ(common.OrderByEnabled(), on);
        EXPECT_EQ(AllCapitalsInput != 0, on);
        ApplicationState::Current().Reset();
    }
    UniqueCodeIndexes = false;
    AllCapitalsInput = 0;
    QVObjUTENTI::SetUpperCaseConversion(false);
}

TEST_P(CommonDatabaseStartTest, AnotherReleaseStopsAfterItsThreeMessages) {
    CreateSwitches();
    WriteCredential(ConnectString());
    const std::pair<const char*, long> cases[] = {{"UPDATE QVAPPCON SET NDATA=378 WHERE CODICE=99999", 378},
                                                  {"UPDATE QVAPPCON SET NDATA=380 WHERE CODICE=99999", 380},
                                                  {"DELETE FROM QVAPPCON WHERE CODICE=99999", -1}};
    for (const auto& [sql, version] : cases) {
        QueryText(sql);
        QVDbase common(Env());
        CommonDatabaseStart start;
        EXPECT_EQ(start.Run(common, WorkFolder()), CommonDatabaseStart::Outcome::WrongVersion) << sql;
        EXPECT_EQ(start.DatabaseVersion(), version);
        EXPECT_EQ(start.Messages(), (std::vector<unsigned short>{100, 101, 102}));
        EXPECT_EQ(ApplicationState::Current().CommonConnection(), nullptr);
    }
}

TEST_P(CommonDatabaseStartTest, WithoutACredentialFileTheDefaultDataSourceIsUsed) {
    EXPECT_EQ(CommonDatabaseStart::ConnectText(WorkFolder()), "DSN=KORMAPLUS");
    EXPECT_EQ(CommonDatabaseStart::WithoutCreation("DSN=KORMAPLUS"), "DSN=KORMAPLUS;NoCreat=1;");
}

TEST_P(CommonDatabaseStartTest, AMissingDatabaseFileIsRefusedAndNotMade) {
    if (IsPostgres()) GTEST_SKIP() << "a file database only";
    std::string missing = WorkFolder() + "/missing.db";
    WriteCredential("DRIVER=SQLite3;DATABASE=" + missing + ";");
    QVDbase common(Env());
    CommonDatabaseStart start;
    EXPECT_EQ(start.Run(common, WorkFolder()), CommonDatabaseStart::Outcome::Refused);
    EXPECT_EQ(start.Messages(), (std::vector<unsigned short>{132, 133}));
    EXPECT_FALSE(fs::exists(missing));
    Errors().clear();
}

TEST_P(CommonDatabaseStartTest, ADamagedCredentialFileIsRefused) {
    std::ofstream(WorkFolder() + "/" + CredentialFile::FileName) << "\x01\x02garbage";
    QVDbase common(Env());
    CommonDatabaseStart start;
    EXPECT_EQ(start.Run(common, WorkFolder()), CommonDatabaseStart::Outcome::Refused);
    EXPECT_FALSE(common.IsConnected());
}

TEST_P(CommonDatabaseStartTest, TheEuroFixingBecomesTheApplicationsCurrencies) {
    QVObjEUROFIX fixing(Db());
    ASSERT_TRUE(fixing.CreateTable(0));
    QueryText("UPDATE EUROFIX SET EUROCOD='EUR',EURORATE=1936.27,CODVAL1='USD',RATEVAL1=1.08");
    ASSERT_TRUE(CommonDatabaseStart::LoadCurrencies(*Db()));
    QVCurrency& currencies = QVCurrency::Application();
    EXPECT_DOUBLE_EQ(currencies.BaseRate(), 1936.27);
    EXPECT_TRUE(currencies.IsKnownCurrency("USD"));
    EXPECT_EQ(currencies.Count(), QVObjEUROFIX::Currencies);
    // A second start replaces the table instead of adding to it.
    ASSERT_TRUE(CommonDatabaseStart::LoadCurrencies(*Db()));
    EXPECT_EQ(QVCurrency::Application().Count(), QVObjEUROFIX::Currencies);
    QVCurrency::Application() = QVCurrency(false);
}

TELVO_DB_TEST_SUITE(CommonDatabaseStartTest);

}  // namespace
