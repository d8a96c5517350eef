// The shipping addresses window, opened through its launcher on both databases: the owner accepted
// from the customers and suppliers whatever its kind but a prospect, an address created, found,
// changed and deleted, the municipality's values, the e-invoicing rules of a B2B owner and the
// columns kept without them, and the outside actions with a stand-in messaging client: the
// coordinates of "GEO" and "MAP", an empty answer taken as no place, the coordinates dialog, and
// links whose values are percent-encoded.
#include "CodeTableFixture.h"

#include "support/MessagingClientStandIn.h"
#include "codetables/QVWTableINDSPED.h"
#include "db/MessageCatalogue.h"
#include "framework/CallServizio.h"
#include "framework/QVButton.h"
#include "framework/QVCheckBox.h"
#include "framework/QVNumberField.h"
#include "framework/QVRadioButton.h"
#include "framework/QVTextField.h"
#include "kit/Bell.h"
#include "platform/DynamicLibrary.h"
#include "platform/ProcessLauncher.h"
#include "shell/QVButtonMappaGeo.h"
#include "tables/QVObjCOMUNI.h"
#include "tables/QVObjINDSPED.h"
#include "tables/QVObjSTATIEST.h"
#include "vat/QVObjCFVEN.h"
#include "vat/QVObjCLIFO.h"

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int AddressesCommand = 5030;
constexpr int Save = 20009;
constexpr int Delete = 20008;
constexpr int Yes = 20003;
constexpr int No = 20004;
using W = QVWTableINDSPED;

using namespace messaging_stand_in;

class ShippingAddressWindow : public CodeTableTest {
protected:
    void SetUp() override {
        CodeTableTest::SetUp();
        if (HasFatalFailure()) return;
        ConfigOptions& options = ApplicationState::Current().CompanyOptions();
        options.SetFlag(10800, true);
        options.SetNumber(10801, 6);
        ASSERT_TRUE(QVObjINDSPED(Company(), Common(), true, 6).CreateTable(0));
        ASSERT_TRUE(QVObjCLIFO(Company(), "C", true, 6, false).CreateTable(0));
        ASSERT_TRUE(QVObjCFVEN(Company()).CreateTable(0));
        CreateTable<QVObjSTATIEST>(Common());
        CreateTable<QVObjCOMUNI>(Common());
        for (const char* row : {"('C', '         1', 'Rossi Spa')", "('F', '         2', 'Bianchi Srl')",
                                "('P', '         3', 'Forse Srl')"})
            Exec(Company(), std::string("INSERT INTO CLIFO (TIPO, CODICE, RAGIONESOC) VALUES ") + row);
        Exec(Common(), "INSERT INTO COMUNI (STATO, COM, DENCOM, PROVCOM, CAPCOM, ATTIVO) "
                       "VALUES ('  0', 'F205', 'MILANO', 'MI', '20100', 'S')");
        Exec(Common(), "INSERT INTO STATIEST (CODICE, DENOMINAZI, STATO, CODISO) VALUES ('  4', 'FRANCIA', 'S', 'FRA')");
        messaging_stand_in::Reset();
        links_ = WorkFolder() + "/links.txt";
        const std::string opener = WorkFolder() + "/opener.sh";
        std::ofstream(opener) << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" << links_ << "'\n";
        ASSERT_EQ(std::system(("chmod +x '" + opener + "'").c_str()), 0);
        ProcessLauncher::SetDesktopOpener(opener);
    }
    void TearDown() override {
        messaging_stand_in::Remove();
        ProcessLauncher::SetDesktopOpener("true");
        CodeTableTest::TearDown();
    }
    static void Exec(QVDbase* db, const std::string& sql) {
        ASSERT_TRUE(db->ExecuteDirect(sql.c_str())) << sql;
        db->CommitTransaction();
    }
    static void RegisterClient() { messaging_stand_in::Register(); }
    W* OpenWindow() {
        auto* window = Open<W>(AddressesCommand);
        EXPECT_NE(window, nullptr);
        return window;
    }
    // A column of address number of customer or supplier, NULL read as empty.
    std::string Stored(const char* column, const char* number = "  1") {
        const std::string value =
            QueryText(Company(), std::string("SELECT ") + column + " FROM INDSPED WHERE CODIND='" + number + "'");
        return value == "<null>" ? "" : value;
    }
    std::string Links() {
        std::ifstream in(links_);
        std::stringstream all;
        all << in.rdbuf();
        return all.str();
    }
    static std::string Text(int number) { return GetMessageText(static_cast<unsigned short>(number)); }
    static void EnterAddress(W& window, double number) {
        window.AddressField()->SetNumber(number);
        window.DoCommand(W::AddressId, 0);
    }
    // A new address 1 of customer 1 in Milan, ready to be saved.
    static void NewMilanAddress(W& window) {
        EnterCode(window, "1");
        EnterAddress(window, 1);
        window.NameField()->SetText("Magazzino");
        window.StreetField()->SetText("Via Roma 1");
        window.MunicipalityField()->SetText("F205");
        window.DoCommand(W::MunicipalityId, 0);
    }
    std::string links_;
};

TEST_P(ShippingAddressWindow, AnAddressIsCreatedFoundChangedAndDeleted) {
    W* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(ApplicationState::Current().HelpContext(), 2109);
    EXPECT_EQ(window->GetHelpTopic(), 2660);
    EXPECT_EQ(window->TelefonaButton(), nullptr) << "no telephony switch";
    EXPECT_FALSE(window->HasEInvoicing());
    EXPECT_FALSE(window->StreetField()->IsEnabled());
    NewMilanAddress(*window);
    EXPECT_EQ(Trimmed(window->DescriptionField()->GetText()), "Rossi Spa");
    EXPECT_TRUE(window->StreetField()->IsEnabled());
    EXPECT_FALSE(window->IsModifyMode());
    EXPECT_EQ(Trimmed(window->MunicipalityName()->GetText()), "MILANO");
    EXPECT_EQ(Trimmed(window->PostcodeField()->GetText()), "20100");
    EXPECT_EQ(window->ProvinceField()->GetText(), "MI");
    EXPECT_NE(window->LocalityField()->GetText().find("MILANO"), std::string::npos) << "a blank locality takes the name";
    window->DoCommand(Save, 0);
    EXPECT_EQ(Stored("TIPO"), "C");
    EXPECT_EQ(Stored("CODCF"), "         1");
    EXPECT_EQ(Trimmed(Stored("RAGSOC")), "Magazzino");
    EXPECT_EQ(Trimmed(Stored("DES_COM")), "MILANO");
    EXPECT_EQ(Stored("STATOES"), "  0");
    EXPECT_EQ(Stored("IVARID"), "N");
    EXPECT_EQ(Trimmed(Stored("UTENTE")), "TESTER");
    EXPECT_EQ(Trimmed(window->DescriptionField()->GetText()), "Rossi Spa") << "the customer stays for the next address";
    EXPECT_EQ(window->GetCurrentField(), window->AddressField());

    // Found again by its number, changed and written back.
    EnterAddress(*window, 1);
    ASSERT_TRUE(window->IsModifyMode());
    EXPECT_EQ(Trimmed(window->NameField()->GetText()), "Magazzino");
    window->NameField()->SetText("Deposito");
    window->IvaridRadio(2)->SetValue(1);
    window->DoCommand(W::IvaridFirstId + 2, 0);
    window->DoCommand(Save, 0);
    EXPECT_EQ(Trimmed(Stored("RAGSOC")), "Deposito");
    EXPECT_EQ(Stored("IVARID"), "B");
    EXPECT_EQ(QueryNumber(Company(), "SELECT COUNT(*) FROM INDSPED"), 1);

    // Deleted after the yes.
    EnterAddress(*window, 1);
    ModalScript::Answer({ModalAction::Button(Yes)});
    window->DoCommand(Delete, 0);
    EXPECT_EQ(QueryNumber(Company(), "SELECT COUNT(*) FROM INDSPED"), 0);

    // Number 0 and a blank owner are refused.
    EnterAddress(*window, 0);
    EXPECT_FALSE(window->SaveButton()->IsEnabled());
    window->DoCommand(Save, 0);
    EXPECT_TRUE(LastBoxShows(Text(8981)));
}

TEST_P(ShippingAddressWindow, OwnersOfEveryKindButProspects) {
    W* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    struct Case {
        const char* code;
        int message;  // 0: accepted
        bool supplier;
    };
    const Case cases[] = {{"2", 0, true}, {"1", 0, false}, {"3", 8986, false}, {"9", 8972, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EnterCode(*window, c.code);
        if (c.message != 0) {
            EXPECT_TRUE(LastBoxShows(Text(c.message)));
            if (c.message == 8986) EXPECT_EQ(window->CodeField()->GetText(), " ") << "a prospect leaves one space";
            EXPECT_EQ(window->GetCurrentField(), window->CodeField());
            continue;
        }
        EXPECT_EQ(window->SupplierRadio()->GetValue(), c.supplier ? 1 : 0);
        EXPECT_EQ(window->CustomerRadio()->GetValue(), c.supplier ? 0 : 1);
        EXPECT_EQ(window->GetCurrentField(), window->AddressField());
    }
    // A supplier's address: saved under kind F; the reset turns to customers and drops the supplier.
    EnterCode(*window, "2");
    EnterAddress(*window, 1);
    window->NameField()->SetText("Fornitore");
    window->DoCommand(Save, 0);
    EXPECT_EQ(Stored("TIPO"), "F");
    EXPECT_EQ(window->CustomerRadio()->GetValue(), 1);
    EXPECT_EQ(Trimmed(window->CodeField()->GetText()), "     0") << "the empty owner code";
}

TEST_P(ShippingAddressWindow, ElectronicInvoicingRulesOfABusinessOwner) {
    ConfigOptions& options = ApplicationState::Current().CompanyOptions();
    options.SetFlag(90520, true);
    options.SetFlag(90530, true);
    Exec(Company(), "INSERT INTO CFVEN (TIPO, CODCF, B2B_SDI_SN, IVARIDO_SN) VALUES ('C', '     1', 'S', 'B')");
    W* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->HasEInvoicing());
    NewMilanAddress(*window);
    EXPECT_TRUE(window->PecField()->IsEnabled()) << "a B2B owner";
    EXPECT_EQ(window->IvaridRadio(2)->GetValue(), 1) << "the owner's reduced-VAT choice";
    window->RecipientField()->SetText("ABC1234");
    window->PecField()->SetText("ufficio@pec.it");
    window->DoCommand(Save, 0);
    EXPECT_TRUE(LastBoxShows(Text(35339)));
    EXPECT_EQ(window->GetCurrentField(), window->PecField());
    EXPECT_EQ(Stored("CODIND"), "<no row>");
    window->RecipientField()->SetText("0000000");
    window->DoCommand(Save, 0);
    EXPECT_EQ(Stored("COD_B2BSDI"), "0000000");
    EXPECT_EQ(Trimmed(Stored("PEC_254")), "ufficio@pec.it");
    EXPECT_EQ(Trimmed(Stored("CODDESTPA")), "");

    // Without the switches the columns the window does not show keep their values.
    options.SetFlag(90530, false);
    window->Close();
    window = OpenWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->HasEInvoicing());
    EnterCode(*window, "1");
    EnterAddress(*window, 1);
    ASSERT_TRUE(window->IsModifyMode());
    window->NameField()->SetText("Cambiato");
    window->DoCommand(Save, 0);
    EXPECT_EQ(Trimmed(Stored("RAGSOC")), "Cambiato");
    EXPECT_EQ(Stored("COD_B2BSDI"), "0000000");
    EXPECT_EQ(Trimmed(Stored("PEC_254")), "ufficio@pec.it");
}

TEST_P(ShippingAddressWindow, CoordinatesFromTheMessagingClient) {
    ApplicationState::Current().CompanyOptions().SetFlag(10222, true);
    RegisterClient();
    W* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    NewMilanAddress(*window);
    // The map: "GEO" finds the place, the indicator goes on and the map opens.
    window->DoCommand(W::MapId, 0);
    ASSERT_EQ(serviceCalls.size(), 1u);
    EXPECT_EQ(serviceCalls[0], "GEO|Magazzino|MILANO;MI|Via Roma 1|ITALIA;ITA");
    EXPECT_EQ(window->Latitude(), "45.4642");
    EXPECT_EQ(window->MapButton()->GetIndicator(), 1);
    EXPECT_NE(Links().find("query=Via%20Roma%201%3BMILANO%3B"), std::string::npos) << Links();
    window->DoCommand(Save, 0);
    EXPECT_EQ(Trimmed(Stored("LATITUDINE")), "45.4642");
    EXPECT_EQ(Trimmed(Stored("LONGITUDIN")), "9.1900");

    // "GEO" without a place: the user may point it out with "MAP".
    serviceCalls.clear();
    EnterAddress(*window, 2);
    window->NameField()->SetText("Altro");
    window->StreetField()->SetText("Via & Co");
    window->MunicipalityName()->SetText("MILANO");
    window->CountryField()->SetNumber(4);
    window->DoCommand(W::CountryId, 0);
    window->MunicipalityName()->SetText("PARIGI");
    answerResult = 1;
    ModalScript::Answer({ModalAction::Button(Yes)});
    window->DoCommand(W::MapId, 0);
    ASSERT_EQ(serviceCalls.size(), 2u);
    EXPECT_EQ(serviceCalls[1].substr(0, 4), "MAP|");
    EXPECT_NE(serviceCalls[1].find("FRANCIA;FRA"), std::string::npos) << "a foreign country's name and ISO code";
    EXPECT_EQ(window->MapButton()->GetIndicator(), 0);

    // The coordinates asked for at the save, the client answering 0 with nothing: no place.
    answerResult = 0;
    answerLatitude.clear();
    answerLongitude.clear();
    ModalScript::Answer({ModalAction::Button(Yes)});
    window->DoCommand(Save, 0);
    EXPECT_EQ(Trimmed(Stored("RAGSOC", "  2")), "Altro");
    EXPECT_EQ(Trimmed(Stored("LATITUDINE", "  2")), "") << "an empty answer is no coordinate";
}

TEST_P(ShippingAddressWindow, WithoutTheClientNothingIsTakenAsFound) {
    ApplicationState::Current().CompanyOptions().SetFlag(10222, true);
    W* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    NewMilanAddress(*window);
    ModalScript::Answer({ModalAction::Button(No)});
    window->DoCommand(W::MapId, 0);
    EXPECT_TRUE(LastBoxShows(Text(8996)));
    EXPECT_EQ(window->MapButton()->GetIndicator(), 0);
}

TEST_P(ShippingAddressWindow, TheCoordinatesDialogMayEmptyThem) {
    ApplicationState::Current().CompanyOptions().SetFlag(10222, true);
    Exec(Company(), "INSERT INTO INDSPED (TIPO, CODCF, CODIND, RAGSOC, INDIR, DES_COM, STATOES, IVARID, STATO, "
                    "LATITUDINE, LONGITUDIN) VALUES ('C', '         1', '  1', 'Magazzino', 'Via Roma 1', 'MILANO', "
                    "'  0', 'N', 'S', '45.1', '9.1')");
    W* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    EnterCode(*window, "1");
    EnterAddress(*window, 1);
    ASSERT_TRUE(window->IsModifyMode());
    EXPECT_EQ(window->MapButton()->GetIndicator(), 1);
    // Pressed with the second mouse button: the dialog; Cancella empties both texts.
    window->MapButton()->OnMouseDown(CPoint{2, 2}, 1, false, false);
    ModalScript::Answer({ModalAction::Button(20008)});
    window->MapButton()->OnMouseUp(CPoint{2, 2}, 1, false, false);
    EXPECT_TRUE(window->MapButton()->PressedWithOtherButton());
    EXPECT_EQ(window->Latitude(), "");
    EXPECT_EQ(window->MapButton()->GetIndicator(), 0);
    ModalScript::Answer({ModalAction::Button(No)});
    window->DoCommand(Save, 0);
    EXPECT_EQ(Trimmed(Stored("LATITUDINE")), "");
}

TEST_P(ShippingAddressWindow, LinksCarryTheirValuesEncoded) {
    W* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    NewMilanAddress(*window);
    window->StreetField()->SetText("Via A&B #3?x=1");
    window->DoCommand(W::PostcodeLinkId, 0);
    const std::string links = Links();
    EXPECT_NE(links.find("city=MILANO&county=MI&street=Via%20A%26B%20%233%3Fx%3D1&postalcode=20100"), std::string::npos)
        << links;
    // The route needs the company's own address to start from.
    const int rung = Bell::Count();
    window->DoCommand(W::RouteId, 0);
    EXPECT_EQ(Bell::Count(), rung + 1) << "no company address to start from";
}

TEST_P(ShippingAddressWindow, TelefonaCallsTheAddressNumber) {
    ApplicationState::Current().CompanyOptions().SetFlag(91056, true);
    W* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->TelefonaButton(), nullptr);
    EXPECT_FALSE(window->TelefonaButton()->IsEnabled()) << "until an address is shown";
    NewMilanAddress(*window);
    EXPECT_TRUE(window->TelefonaButton()->IsEnabled());
    const int rung = Bell::Count();
    window->DoCommand(W::TelefonaId, 0);
    EXPECT_EQ(Bell::Count(), rung + 1) << "no number";
    window->PhonePrefix()->SetText("02");
    window->PhoneField()->SetText("123 456");
    window->DoCommand(W::TelefonaId, 0);
    EXPECT_NE(Links().find("tel:02123456"), std::string::npos) << Links();
}

}  // namespace

TELVO_DB_TEST_SUITE(ShippingAddressWindow);
