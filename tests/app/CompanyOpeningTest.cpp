// The company opening: the financial years with the one in use, the rights with and without sign-in
// and what missing rights switch off, the user menus of the company.
#include "app/CompanyOpening.h"

#include "app/MainMenuBar.h"
#include "kit/CMenuBar.h"

#include "admin/QVCurrency.h"
#include "admin/QVObjQVCONFIG.h"
#include "appstate/ApplicationState.h"
#include "appstate/CompanyParameters.h"
#include "coretables/QVObjDIRITTI.h"
#include "coretables/QVObjESC.h"
#include "db/CompanyModeSettings.h"
#include "db/TableParameters.h"
#include "documents/QVObjCONTROPA.h"
#include "partners/QVObjCLIFOList.h"
#include "print/PrintContext.h"
#include "support/DbTest.h"
#include "tables/TableOptions.h"
#include "warehouse/QVObjMOVIMAG.h"
#include "warehouse/QVObjUMENU.h"
#include "warehouse/StockStatusSettings.h"
#include "warehouse/StockTotalRecord.h"

#include <string>
#include <vector>

namespace {

using Outcome = CompanyOpening::Outcome;

class CompanyOpeningTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        CompanyParameters::Current().ResetAll();
        ApplicationState::Current().SetCommonConnection(Db());
        QVObjQVCONFIG config(Db());
        ASSERT_TRUE(config.CreateTable(0));
        QVObjCONTROPA posting(Db());
        ASSERT_TRUE(posting.CreateTable(0));
        QVObjESC years(Db());
        ASSERT_TRUE(years.CreateTable(0));
        QVObjDIRITTI rights(Db());
        ASSERT_TRUE(rights.CreateTable(0));
        QVObjUMENU menus(Db());
        ASSERT_TRUE(menus.CreateTable(0));
    }
    void TearDown() override {
        CompanyParameters::Current().ResetAll();
        CompanyParameters::Current().Publish();
        QVCurrency::Application().SetEuroMode(false);
        PrintState() = PrintContext();
        ApplicationState::Current().Reset();
        ZeroReverseChargeRates = CarrierSearchByName = DocumentFolders = false;
        DocumentFolderCode[0] = '\0';
        DualCurrencyMode = EuroYear = OpenItemOffset = false;
        QVObjCLIFOList::DistanceSwitch = false;
        QVObjCLIFOList::CompanyCode.clear();
        InclusiveCalendarDays = CommissionMaturation = CostCentreSection = OrdinaryDepreciationOnly = false;
        CurrencyAmountDecimals = 2;
        AmountDecimals = 0;
        ResetWarehouseSettings();
        DbTest::TearDown();
    }
    static void ResetWarehouseSettings() {
        StockTotalRecord::SelfCommit = false;
        QVObjMOVIMAG::OpeningCausal[0] = '\0';
        QVObjMOVIMAG::EuroAmounts = QVObjMOVIMAG::LocationsNeedQuantities = false;
        QVObjMOVIMAG::LocationsPerWarehouse = true;
        QVObjMOVIMAG::StampCost = QVObjMOVIMAG::KeepSupplierPrices = QVObjMOVIMAG::KeepCustomerPrices = false;
        SizeQuantitiesWithDecimals = GoodsGroupsInUse = false;
    }
    void Year(const std::string& code, const char* euro = "N") {
        QueryText("INSERT INTO ESC (CODICE, EURO_SN) VALUES ('" + code + "', '" + euro + "')");
    }
    void Option(long code, const char* state, const char* data = nullptr) {
        QueryText(std::string("DELETE FROM QVCONFIG WHERE CODICE=") + std::to_string(code));
        QueryText("INSERT INTO QVCONFIG (CODICE, DESCRIZION, STATO, DATA, NDATA) VALUES (" + std::to_string(code) +
                  ", 'x', '" + state + "', " + (data ? "'" + std::string(data) + "'" : std::string("NULL")) + ", 0)");
    }
    void MenuRow(const std::string& code, const std::string& title, const std::string& key, double number) {
        QueryText("INSERT INTO UMENU (CODICE, TITOLO, ACCELERAT, NUMERO) VALUES ('" + code + "', " +
                  (title.empty() ? "NULL" : "'" + title + "'") + ", '" + key + "', " + std::to_string(number) + ")");
    }
    // The titles, with a star on the checked entry, and the tags and keys of the year entries.
    static std::string Shown(const CompanyOpening& opening) {
        std::string text;
        for (const CompanyOpening::YearEntry& e : opening.Years())
            text += e.title + (e.checked ? "*" : "") + "/" + std::to_string(e.tag) + "/" + e.key + " ";
        return text;
    }
};

TEST_P(CompanyOpeningTest, YearEntriesFollowTheYearsWithTheOneInUseChecked) {
    struct Case {
        const char* name;
        int current;
        bool euroKit;
        const char* shown;
        int inUse;
        bool euroYear;
    };
    const Case cases[] = {
        {"current year listed", 2023, false, "2023*/20001/3 2024/20002/4 ", 2023, false},
        {"current year missing", 2019, false, "2023/20001/3 2024*/20002/4 ", 2024, false},
        {"no year chosen yet", 0, false, "2023/20001/3 2024*/20002/4 ", 2024, false},
        {"euro kit", 2023, true, "2023 [Lit.]*/20001/3 2024 [Euro]/20002/4 ", 2023, false},
        {"euro kit, last year taken", 2019, true, "2023 [Lit.]/20001/3 2024 [Euro]*/20002/4 ", 2024, true},
    };
    Year("2023", "N");
    Year("2024", "S");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QueryText(std::string("DELETE FROM QVCONFIG WHERE CODICE=50000"));
        if (c.euroKit)
            QueryText("INSERT INTO QVCONFIG (CODICE, DESCRIZION, STATO, NDATA) VALUES (50000, 'x', 'S', 0)");
        ApplicationState::Current().SetYear(c.current);
        CompanyOpening opening({});
        ASSERT_EQ(opening.Open(*Db(), *Db()), Outcome::Opened);
        EXPECT_EQ(Shown(opening), c.shown);
        EXPECT_EQ(ApplicationState::Current().Year(), c.inUse);
        EXPECT_EQ(ApplicationState::Current().Binding().euroYear, c.euroYear);
        EXPECT_TRUE(CompanyParameters::Current().CompanyOpen);
        EXPECT_EQ(PrintState().year, std::to_string(c.inUse));
    }
}

TEST_P(CompanyOpeningTest, ACompanyWithoutYearsIsNotOpened) {
    CompanyOpening opening({});
    EXPECT_EQ(opening.Open(*Db(), *Db()), Outcome::NoYears);
    EXPECT_EQ(opening.Messages(), (std::vector<unsigned short>{109, 110}));
    EXPECT_FALSE(CompanyParameters::Current().CompanyOpen);
    EXPECT_FALSE(ApplicationState::Current().HasRight(0));
}

TEST_P(CompanyOpeningTest, ARefusedReleaseStopsBeforeRightsAndYears) {
    Year("2024");
    QueryText("UPDATE QVCONFIG SET NDATA=1650 WHERE CODICE=99999");
    CompanyOpening opening({});
    EXPECT_EQ(opening.Open(*Db(), *Db()), Outcome::Refused);
    EXPECT_EQ(opening.Messages(), (std::vector<unsigned short>{108, 101, 102}));
    EXPECT_TRUE(opening.Years().empty());
    EXPECT_FALSE(ApplicationState::Current().HasRight(0));
}

TEST_P(CompanyOpeningTest, WithoutSignInEveryNamedRightIsGranted) {
    Year("2024");
    for (long code : {91050L, 91052L, 91053L})
        QueryText("UPDATE QVCONFIG SET STATO='S' WHERE CODICE=" + std::to_string(code));
    CompanyOpening opening({});
    ASSERT_EQ(opening.Open(*Db(), *Db()), Outcome::Opened);
    ApplicationState& state = ApplicationState::Current();
    for (int right : {0, 183, 266, 563}) EXPECT_TRUE(state.HasRight(right)) << right;
    EXPECT_FALSE(state.HasRight(564));
    EXPECT_TRUE(state.OfficeSwitch(ApplicationState::OfficeProgram::WordPad));
    EXPECT_TRUE(state.OfficeSwitch(ApplicationState::OfficeProgram::Excel));
    EXPECT_TRUE(state.Binding().mail);
    EXPECT_TRUE(PrintState().mailAllowed);
}

TEST_P(CompanyOpeningTest, ASignedInUsersMissingRightsSwitchTheirLinksOff) {
    Year("2024");
    for (long code : {91050L, 91051L, 91052L, 91053L, 91055L, 10022L, 10023L})
        QueryText("UPDATE QVCONFIG SET STATO='S' WHERE CODICE=" + std::to_string(code));
    QVObjDIRITTI row(Db());
    row.ClearRecord();
    std::snprintf(row.UTENTE, sizeof row.UTENTE, "ROSSI");
    std::snprintf(row.CODAGENTE, sizeof row.CODAGENTE, "AG1");
    for (int right : {0, 183, 185, 418}) row.SetRight(right, true);
    ASSERT_TRUE(row.Append(false));
    ApplicationState& state = ApplicationState::Current();
    state.ApplicationOptions().SetFlag(15001, true);
    state.SetUserCode("ROSSI");
    CompanyOpening opening({});
    ASSERT_EQ(opening.Open(*Db(), *Db()), Outcome::Opened);
    using P = ApplicationState::OfficeProgram;
    const std::pair<P, bool> cases[] = {{P::WordPad, true}, {P::Excel, true}, {P::Word, false},
                                        {P::Paint, false},  {P::Scanner, false}};
    for (const auto& [program, on] : cases) EXPECT_EQ(state.OfficeSwitch(program), on) << static_cast<int>(program);
    EXPECT_EQ(state.Binding().agentCode, "AG1");
    EXPECT_TRUE(state.Binding().areaManager);
    EXPECT_FALSE(state.Binding().homePage);
    EXPECT_FALSE(state.Binding().mail);
    EXPECT_FALSE(PrintState().mailAllowed);
    EXPECT_FALSE(state.HasRight(1));
}

TEST_P(CompanyOpeningTest, UserMenusGroupRowsByTheFirstCharacterOfTheirCode) {
    Year("2024");
    MenuRow("A00001", "Personali", "P", 0);
    MenuRow("A00002", "", " ", 0);
    MenuRow("A00003", "Stampa etichette", "E", 6300);
    MenuRow("A00004", "Fuori campo", "F", 40000);
    MenuRow("B00001", "Vuoto", "V", 0);
    MenuRow("C00001", "Altri", "A", 0);
    MenuRow("C00002", "Export", "X", 6201);
    CompanyOpening opening({});
    ASSERT_EQ(opening.Open(*Db(), *Db()), Outcome::Opened);
    ASSERT_EQ(opening.UserMenus().size(), 2u);
    EXPECT_EQ(opening.UserMenuCount(), 3);
    const CompanyOpening::UserMenu& first = opening.UserMenus()[0];
    EXPECT_EQ(first.tag, 20610);
    EXPECT_EQ(first.title, "Personali");
    EXPECT_EQ(first.key, 'P');
    ASSERT_EQ(first.entries.size(), 3u);
    EXPECT_TRUE(first.entries[0].separator);
    EXPECT_EQ(first.entries[1].command, 6300);
    EXPECT_EQ(first.entries[1].title, "Stampa etichette");
    EXPECT_EQ(first.entries[2].command, 40000);  // kept whole, not cut to another command
    EXPECT_EQ(opening.UserMenus()[1].tag, 20612);
    EXPECT_EQ(opening.UserMenus()[1].entries[0].command, 6201);
    ASSERT_EQ(opening.UserMenuWarnings().size(), 1u);
    EXPECT_EQ(opening.UserMenuWarnings()[0], "User Menu': numero 40000.000000 non valido");
}

TEST_P(CompanyOpeningTest, TheMenuBarReadsFileYearsCustomisationUserMenusHelp) {
    Year("2024");
    MenuRow("A00001", "Personali", "P", 0);
    MenuRow("A00002", "Etichette", "E", 6300);
    CompanyOpening opening({});
    int asked = 0;
    opening.SetMenuItemSource([&](int* id, char* text) {
        if (++asked > 2) return false;
        *id = 7100 + asked;
        std::snprintf(text, 128, "Voce %d", asked);
        return true;
    });
    ASSERT_EQ(opening.Open(*Db(), *Db()), Outcome::Opened);
    ASSERT_EQ(opening.CustomEntries().size(), 2u);
    EXPECT_EQ(opening.CustomEntries()[1].command, 7102);
    EXPECT_EQ(opening.CustomEntries()[1].key, 'V');
    CMenuBar bar = MainMenuBar::Initial(false);
    MainMenuBar::AddCompany(bar, opening);
    std::vector<long> tags;
    for (const CSubmenu& menu : bar.Menus()) tags.push_back(menu.Tag());
    EXPECT_EQ(tags, (std::vector<long>{10000, 20000, 20600, 20610, 10001}));
    EXPECT_FALSE(bar.FindItem(1001)->IsEnabled());
    EXPECT_TRUE(bar.FindItem(1002)->IsEnabled());
    EXPECT_EQ(bar.FindItem(6300)->Title(), "Etichette");
    MainMenuBar::RemoveCompany(bar, opening.UserMenuCount());
    tags.clear();
    for (const CSubmenu& menu : bar.Menus()) tags.push_back(menu.Tag());
    EXPECT_EQ(tags, (std::vector<long>{10000, 10001}));
    EXPECT_TRUE(bar.FindItem(1001)->IsEnabled());

    // A plug-in that never says "no more" gives a bounded menu.
    opening.SetMenuItemSource([](int* id, char* text) {
        *id = 7000;
        std::snprintf(text, 128, "Sempre");
        return true;
    });
    ASSERT_EQ(opening.Open(*Db(), *Db()), Outcome::Opened);
    EXPECT_EQ(opening.CustomEntries().size(), static_cast<size_t>(CompanyOpening::MaxCustomEntries));
}

TEST_P(CompanyOpeningTest, TheOpeningHandsTheCompanyOptionsToTheSettingsOfRecordsAndWindows) {
    struct Case {
        const char* name;
        std::vector<std::pair<long, const char*>> rows;  // option rows changed from the created ones
        const char* folderData;                          // DATA of the document-folder row
        bool ibHeader, commissions;
        int goodsGroupDepth;
        bool zeroReverseCharge, carrierByName, folders;
        const char* folderCode;
        bool dualCurrency, openItemOffset, distance;
    };
    const Case cases[] = {
        {"as created", {}, nullptr, true, false, 0, false, false, false, "", false, true, true},
        {"every switch turned",
         {{10074, "N"}, {10187, "S"}, {10006, "S"}, {10007, "S"}, {10266, "S"}, {10203, "S"}, {10156, "S"},
          {50000, "S"}, {50002, "N"}, {10235, "N"}},
         "FATTURE   XYZ", false, true, 2, true, true, true, "FATTURE", true, false, false},
        {"families without groups, folders off", {{10005, "N"}, {10006, "S"}, {10156, "N"}}, "FATTURE", true, false,
         0, false, false, false, "", false, true, true},
        {"no goods groups", {{10005, "N"}}, nullptr, true, false, 3, false, false, false, "", false, true, true},
    };
    Year("2024", "S");
    ApplicationState::Current().SetCompanyCode("00042");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QueryText("DROP TABLE QVCONFIG");
        QVObjQVCONFIG config(Db());
        ASSERT_TRUE(config.CreateTable(0));  // the created rows again
        for (const auto& [code, state] : c.rows) Option(code, state, code == 10156 ? c.folderData : nullptr);
        CompanyOpening opening({});
        ASSERT_EQ(opening.Open(*Db(), *Db()), Outcome::Opened);
        const ApplicationState& state = ApplicationState::Current();
        EXPECT_EQ(state.NewBankIbHeader(), c.ibHeader);
        EXPECT_EQ(state.CommissionSettlement(), c.commissions);
        EXPECT_EQ(state.GoodsGroupDepth(), c.goodsGroupDepth);
        EXPECT_EQ(ZeroReverseChargeRates, c.zeroReverseCharge);
        EXPECT_EQ(CarrierSearchByName, c.carrierByName);
        EXPECT_EQ(DocumentFolders, c.folders);
        EXPECT_STREQ(DocumentFolderCode, c.folderCode);
        EXPECT_EQ(DualCurrencyMode, c.dualCurrency);
        EXPECT_EQ(EuroYear, c.dualCurrency);  // the one year is kept in euro
        EXPECT_EQ(OpenItemOffset, c.openItemOffset);
        EXPECT_EQ(QVObjCLIFOList::DistanceSwitch, c.distance);
        EXPECT_EQ(QVObjCLIFOList::CompanyCode, "00042");
    }
}

TEST_P(CompanyOpeningTest, TheOpeningHandsTheCodeTablesTheirSwitchesAndDecimals) {
    Year("2024");
    CompanyOpening opening({});
    ASSERT_EQ(opening.Open(*Db(), *Db()), Outcome::Opened);  // the rows as created
    EXPECT_FALSE(InclusiveCalendarDays);
    EXPECT_FALSE(CommissionMaturation);
    EXPECT_TRUE(CostCentreSection);
    EXPECT_FALSE(OrdinaryDepreciationOnly);
    EXPECT_EQ(CurrencyAmountDecimals, 2);
    EXPECT_EQ(AmountDecimals, 0);

    for (const auto& [code, state] : {std::pair<long, const char*>{10251, "S"}, {10187, "S"}, {10029, "N"}, {10148, "S"}})
        Option(code, state);
    QueryText("UPDATE QVCONFIG SET NDATA=3 WHERE CODICE=10602");
    QueryText("UPDATE QVCONFIG SET NDATA=2 WHERE CODICE=10607");
    ASSERT_EQ(opening.Open(*Db(), *Db()), Outcome::Opened);
    EXPECT_TRUE(InclusiveCalendarDays);
    EXPECT_TRUE(CommissionMaturation);
    EXPECT_FALSE(CostCentreSection);
    EXPECT_TRUE(OrdinaryDepreciationOnly);
    EXPECT_EQ(CurrencyAmountDecimals, 3);
    EXPECT_EQ(AmountDecimals, 2);
}

TEST_P(CompanyOpeningTest, TheOpeningHandsTheWarehouseSwitchesToTheStockRecordsAndPrints) {
    struct Case {
        const char* name;
        const char* state;    // STATO of every warehouse option row
        const char* causal;   // CAUAPEMAGA of the posting parameters
        const char* opening;  // the opening causal the movements leave out
    };
    const Case cases[] = {
        {"every switch on", "S", "APE", "APE"},
        {"every switch off, short causal kept at its width", "N", "AP", "AP "},
    };
    const long codes[] = {10094, 50000, 10232, 10001, 10112, 10107, 10149, 10084, 10005};
    Year("2024");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetWarehouseSettings();
        QVObjMOVIMAG::LocationsPerWarehouse = std::string(c.state) != "S";  // must change either way
        for (long code : codes) Option(code, c.state);
        QueryText("DELETE FROM CONTROPA");
        QueryText(std::string("INSERT INTO CONTROPA (CAUAPEMAGA) VALUES ('") + c.causal + "')");
        CompanyOpening opening({});
        ASSERT_EQ(opening.Open(*Db(), *Db()), Outcome::Opened);
        const bool on = std::string(c.state) == "S";
        EXPECT_EQ(StockTotalRecord::SelfCommit, on);
        EXPECT_EQ(QVObjMOVIMAG::EuroAmounts, on);
        EXPECT_EQ(QVObjMOVIMAG::LocationsNeedQuantities, on);
        EXPECT_EQ(QVObjMOVIMAG::LocationsPerWarehouse, on);
        EXPECT_EQ(QVObjMOVIMAG::StampCost, on);
        EXPECT_EQ(QVObjMOVIMAG::KeepSupplierPrices, on);
        EXPECT_EQ(QVObjMOVIMAG::KeepCustomerPrices, on);
        EXPECT_EQ(SizeQuantitiesWithDecimals, on);
        EXPECT_EQ(GoodsGroupsInUse, on);
        EXPECT_STREQ(QVObjMOVIMAG::OpeningCausal, c.opening);
    }
}

TEST_P(CompanyOpeningTest, ChoosingAYearUnderTheEuroKitSetsTheRecordsEuroYear) {
    Year("2023", "N");
    Year("2024", "S");
    Option(50000, "S");
    ApplicationState::Current().SetYear(2024);
    CompanyOpening opening({});
    ASSERT_EQ(opening.Open(*Db(), *Db()), Outcome::Opened);
    EXPECT_TRUE(EuroYear);
    ASSERT_TRUE(opening.ChooseYear(20001));
    EXPECT_FALSE(EuroYear);
    ASSERT_TRUE(opening.ChooseYear(20002));
    EXPECT_TRUE(EuroYear);
}

TEST_P(CompanyOpeningTest, ChoosingAYearChecksOnlyItsEntry) {
    Year("2023");
    Year("2024");
    ApplicationState::Current().SetYear(2024);
    CompanyOpening opening({});
    ASSERT_EQ(opening.Open(*Db(), *Db()), Outcome::Opened);
    EXPECT_FALSE(opening.ChooseYear(20003));
    ASSERT_TRUE(opening.ChooseYear(20001));
    EXPECT_EQ(Shown(opening), "2023*/20001/3 2024/20002/4 ");
    EXPECT_EQ(ApplicationState::Current().Year(), 2023);

    // A signed-in user without the right keeps the year.
    QVObjDIRITTI row(Db());
    row.ClearRecord();
    std::snprintf(row.UTENTE, sizeof row.UTENTE, "ROSSI");
    row.SetRight(0, true);
    ASSERT_TRUE(row.Append(false));
    ApplicationState::Current().ApplicationOptions().SetFlag(15001, true);
    ApplicationState::Current().SetUserCode("ROSSI");
    ASSERT_EQ(opening.Open(*Db(), *Db()), Outcome::Opened);
    EXPECT_FALSE(opening.ChooseYear(20002));
    EXPECT_EQ(ApplicationState::Current().Year(), 2023);
}

}  // namespace

TELVO_DB_TEST_SUITE(CompanyOpeningTest);
