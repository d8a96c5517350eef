// The company parameters read at an opening: reset and kept values, the options forced off or on,
// the database switches on both connections, the release check and the posting parameters.
#include "app/CompanyParameterLoader.h"

#include "admin/QVCurrency.h"
#include "admin/QVObjLOGACCUT.h"
#include "admin/QVObjQVAPPCON.h"
#include "admin/QVObjQVCONFIG.h"
#include "appstate/ApplicationState.h"
#include "appstate/CompanyParameters.h"
#include "db/RecordSettings.h"
#include "documents/QVObjCONTROPA.h"
#include "framework/LaunchOptions.h"
#include "support/DbTest.h"
#include "warehouse/QVObjTABIVA.h"

#include <string>
#include <vector>

namespace {

using Outcome = CompanyParameterLoader::Outcome;

class CompanyParameterLoaderTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        CompanyParameters::Current().ResetAll();
        QVCurrency::Application() = QVCurrency(false);
        QVCurrency::Application().SetBaseCurrency("EUR", 1936.27);
        ApplicationState::Current().SetCommonConnection(Db());
        QVObjQVCONFIG config(Db());
        ASSERT_TRUE(config.CreateTable(0));
        ASSERT_TRUE(Db()->ExecuteDirect("DELETE FROM QVCONFIG"));
        QVObjCONTROPA posting(Db());
        ASSERT_TRUE(posting.CreateTable(0));
        Row(99999, " ", "", 1651);
    }
    void TearDown() override {
        CompanyParameters::Current().ResetAll();
        CompanyParameters::Current().Publish();
        QVCurrency::Application() = QVCurrency(false);
        ApplicationState::Current().Reset();
        DbTest::TearDown();
    }
    // Puts the row of the code in place of any there is.
    void Row(long code, const std::string& state, const std::string& data = "", long number = 0) {
        QueryText("DELETE FROM QVCONFIG WHERE CODICE=" + std::to_string(code));
        QueryText("INSERT INTO QVCONFIG (CODICE, DESCRIZION, STATO, DATA, NDATA) VALUES (" + std::to_string(code) +
                  ", 'x', '" + state + "', " + (data.empty() ? "NULL" : "'" + data + "'") + ", " +
                  std::to_string(number) + ")");
    }
    Outcome Load(CompanyParameterLoader::Outside outside = {}) { return Load(*Db(), outside); }
    Outcome Load(QVDbase& company, CompanyParameterLoader::Outside outside = {}) {
        CompanyParameterLoader loader(CompanyParameters::Current(), std::move(outside));
        Outcome outcome = loader.Load(company, *Db());
        refusal_ = loader.RefusalMessages();
        warning_ = loader.WarningMessages();
        return outcome;
    }
    const CompanyParameters& P() const { return CompanyParameters::Current(); }

    std::vector<unsigned short> refusal_;
    std::vector<unsigned short> warning_;
};

TEST_P(CompanyParameterLoaderTest, OnlyTheProgramsReleaseOpensTheCompany) {
    struct Case {
        const char* name;
        long release;  // 0: no row 99999
        bool emptyTable;
        Outcome outcome;
        long read;
    };
    const Case cases[] = {{"1651", 1651, false, Outcome::Opened, 1651},
                          {"1650", 1650, false, Outcome::Refused, 1650},
                          {"no row", 0, false, Outcome::Refused, -1},
                          {"empty table", 0, true, Outcome::Refused, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QueryText("DELETE FROM QVCONFIG");
        if (!c.emptyTable) Row(10600, " ", "", 13);
        if (c.release != 0) Row(99999, " ", "", c.release);
        EXPECT_EQ(Load(), c.outcome);
        EXPECT_EQ(P().DatabaseRelease, c.read);
        EXPECT_FALSE(P().CompanyOpen);
        if (c.outcome == Outcome::Refused)
            EXPECT_EQ(refusal_, (std::vector<unsigned short>{108, 101, 102}));
        else
            EXPECT_TRUE(refusal_.empty());
    }
}

TEST_P(CompanyParameterLoaderTest, ARefusalIsLoggedOnlyWhenUsersSignInWithLogging) {
    QVObjQVAPPCON switches(Db());
    ASSERT_TRUE(switches.CreateTable(0));
    QVObjLOGACCUT log(Db());
    ASSERT_TRUE(log.CreateTable(0));
    Row(99999, " ", "", 1650);
    ApplicationState& state = ApplicationState::Current();
    state.SetUserCode("ROSSI");
    state.SetToday("20260105");
    const std::pair<bool, bool> cases[] = {{true, false}, {false, true}, {true, true}};
    for (const auto& [signIn, logging] : cases) {
        state.ApplicationOptions().SetFlag(15001, signIn);
        state.ApplicationOptions().SetFlag(15005, logging);
        EXPECT_EQ(Load(), Outcome::Refused);
    }
    EXPECT_EQ(QueryNumber("SELECT COUNT(*) FROM LOGACCUT"), 1);
    EXPECT_EQ(QueryText("SELECT RTRIM(CODUTENTE) || '|' || RTRIM(TIPOLOG) || ESITO || TIPOAPPL || AMMINIS_SN || DTLOG"
                        " FROM LOGACCUT"),
              "ROSSI|LOOKKORS20260105");
}

TEST_P(CompanyParameterLoaderTest, OptionsForcedAtEveryOpeningWhateverTheirRows) {
    for (long code : {10008L, 10085L, 10087L, 10088L, 10090L, 10128L, 10037L, 10283L, 10039L, 10001L, 10206L})
        Row(code, code == 10037 || code == 10283 || code == 10039 ? "N" : "S", "", code == 10128 ? 7 : 0);
    ASSERT_EQ(Load({.setting557 = "S"}), Outcome::Opened);
    struct Expected {
        long code;
        bool on;
    };
    const Expected cases[] = {{10008, false}, {10085, false}, {10087, false}, {10088, false}, {10090, false},
                              {10128, false}, {10037, true},  {10283, true},  {10039, false}, {10001, true},
                              {10041, true},  {10231, true},  {10159, true},  {10206, true},  {10100, false}};
    for (const Expected& e : cases) {
        EXPECT_EQ(P().OptionEx(e.code), e.on) << e.code;
        EXPECT_EQ(ApplicationState::Current().CompanyOptions().Flag(e.code), e.on) << e.code;
        if (e.code <= CompanyParameters::LastOption) EXPECT_EQ(P().Option(e.code), e.on) << e.code;
    }
    EXPECT_EQ(P().SerialNumberValue, 7);
    EXPECT_TRUE(P().GraphicReports);
    EXPECT_TRUE(GraphicalReports);
    EXPECT_FALSE(P().Option(10100));  // the first table ends at 10099
}

TEST_P(CompanyParameterLoaderTest, DatabaseSwitchesActOnBothConnections) {
    std::unique_ptr<QVDbase> company = OpenConnection();
    struct Case {
        const char* name;
        std::vector<std::pair<long, const char*>> rows;
        bool commonTransactions, companyTransactions, orderBy, prepared, ebcdic;
    };
    const Case cases[] = {
        {"defaults", {}, false, false, false, !company->IsOneStatement(), false},
        {"rows 1, 2, 6 on", {{1, "S"}, {2, "S"}, {6, "S"}}, true, true, true, !company->IsOneStatement(), false},
        {"any row 7", {{7, "S"}}, false, false, false, false, false},
        {"row 7 off", {{7, "N"}}, false, false, false, false, false},
        {"locking rows", {{3, "S"}, {4, "S"}, {5, "S"}}, false, false, false, !company->IsOneStatement(), false},
        {"collation rows off this DBMS", {{10, "S"}, {11, "S"}}, false, false, false, !company->IsOneStatement(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QueryText("DELETE FROM QVCONFIG WHERE CODICE < 100");
        for (const auto& [code, state] : c.rows) Row(code, state);
        Db()->EnableLocking(true);
        company->EnableCursorLocking(true);
        company->EnableTransactions(false);
        Db()->EnableTransactions(false);
        EXPECT_EQ(Load(*company), Outcome::Opened);
        EXPECT_EQ(Db()->TransactionsEnabled(), c.commonTransactions);
        EXPECT_EQ(company->TransactionsEnabled(), c.companyTransactions);
        EXPECT_EQ(company->OrderByEnabled(), c.orderBy);
        EXPECT_EQ(company->PreparedStatementsEnabled(), c.prepared);
        EXPECT_EQ(company->EbcdicOrder(), c.ebcdic);
        EXPECT_EQ(Db()->EbcdicOrder(), c.ebcdic);
        EXPECT_FALSE(Db()->LockingEnabled());
        EXPECT_FALSE(company->CursorLockingEnabled());
    }
    Db()->EnableTransactions(false);
}

TEST_P(CompanyParameterLoaderTest, LowValueAssetLimitFromLireOrFromCents) {
    struct Case {
        const char* name;
        long lire;   // 0: no row 10054
        long cents;  // 0: no row 10099
        double limit;
    };
    const Case cases[] = {{"both rows", 2000000, 100000, 1000.00},
                          {"lire only", 2000000, 0, 1032.91},
                          {"neither", 0, 0, 516.46}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QueryText("DELETE FROM QVCONFIG WHERE CODICE IN (10054, 10099)");
        if (c.cents) Row(10099, " ", "", c.cents);  // written first: the order of the rows does not matter
        if (c.lire) Row(10054, " ", "", c.lire);
        ASSERT_EQ(Load(), Outcome::Opened);
        EXPECT_DOUBLE_EQ(P().LowValueAssetLimit, c.limit);
    }
}

TEST_P(CompanyParameterLoaderTest, KeptValuesSurviveACompanyWithoutTheirRowsAndResetOnesDoNot) {
    Row(10150, "S");
    Row(10600, " ", "", 13);
    Row(10510, " ", "", 2);
    Row(10511, " ", "Colore");
    Row(11005, " ", "Memo");
    Row(90010, "S", "/srv/ufficio");
    Row(91050, "S");
    Row(91053, "S");
    Row(11007, " ", "Scadenza", 4);
    Row(11012, " ", "Origine", 9);
    ASSERT_EQ(Load(), Outcome::Opened);
    EXPECT_TRUE(P().UniqueIndexes);
    EXPECT_EQ(P().ArticleKeyLength, 13);
    EXPECT_EQ(P().PartnerArticleCodeLength, 13);
    EXPECT_EQ(P().ArticleKeyKind, "A");
    // Texts keep their fixed widths.
    EXPECT_EQ(P().SerialFieldName[0], "Colore              ");
    EXPECT_EQ(P().PartnerNotesCaption, "Memo                ");
    EXPECT_EQ(P().LotFieldName[1], "Scadenza            ");
    EXPECT_EQ(P().LotFieldValue, 9);  // the highest code of the range wins
    EXPECT_TRUE(ApplicationState::Current().OfficeSwitch(ApplicationState::OfficeProgram::WordPad));
    EXPECT_TRUE(ApplicationState::Current().OfficeSwitch(ApplicationState::OfficeProgram::Excel));
    EXPECT_FALSE(ApplicationState::Current().OfficeSwitch(ApplicationState::OfficeProgram::Word));

    // The next company has none of those rows.
    QueryText("DELETE FROM QVCONFIG WHERE CODICE <> 99999");
    ASSERT_EQ(Load(), Outcome::Opened);
    EXPECT_TRUE(P().UniqueIndexes);
    EXPECT_TRUE(UniqueIndexes);
    EXPECT_EQ(P().ArticleKeyLength, 13);
    EXPECT_EQ(P().OfficeFilesFolder, "/srv/ufficio");
    EXPECT_TRUE(P().LinkWrite);
    EXPECT_EQ(P().SerialFieldCount, 0);
    EXPECT_EQ(P().SerialFieldName[0], "");
    EXPECT_EQ(P().PartnerNotesCaption, "Note                ");
    EXPECT_EQ(P().LotFieldName[1], "");
    EXPECT_EQ(P().LotFieldValue, 0);
}

TEST_P(CompanyParameterLoaderTest, PathsEndAtTheirFirstBlankAndTakeBackslashesOnMySql) {
    Row(90010, " ", "/srv/office files/x");
    Row(91058, " ", "0 39");
    Row(90100, " ", "Milano   ");
    ASSERT_EQ(Load(), Outcome::Opened);
    EXPECT_EQ(P().OfficeFilesFolder, "/srv/office");
    EXPECT_EQ(P().PhonePrefix, "0");
    EXPECT_EQ(P().DocumentHeadingTown, "Milano");
    EXPECT_FALSE(MySqlCompanyDatabase);

    std::unique_ptr<QVDbase> company = OpenConnection();
    company->OverrideDbmsName("MySQL");
    Row(90010, " ", "/srv/office");
    ASSERT_EQ(Load(*company), Outcome::Opened);
    EXPECT_EQ(P().OfficeFilesFolder, "\\srv\\office");
    EXPECT_TRUE(MySqlCompanyDatabase);
}

TEST_P(CompanyParameterLoaderTest, OutlookIsTriedOnlyOutsideTheOpenOfficeFamily) {
    struct Case {
        const char* suite;
        bool starts;
        int tries;
        bool link;
    };
    const Case cases[] = {{"F", true, 0, false}, {"N", true, 1, true}, {"N", false, 1, false}, {"O", true, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.suite) + (c.starts ? " starts" : " fails"));
        Row(91061, c.suite);
        Row(91062, "S");
        int tries = 0;
        bool starts = c.starts;
        ASSERT_EQ(Load({.outlookStarts = [&] { ++tries; return starts; }}), Outcome::Opened);
        EXPECT_EQ(tries, c.tries);
        EXPECT_EQ(P().LinkOutlook, c.link);
        EXPECT_EQ(OpenOfficeSuiteSwitch != 0, std::string(c.suite) == "F");
    }
}

TEST_P(CompanyParameterLoaderTest, TransferVatCodeMustExistInTheVatTable) {
    QVObjTABIVA vat(Db());
    ASSERT_TRUE(vat.CreateTable(0));
    QueryText("INSERT INTO TABIVA (CODICE, DESCRIZION) VALUES ('22', 'Aliquota 22%')");
    const std::tuple<const char*, bool, std::string> cases[] = {{"22", true, "22"}, {"99", false, ""}};
    for (const auto& [code, on, kept] : cases) {
        Row(10210, "S", code);
        ASSERT_EQ(Load(), Outcome::Opened);
        EXPECT_EQ(P().OptionEx(10210), on) << code;
        EXPECT_EQ(P().TransferVatCode, kept) << code;
    }
}

TEST_P(CompanyParameterLoaderTest, EuroKitWarnsWhileItsRoundingIsNotSetUp) {
    Row(50000, "S");
    ASSERT_EQ(Load(), Outcome::Opened);
    EXPECT_EQ(warning_, (std::vector<unsigned short>{171, 172, 173}));
    QueryText("UPDATE CONTROPA SET SOTTOEURO='0501000001', CAUCOEURO='ARR', CAUAPEMAGA='APE'");
    ASSERT_EQ(Load(), Outcome::Opened);
    EXPECT_TRUE(warning_.empty());
    EXPECT_STREQ(QVCurrency::Application().EuroAccount(), "0501000001");
    EXPECT_STREQ(QVCurrency::Application().EuroCausal(), "ARR");
    EXPECT_EQ(P().StockOpeningCausal, "APE");
    EXPECT_TRUE(EuroPrint);
}

TEST_P(CompanyParameterLoaderTest, SkypeOptionNeedsAnInstalledProgramWhenDialling) {
    Row(91056, "S");
    Row(10233, "S");
    const std::pair<bool, bool> cases[] = {{true, true}, {false, false}};
    for (const auto& [installed, on] : cases) {
        bool answer = installed;
        ASSERT_EQ(Load({.skypeInstalled = [&] { return answer; }}), Outcome::Opened);
        EXPECT_EQ(P().OptionEx(10233), on);
        EXPECT_EQ(SkypeSwitch != 0, on);
    }
}

}  // namespace

TELVO_DB_TEST_SUITE(CompanyParameterLoaderTest);
