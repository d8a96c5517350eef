// The warehouses window, opened through its launcher on both databases: the blocks switched by the
// launcher's flags and the company's options, a warehouse created, found, changed and deleted, the
// grouping and default-location refusals, the locations and lots boxes that ask before they are
// switched off while movements use them, the deletion refused while the code is used or vetoed by
// the plug-in and taking only its own reorder rows, and the coordinates and links with a stand-in
// messaging client (an empty or over-long answer is no place found).
#include "CodeTableFixture.h"

#include "support/MessagingClientStandIn.h"
#include "codetables/QVWTableTABMAGAZ.h"
#include "coretables/QVObjDIRITTI.h"
#include "coretables/QVObjSCMINMAG.h"
#include "db/MessageCatalogue.h"
#include "db/RecordSettings.h"
#include "framework/CallServizio.h"
#include "framework/CustomisationPlugin.h"
#include "framework/QVButton.h"
#include "framework/QVButtonC20102.h"
#include "framework/QVCheckBox.h"
#include "framework/QVTextField.h"
#include "kit/Key.h"
#include "kit/TestInput.h"
#include "platform/DynamicLibrary.h"
#include "platform/ProcessLauncher.h"
#include "shell/QVButtonMappaGeo.h"
#include "support/PluginStandIn.h"
#include "tables/QVObjRAGGRMAG.h"
#include "warehouse/QVObjCAUSMAGA.h"
#include "warehouse/QVObjMOVIMAG.h"
#include "warehouse/QVObjTABMAGAZ.h"
#include "warehouse/QVObjTABUBICA.h"

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int WarehousesCommand = 1005;
constexpr int Save = 20009;
constexpr int Delete = 20008;
constexpr int Yes = 20003;
constexpr int No = 20004;
using W = QVWTableTABMAGAZ;

using namespace messaging_stand_in;

int vetoedDeletion = 0;
std::vector<int> deleteCalls;
bool DeleteHook(void*, int code) {
    deleteCalls.push_back(code);
    return code != vetoedDeletion;
}

class WarehouseWindow : public CodeTableTest {
protected:
    void SetUp() override {
        CodeTableTest::SetUp();
        if (HasFatalFailure()) return;
        savedManaged_ = LocationsManaged;
        LocationsManaged = true;
        SetOptions(true);
        ASSERT_TRUE(QVObjTABMAGAZ(Company(), true, true).CreateTable(0));
        ASSERT_TRUE(QVObjTABUBICA(Company(), true, false).CreateTable(0));
        ASSERT_TRUE(QVObjRAGGRMAG(Company()).CreateTable(0));
        ASSERT_TRUE(QVObjCAUSMAGA(Company(), true, true).CreateTable(0));
        ASSERT_TRUE(QVObjSCMINMAG(Company(), false, 30, false, 0).CreateTable(0));
        ASSERT_TRUE(QVObjMOVIMAG(Company(), "", "", 2, 2, 2, 2, "", 0, false, false).CreateTable(0));
        Exec("INSERT INTO RAGGRMAG (CODRAGGRMA, DESRAGGRMA, STATO) VALUES ('R1', 'Nord', 'S')");
        Exec("INSERT INTO RAGGRMAG (CODRAGGRMA, DESRAGGRMA, STATO) VALUES ('R9', 'Chiuso', 'N')");
        messaging_stand_in::Reset();
        links_ = WorkFolder() + "/links.txt";
        const std::string opener = WorkFolder() + "/opener.sh";
        std::ofstream(opener) << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" << links_ << "'\n";
        ASSERT_EQ(std::system(("chmod +x '" + opener + "'").c_str()), 0);
        ProcessLauncher::SetDesktopOpener(opener);
    }
    void TearDown() override {
        LocationsManaged = savedManaged_;
        ApplicationState::Current().SetRights(nullptr);
        rights_.reset();
        messaging_stand_in::Remove();
        ProcessLauncher::SetDesktopOpener("true");
        CodeTableTest::TearDown();
    }
    void SetOptions(bool on) {
        ConfigOptions& options = ApplicationState::Current().CompanyOptions();
        for (int option : {10002, 10000, 10048, 10008, 10085}) options.SetFlag(option, on);
    }
    void GrantWebServices() {
        rights_ = std::make_unique<QVObjDIRITTI>(Company());
        rights_->SetRight(266, true);
        rights_->SetRight(37, true);
        ApplicationState::Current().SetRights(rights_.get());
    }
    static void RegisterClient() { messaging_stand_in::Register(); }
    void Exec(const std::string& sql) {
        ASSERT_TRUE(Company()->ExecuteDirect(sql.c_str())) << sql;
        Company()->CommitTransaction();
    }
    W* OpenWindow() { return Open<W>(WarehousesCommand); }
    std::string Stored(const char* column, const char* code = "1") {
        const std::string text = Trimmed(
            QueryText(Company(), std::string("SELECT ") + column + " FROM TABMAGAZ WHERE CODMAGAZ='" + code + "'"));
        return text == "<null>" ? "" : text;
    }
    long Count(const std::string& table, const std::string& where = "1=1") {
        return static_cast<long>(QueryNumber(Company(), "SELECT COUNT(*) FROM " + table + " WHERE " + where));
    }
    std::string Links() {
        std::ifstream in(links_);
        std::stringstream all;
        all << in.rdbuf();
        return all.str();
    }
    static void Exit(W& window, QVTextField* field, const std::string& text, int id) {
        field->SetText(text);
        window.DoCommand(id, 0);
    }
    static std::string Text(int number) { return GetMessageText(static_cast<unsigned short>(number)); }
    // Warehouse "1" in Milan, saved.
    void SaveMilan(W& window) {
        EnterCode(window, "1");
        window.DescriptionField()->SetText("Centrale");
        window.AddressField()->SetText("Via Roma 1");
        window.TownField()->SetText("Milano");
        window.ProvinceField()->SetText("MI");
        window.DoCommand(Save, 0);
    }

    bool savedManaged_ = false;
    std::unique_ptr<QVObjDIRITTI> rights_;
    std::string links_;
};

TEST_P(WarehouseWindow, AWarehouseIsCreatedFoundChangedAndDeleted) {
    W* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(ApplicationState::Current().HelpContext(), 2003);
    EXPECT_EQ(window->GetHelpTopic(), 2510);
    EXPECT_EQ(window->GetTitle(), window->BaseTitle() + Text(10362));
    EXPECT_EQ(window->LocationsBox()->GetValue(), 1) << "a new warehouse is proposed with locations";
    EXPECT_TRUE(window->LocationField()->IsEnabled());
    EXPECT_EQ(window->LotsBox()->GetValue(), 0);
    EXPECT_EQ(window->FiscalBox()->GetValue(), 1);
    EXPECT_EQ(window->PlanningBox()->GetValue(), 0);
    EXPECT_EQ(window->MapButton(), nullptr) << "no web-services right";
    EXPECT_FALSE(window->LinkButton()->IsEnabled());

    EnterCode(*window, "1");
    window->DescriptionField()->SetText("Centrale");
    window->AddressField()->SetText("Via Roma 1");
    window->TownField()->SetText("Milano");
    window->ProvinceField()->SetText("MI");
    window->PostcodeField()->SetText("20100");
    Exit(*window, window->GroupingField(), "R1", W::GroupingId);
    EXPECT_EQ(Trimmed(window->GroupingDescription()->GetText()), "Nord");
    window->PlanningBox()->SetValue(1);
    window->LotsBox()->SetValue(1);
    window->DoCommand(Save, 0);
    EXPECT_EQ(Stored("DESCRMAGAZ"), "Centrale");
    EXPECT_EQ(Stored("INDIRMAGAZ"), "Via Roma 1");
    EXPECT_EQ(Stored("CAPMAGAZ"), "20100");
    EXPECT_EQ(Stored("CODRAGGRMA"), "R1");
    EXPECT_EQ(Stored("GF_MAGAZ"), "S");
    EXPECT_EQ(Stored("PIANIF_SN"), "S");
    EXPECT_EQ(Stored("UBICAZ_SN"), "S");
    EXPECT_EQ(Stored("CODUBICA"), "");
    EXPECT_EQ(Stored("LOTTI_SN"), "S");
    EXPECT_EQ(Stored("UTENTE"), "TESTER");
    EXPECT_EQ(Stored("LATITUDINE"), "");

    EnterCode(*window, "1");
    ASSERT_TRUE(window->IsModifyMode());
    EXPECT_EQ(window->GetTitle(), window->BaseTitle() + "1");
    EXPECT_EQ(Trimmed(window->TownField()->GetText()), "Milano");
    EXPECT_EQ(Trimmed(window->GroupingDescription()->GetText()), "Nord");
    EXPECT_EQ(window->LotsBox()->GetValue(), 1);
    EXPECT_EQ(window->PlanningBox()->GetValue(), 1);
    window->FiscalBox()->SetValue(0);
    window->DescriptionField()->SetText("Centrale nord");
    window->DoCommand(Save, 0);
    EXPECT_EQ(Stored("DESCRMAGAZ"), "Centrale nord");
    EXPECT_EQ(Stored("GF_MAGAZ"), "N");
    EXPECT_EQ(Count("TABMAGAZ"), 1);

    EnterCode(*window, "1");
    ModalScript::Answer({ModalAction::Button(Yes)});
    window->DoCommand(Delete, 0);
    EXPECT_EQ(Count("TABMAGAZ"), 0);

    // A blank code is refused.
    EnterCode(*window, "");
    window->DoCommand(Save, 0);
    EXPECT_TRUE(LastBoxShows(Text(10363)));
}

TEST_P(WarehouseWindow, BlocksFollowTheFlagsAndOptions) {
    struct Case {
        const char* name;
        bool on;
        bool rights;
    };
    const Case cases[] = {{"all off", false, false}, {"all on", true, false}, {"all on with rights", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetOptions(c.on);
        if (c.rights) GrantWebServices();
        W* window = OpenWindow();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->AddressField() != nullptr, c.on);
        EXPECT_EQ(window->GroupingField() != nullptr, c.on);
        EXPECT_EQ(window->PlanningBox() != nullptr, c.on);
        EXPECT_EQ(window->LocationsBox() != nullptr, c.on);
        EXPECT_EQ(window->LocationField() != nullptr, c.on);
        EXPECT_EQ(window->LotsBox() != nullptr, c.on);
        EXPECT_EQ(window->MapButton() != nullptr, c.on && c.rights);
        std::vector<int> extras;
        for (const auto& extra : window->GetExtraCommands()) extras.push_back(extra.command);
        EXPECT_EQ(extras, c.on && c.rights ? std::vector<int>{1004} : std::vector<int>{});
        window->Close();
    }
    // With every block off the save writes "N" for locations and lots and keeps the rest.
    Exec("INSERT INTO TABMAGAZ (CODMAGAZ, DESCRMAGAZ, INDIRMAGAZ, CODRAGGRMA, PIANIF_SN, UBICAZ_SN, LOTTI_SN, "
         "CODUBICA, STATO, GF_MAGAZ) VALUES ('2', 'Vecchio', 'Via Po 2', 'R1', 'S', 'S', 'S', 'U1', 'S', 'S')");
    SetOptions(false);
    W* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    EnterCode(*window, "2");
    ASSERT_TRUE(window->IsModifyMode());
    window->DescriptionField()->SetText("Nuovo nome");
    window->DoCommand(Save, 0);
    EXPECT_EQ(Stored("DESCRMAGAZ", "2"), "Nuovo nome");
    EXPECT_EQ(Stored("UBICAZ_SN", "2"), "N");
    EXPECT_EQ(Stored("LOTTI_SN", "2"), "N");
    EXPECT_EQ(Stored("INDIRMAGAZ", "2"), "Via Po 2");
    EXPECT_EQ(Stored("CODRAGGRMA", "2"), "R1");
    EXPECT_EQ(Stored("PIANIF_SN", "2"), "S");
    EXPECT_EQ(Stored("CODUBICA", "2"), "U1");
}

TEST_P(WarehouseWindow, GroupingAndDefaultLocationRefusals) {
    // Locations of warehouse 1, stored with their codes right-aligned as the window looks them up.
    Exec("INSERT INTO TABUBICA (CODUBICA, VAVEVOZED, DESCRIZION, STATO, ARTINI, ARTFIN, GRUPPINI, GRUPPFIN, "
         "BLOCCOSCAR, BLOCCOCARI) VALUES "
         "('        OK', '1', 'Libera', 'S', '', '', '', '', 'N', 'N'), "
         "('        AR', '1', 'Articoli', 'S', 'A1', '', '', '', 'N', 'N'), "
         "('        GR', '1', 'Gruppi', 'S', '', '', '', '001', 'N', 'N'), "
         "('        BS', '1', 'Scarichi', 'S', '', '', '', '', 'S', 'S'), "
         "('        BC', '1', 'Carichi', 'S', '', '', '', '', 'N', 'S')");
    W* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    EnterCode(*window, "1");
    window->DescriptionField()->SetText("Centrale");
    struct GroupCase {
        const char* code;
        int message;
    };
    for (const GroupCase& c : {GroupCase{"R9", 10360}, GroupCase{"ZZ", 10361}}) {
        SCOPED_TRACE(c.code);
        Exit(*window, window->GroupingField(), c.code, W::GroupingId);
        EXPECT_TRUE(LastBoxShows(Text(c.message)));
        EXPECT_EQ(window->GetCurrentField(), window->GroupingField());
        window->DoCommand(Save, 0);
        EXPECT_EQ(Count("TABMAGAZ"), 0) << "the save stops at the grouping";
        }
    window->GroupingField()->SetText("");
    struct LocationCase {
        const char* code;
        int message;  // 0: accepted
        const char* description;
    };
    const LocationCase cases[] = {{"AR", 10374, ""},        {"GR", 10376, ""},       {"BS", 10379, ""},
                                  {"BC", 10381, ""},        {"NONE", 0, " "},        {"OK", 0, "Libera"}};
    for (const LocationCase& c : cases) {
        SCOPED_TRACE(c.code);
        const size_t shown = ModalScript::Shown().size();
        window->LocationDescription()->SetText("");
        Exit(*window, window->LocationField(), c.code, W::LocationId);
        if (c.message != 0) {
            EXPECT_TRUE(LastBoxShows(Text(c.message)));
            EXPECT_EQ(window->GetCurrentField(), window->LocationField());
            window->DoCommand(Save, 0);
            EXPECT_EQ(Count("TABMAGAZ"), 0) << "the save stops at the location";
        } else {
            EXPECT_EQ(ModalScript::Shown().size(), shown);
            EXPECT_EQ(Trimmed(window->LocationDescription()->GetText()), Trimmed(c.description));
        }
    }
    window->DoCommand(Save, 0);
    EXPECT_EQ(Stored("CODUBICA"), "OK");
    EnterCode(*window, "1");
    EXPECT_TRUE(window->IsModifyMode());
    EXPECT_EQ(Trimmed(window->LocationField()->GetText()), "OK");
    EXPECT_EQ(window->LocationsBox()->GetValue(), 1);
    EXPECT_EQ(Trimmed(window->LocationDescription()->GetText()), "Libera");
}

TEST_P(WarehouseWindow, BoxesAskBeforeTheyAreSwitchedOffWhileMovementsUseThem) {
    Exec("INSERT INTO TABMAGAZ (CODMAGAZ, DESCRMAGAZ, UBICAZ_SN, LOTTI_SN, STATO) VALUES "
         "('1', 'Con movimenti', 'S', 'S', 'S'), ('2', 'Senza', 'S', 'S', 'S'), ('3', 'Solo apertura', 'S', 'S', 'S')");
    Exec("INSERT INTO MOVIMAG (NUMERO, TIPO, VAVEVOZED, UBICAZIONE, MOLOTTI_SN) VALUES "
         "('0000001', 'CA', '1', 'U1', 'S'), ('0000002', 'CA', '2', '          ', 'N'), "
         "('0000003', '..', '3', 'U1', 'S')");
    W* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    struct Case {
        const char* code;
        bool asks;
        int answer;
        short locationsAfter;
        short lotsAfter;
    };
    const Case cases[] = {{"1", true, No, 1, 1}, {"1", true, Yes, 0, 0}, {"2", false, 0, 0, 0}, {"3", false, 0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + (c.answer == Yes ? " yes" : " no"));
        window->DoCommand(20007, 0);
        EnterCode(*window, c.code);
        ASSERT_TRUE(window->IsModifyMode());
        const size_t shown = ModalScript::Shown().size();
        if (c.asks) {
            ModalScript::Answer({ModalAction::Button(c.answer)});
            ModalScript::Answer({ModalAction::Button(c.answer)});
        }
        window->LocationsBox()->SetValue(0);
        window->DoCommand(W::LocationsBoxId, 0);
        window->LotsBox()->SetValue(0);
        window->DoCommand(W::LotsBoxId, 0);
        EXPECT_EQ(ModalScript::Shown().size(), shown + (c.asks ? 2 : 0));
        EXPECT_EQ(window->LocationsBox()->GetValue(), c.locationsAfter);
        EXPECT_EQ(window->LotsBox()->GetValue(), c.lotsAfter);
        EXPECT_EQ(window->LocationField()->IsEnabled(), c.locationsAfter == 1);
        // Switching a box on never asks.
        window->LotsBox()->SetValue(1);
        window->DoCommand(W::LotsBoxId, 0);
        EXPECT_EQ(ModalScript::Shown().size(), shown + (c.asks ? 2 : 0));
        window->SetModified(0);
    }
}

TEST_P(WarehouseWindow, DeletionRefusedWhileUsedAndTakesOnlyItsReorderRows) {
    ASSERT_TRUE(LoadPluginStandIn(&plugin_stand_in::Accept, &DeleteHook));
    Exec("INSERT INTO TABMAGAZ (CODMAGAZ, DESCRMAGAZ, STATO) VALUES ('1', 'Uno', 'S'), ('10', 'Dieci', 'S'), "
         "('C', 'Causale', 'S'), ('M', 'Movimenti', 'S'), ('B', 'Entrambi', 'S'), ('O''K', 'Apice', 'S')");
    Exec("INSERT INTO CAUSMAGA (CODCAUMAG, CODZODARE) VALUES ('CA1', 'C'), ('CA2', 'B')");
    Exec("INSERT INTO MOVIMAG (NUMERO, TIPO, VAVEVOZED) VALUES ('0000001', 'CA', 'M'), ('0000002', 'CA', 'B')");
    Exec("INSERT INTO SCMINMAG (VAVEVOZED, ARTICOLO, STATO) VALUES ('1', 'A1', 'S'), ('1', 'A2', 'S'), ('10', 'A1', 'S')");
    W* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    struct Case {
        const char* code;
        int message;
    };
    for (const Case& c : {Case{"C", 10364}, Case{"M", 10367}, Case{"B", 10364}}) {
        SCOPED_TRACE(c.code);
        EnterCode(*window, c.code);
        ModalScript::Answer({ModalAction::Button(Yes)});
        window->DoCommand(Delete, 0);
        EXPECT_TRUE(LastBoxShows(Text(c.message)));
        EXPECT_EQ(Count("TABMAGAZ", std::string("CODMAGAZ='") + c.code + "'"), 1);
        EXPECT_TRUE(window->IsModifyMode());
    }
    // The plug-in's veto keeps the warehouse and its rows, the row still open.
    window->DoCommand(20007, 0);
    EnterCode(*window, "1");
    vetoedDeletion = 201;
    deleteCalls.clear();
    ModalScript::Answer({ModalAction::Button(Yes)});
    window->DoCommand(Delete, 0);
    EXPECT_EQ((deleteCalls), (std::vector<int>{71, 201}));
    EXPECT_EQ(Count("TABMAGAZ", "CODMAGAZ='1'"), 1);
    EXPECT_EQ(Count("SCMINMAG"), 3);
    EXPECT_TRUE(window->IsModifyMode());
    // Accepted: the warehouse and its reorder rows, not those of "10"; no hook after it.
    vetoedDeletion = 0;
    deleteCalls.clear();
    ModalScript::Answer({ModalAction::Button(Yes)});
    window->DoCommand(Delete, 0);
    EXPECT_EQ((deleteCalls), (std::vector<int>{71, 201}));
    EXPECT_EQ(Count("TABMAGAZ", "CODMAGAZ='1'"), 0);
    EXPECT_EQ(Count("SCMINMAG", "VAVEVOZED='1'"), 0);
    EXPECT_EQ(Count("SCMINMAG", "VAVEVOZED='10'"), 1);
    // A quote in the code is a value, not SQL.
    EnterCode(*window, "O'K");
    ModalScript::Answer({ModalAction::Button(Yes)});
    window->DoCommand(Delete, 0);
    EXPECT_EQ(Count("TABMAGAZ", "CODMAGAZ='O''K'"), 0);
    EXPECT_EQ(Count("TABMAGAZ"), 4);
    window->Close();
    UnloadPluginStandIn();
}

TEST_P(WarehouseWindow, CoordinatesAndLinksThroughTheMessagingClient) {
    GrantWebServices();
    RegisterClient();
    ApplicationState::Current().CompanyOptions().SetFlag(10222, true);
    W* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->MapButton(), nullptr);
    EXPECT_TRUE(window->LinkButton()->IsEnabled());
    EnterCode(*window, "1");
    window->DescriptionField()->SetText("Centrale");
    // Without address the map asks for it.
    window->DoCommand(QVButtonMappaGeo::Command, 0);
    EXPECT_TRUE(LastBoxShows(Text(10390)));
    EXPECT_TRUE(serviceCalls.empty());
    window->AddressField()->SetText("Via Roma 1");
    window->TownField()->SetText("Milano");
    window->ProvinceField()->SetText("MI");
    window->DoCommand(QVButtonMappaGeo::Command, 0);
    ASSERT_EQ(serviceCalls.size(), 1u);
    EXPECT_EQ(serviceCalls[0], "GEO|Centrale|Milano;MI|Via Roma 1|ITALIA;ITA");
    EXPECT_EQ(window->Latitude(), "45.4642");
    EXPECT_EQ(window->MapButton()->GetIndicator(), 1);
    EXPECT_NE(Links().find("Via%20Roma%201%3BMilano%3BITALIA"), std::string::npos) << Links();
    window->DoCommand(Save, 0);
    EXPECT_EQ(Stored("LATITUDINE"), "45.4642");
    EXPECT_EQ(Stored("LONGITUDIN"), "9.1900");

    // Failed answers: an error, an empty coordinate, one too long for the column. The question to
    // point the place out follows; "MAP" failing the same way writes nothing.
    struct Case {
        const char* name;
        int result;
        const char* latitude;
        const char* longitude;
    };
    const Case cases[] = {{"error", 3, "1", "2"}, {"empty latitude", 0, "", "9.1"},
                          {"over-long", 0, "45.46420000000000000001", "9.1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window->DoCommand(20007, 0);
        EnterCode(*window, "2");
        window->DescriptionField()->SetText("Secondo");
        window->AddressField()->SetText("Via Po 2");
        window->TownField()->SetText("Torino");
        answerResult = c.result;
        answerLatitude = c.latitude;
        answerLongitude = c.longitude;
        serviceCalls.clear();
        ModalScript::Answer({ModalAction::Button(Yes)});
        window->DoCommand(QVButtonMappaGeo::Command, 0);
        EXPECT_TRUE(LastBoxShows(Text(10387)));
        ASSERT_EQ(serviceCalls.size(), 2u);
        EXPECT_EQ(serviceCalls[1].substr(0, 4), "MAP|");
        EXPECT_EQ(window->MapButton()->GetIndicator(), 0);
        EXPECT_EQ(window->Latitude(), "");
        // The save asks once more, and writes no coordinate.
        ModalScript::Answer({ModalAction::Button(Yes)});
        window->DoCommand(Save, 0);
        EXPECT_TRUE(LastBoxShows(Text(49779)));
        EXPECT_EQ(Stored("LATITUDINE", "2"), "");
        EXPECT_EQ(Stored("LONGITUDIN", "2"), "");
        Exec("DELETE FROM TABMAGAZ WHERE CODMAGAZ='2'");
    }

    // The address link: its four values encoded, and nothing while the second page is shown.
    answerResult = 0;
    EnterCode(*window, "1");
    window->TownField()->SetText("Reggio nell'Emilia");
    window->DoCommand(QVButtonC20102::Command, 0);
    EXPECT_NE(Links().find("city=Reggio%20nell%27Emilia&county=MI&street=Via%20Roma%201"), std::string::npos)
        << Links();
    const std::string before = Links();
    TestInput::PressKey(*window, Key::NextPage);
    ASSERT_EQ(window->GetCurrentPage(), 2);
    window->DoCommand(QVButtonC20102::Command, 0);
    EXPECT_EQ(Links(), before);
    TestInput::PressKey(*window, Key::PreviousPage);
    window->SetModified(0);

    // Option 10222 off: the map opens the link at once, without a service, the indicator off.
    ApplicationState::Current().CompanyOptions().SetFlag(10222, false);
    serviceCalls.clear();
    window->DoCommand(20007, 0);
    EnterCode(*window, "1");
    EXPECT_EQ(window->MapButton()->GetIndicator(), 0);
    window->DoCommand(QVButtonMappaGeo::Command, 0);
    EXPECT_TRUE(serviceCalls.empty());
    window->SetModified(0);
}

}  // namespace

TELVO_DB_TEST_SUITE(WarehouseWindow);
