// The contacts window for PA/B2B invoices driven through the keyboard on both databases: the kind
// and the party, a new contact with its address and role, its update, the one invoice contact of
// a party, the deletion, a refused write that keeps the form and a contact held by another user.
#include "appstate/ApplicationState.h"
#include "db/MessageCatalogue.h"
#include "db/QVDbase.h"
#include "db/QVObject.h"
#include "Bell.h"
#include "ProcessLauncher.h"
#include "framework/FormFixture.h"
#include "framework/MailBridge.h"
#include "framework/QVButton.h"
#include "framework/QVCheckBox.h"
#include "framework/QVNumberField.h"
#include "framework/QVRadioButton.h"
#include "framework/QVTextField.h"
#include "partners-windows/QVWCustomerContactsPA.h"
#include "partners/AddressStandIn.h"
#include "partners/QVObjTABRIAZ.h"
#include "support/DbTest.h"
#include "support/ScratchFolder.h"
#include "support/StandInProgram.h"
#include "tables/QVObjINDSPED.h"
#include "tables/QVObjTABMANS.h"
#include "Key.h"
#include "TestInput.h"
#include "vat/QVObjCLIFO.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

class ContactsWindowTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        if (HasFatalFailure()) return;
        FormTest::StartWindowTest();
        if (IsPostgres()) {
            common_ = OpenConnection();
        } else {
            common_ = std::make_unique<QVDbase>(Env());
            std::string text = "DRIVER=SQLite3;DATABASE=" + WorkFolder() + "/common.db;Timeout=2000;";
            ASSERT_TRUE(common_->Connect(text.c_str()));
        }
        for (QVDbase* db : {common_.get(), Db()}) {
            db->EnableTransactions(true);
            db->EnableOrderBy(true);
        }
        ApplicationState& state = ApplicationState::Current();
        state.Reset();
        state.SetCommonConnection(common_.get());
        state.SetCompanyConnection(Db());
        state.SetUserCode("TESTER");
        state.SetToday("20260115");
        AddressStandIn::Install();
        AddressStandIn::Table()["F|F'1       |  1"] = {"Deposito", "MI", true, "02", "111", "02", "222"};
        AddressStandIn::Table()["F|F'1       |  2"] = {"Chiuso", "MI", false, "", "", "", ""};
        QVObjTABMANS roles(common_.get());
        ASSERT_TRUE(roles.CreateTable(0));
        QVObjTABRIAZ contacts(Db(), common_.get(), false, 6);
        ASSERT_TRUE(contacts.CreateTable(0));
        QVObjCLIFO parties(Db(), "C", false, 6, false);
        ASSERT_TRUE(parties.CreateTable(0));
        for (const char* sql : {"INSERT INTO CLIFO (TIPO, CODICE, RAGIONESOC) VALUES ('F', 'F''1      ', 'Fornitore Uno')",
                                "INSERT INTO CLIFO (TIPO, CODICE, RAGIONESOC) VALUES ('C', 'C1        ', 'Cliente Uno')"})
            ASSERT_TRUE(Db()->ExecuteDirect(sql)) << sql;
        ASSERT_TRUE(common_->ExecuteDirect(
            "INSERT INTO TABMANS (CODICE, DESCRIZION, STATO) VALUES ('AMM', 'Amministrazione', 'S')"));
        Db()->CommitTransaction();
        common_->CommitTransaction();
        window = new QVWCustomerContactsPA(true, false, 6, true, false);
    }
    void TearDown() override {
        FormTest::EndWindowTest();
        AddressStandIn::Uninstall();
        ApplicationState::Current().Reset();
        common_.reset();
        DbTest::TearDown();
    }

    // Types into a field and leaves it with Tab, as the user does. A quote cannot be typed (the
    // fields turn it into a backquote): such a text is put into the field, which is then left.
    void Enter(QVTextField* field, const std::string& text) {
        window->SetFocusedView(field);
        if (text.find('\'') == std::string::npos)
            TestInput::Type(*window, text);
        else
            field->SetText(text);
        TestInput::PressKey(*window, Key::Tab);
    }
    void ChooseParty(char type, const std::string& code) {
        if (!window->TypeButton(type)->GetValue()) {
            ASSERT_TRUE(TestInput::Click(*window->TypeButton(type)));
        }
        Enter(window->PartyCode(), code);
    }
    void Save() { TestInput::PressKey(*window, Key::Ctrl('j'), false, true); }
    std::string Stored(const std::string& column, const std::string& code, const std::string& party = "F'1") {
        std::string key = party;
        key.resize(10, ' ');
        std::string quoted;
        for (char c : key) quoted += c == '\'' ? std::string("''") : std::string(1, c);
        return QueryText("SELECT " + column + " FROM TABRIAZ WHERE CODCF='" + quoted + "' AND CODICE='" + code + "'");
    }
    std::string Rows() { return QueryText("SELECT COUNT(*) FROM TABRIAZ"); }
    static std::string Trimmed(std::string text) {
        text.erase(text.find_last_not_of(' ') + 1);
        return text;
    }
    static std::string Text(int number) { return GetMessageText(static_cast<unsigned short>(number)); }
    static bool LastBoxShows(const std::string& text) {
        const auto& shown = ModalScript::Shown();
        if (shown.empty()) return false;
        for (const auto& line : shown.back().texts)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

    std::unique_ptr<QVDbase> common_;
    QVWCustomerContactsPA* window = nullptr;
};

TEST_P(ContactsWindowTest, OpensWithNoPartyChosen) {
    EXPECT_EQ(window->GetTitle(), window->TitleText() + Text(14422));
    EXPECT_EQ(window->GetTabCount(), 2);
    EXPECT_TRUE(window->TypeButton('C')->GetValue());
    EXPECT_FALSE(window->TypeButton('F')->GetValue());
    EXPECT_EQ(Trimmed(window->PartyCode()->GetText()), "");
    EXPECT_TRUE(window->PartyCode()->IsEnabled());
    for (CView* field : {static_cast<CView*>(window->ContactCode()), static_cast<CView*>(window->ContactName()),
                         static_cast<CView*>(window->AddressCode()), static_cast<CView*>(window->RoleCode()),
                         static_cast<CView*>(window->ActiveBox()), static_cast<CView*>(window->InvoiceContactBox()),
                         static_cast<CView*>(window->Communication(QVWCustomerContactsPA::MailField))})
        EXPECT_FALSE(field->IsEnabled());
    EXPECT_FALSE(window->SaveButton()->IsEnabled());
    EXPECT_TRUE(window->PhoneButton()->IsEnabled());
    EXPECT_FALSE(window->MailButton()->IsEnabled()) << "the mail flag is off";
    EXPECT_EQ(window->InvoiceContactBox()->GetCaption(), "Contatto per fatture PA/B22B");
}

TEST_P(ContactsWindowTest, NewContactIsWrittenThenUpdated) {
    ChooseParty('F', "F'1");
    EXPECT_TRUE(window->TypeButton('F')->GetValue());
    EXPECT_FALSE(window->TypeButton('C')->GetValue());
    EXPECT_EQ(Trimmed(window->PartyName()->GetText()), "Fornitore Uno");
    EXPECT_TRUE(window->ContactCode()->IsEnabled());
    Enter(window->ContactCode(), "001");
    EXPECT_FALSE(window->IsEditing());
    EXPECT_TRUE(window->SaveButton()->IsEnabled());
    Enter(window->ContactName(), "Rossi Mario");
    window->Communication(QVWCustomerContactsPA::FaxField)->SetText("999");
    Enter(window->AddressCode(), "1");
    EXPECT_EQ(Trimmed(window->AddressName()->GetText()), "Deposito");
    EXPECT_EQ(Trimmed(window->Communication(QVWCustomerContactsPA::PhoneField)->GetText()), "111");
    EXPECT_EQ(Trimmed(window->Communication(QVWCustomerContactsPA::FaxField)->GetText()), "999")
        << "a filled number keeps its value";
    Enter(window->RoleCode(), "AMM");
    EXPECT_EQ(Trimmed(window->RoleName()->GetText()), "Amministrazione");
    Save();
    EXPECT_EQ(Rows(), "1");
    EXPECT_EQ(Trimmed(Stored("NOMINATIVO", "001")), "Rossi Mario");
    EXPECT_EQ(Stored("TIPOCF || CODIND || MANSIONE || STATO || CONTATB2B", "001"), "F  1AMMSN");
    EXPECT_EQ(Trimmed(Stored("PTEL", "001")) + "/" + Trimmed(Stored("TEL", "001")) + "/" + Trimmed(Stored("PFAX", "001")) +
                  "/" + Trimmed(Stored("FAX", "001")),
              "02/111/02/999");
    EXPECT_EQ(Trimmed(Stored("UTENTE", "001")) + Stored("ULT_AGG", "001"), "TESTER20260115");
    EXPECT_EQ(window->GetFocusedView(), window->ContactCode()) << "the party stays chosen";
    EXPECT_EQ(Trimmed(window->ContactCode()->GetText()), "");
    EXPECT_FALSE(window->AddressCode()->IsEnabled());

    Enter(window->ContactCode(), "001");
    ASSERT_TRUE(window->IsEditing());
    EXPECT_EQ(window->GetTitle(), window->TitleText() + "001");
    EXPECT_EQ(Trimmed(window->ContactName()->GetText()), "Rossi Mario");
    EXPECT_EQ(Trimmed(window->RoleName()->GetText()), "Amministrazione");
    window->ContactName()->SetText("Rossi Maria");
    window->SetModified(1);
    Save();
    EXPECT_EQ(Rows(), "1");
    EXPECT_EQ(Trimmed(Stored("NOMINATIVO", "001")), "Rossi Maria");
    EXPECT_FALSE(window->IsEditing());

    // An inactive address typed is refused with its message.
    Enter(window->ContactCode(), "002");
    Enter(window->AddressCode(), "2");
    EXPECT_TRUE(LastBoxShows(Text(14425)));
    EXPECT_EQ(Trimmed(window->AddressName()->GetText()), "");
}

TEST_P(ContactsWindowTest, PartyOfAnotherKindSwitchesTheButtons) {
    ChooseParty('C', "F'1");
    EXPECT_TRUE(window->TypeButton('F')->GetValue()) << "the supplier's kind is taken";
    EXPECT_EQ(Trimmed(window->PartyName()->GetText()), "Fornitore Uno");
    ASSERT_TRUE(TestInput::Click(*window->TypeButton('P')));
    EXPECT_EQ(Trimmed(window->PartyCode()->GetText()), "") << "prospect clears the party";
    EXPECT_EQ(window->Record().thePartyType, std::string("P"));
    Enter(window->PartyCode(), "NONE");
    EXPECT_TRUE(LastBoxShows(Text(14424)));
    EXPECT_EQ(window->Record().thePartyCode, std::string(""));
}

TEST_P(ContactsWindowTest, OnlyOneInvoiceContactPerParty) {
    ASSERT_TRUE(Db()->ExecuteDirect("INSERT INTO TABRIAZ (CODICE, TIPOCF, CODCF, NOMINATIVO, STATO, CONTATB2B) VALUES "
                                    "('001', 'F', 'F''1      ', 'Fatture', 'S', 'S')"));
    ASSERT_TRUE(Db()->ExecuteDirect("INSERT INTO TABRIAZ (CODICE, TIPOCF, CODCF, NOMINATIVO, STATO, CONTATB2B) VALUES "
                                    "('002', 'F', 'F''1      ', 'Acquisti', 'S', 'N')"));
    Db()->CommitTransaction();
    ChooseParty('F', "F'1");
    Enter(window->ContactCode(), "002");
    ASSERT_TRUE(window->IsEditing());
    window->InvoiceContactBox()->SetValue(1);
    Save();
    ASSERT_FALSE(ModalScript::Shown().empty());
    EXPECT_EQ(ModalScript::Shown().back().texts,
              (std::vector<std::string>{"Esistono gi\xe0 altri contatti", "per le fatture PA/B2B.", "Impossibile procedere !!!",
                                        "Ok"}));
    EXPECT_EQ(Stored("CONTATB2B", "002"), "N") << "nothing written";
    EXPECT_EQ(window->GetCurrentField(), window->InvoiceContactBox());
    EXPECT_TRUE(window->SaveButton()->IsEnabled());

    // The invoice contact itself is saved with the box on, and only it.
    window->InvoiceContactBox()->SetValue(0);
    window->SetModified(0);
    Enter(window->ContactCode(), "001");
    ASSERT_TRUE(window->IsEditing());
    window->ContactName()->SetText("Fatture elettroniche");
    Save();
    EXPECT_EQ(Trimmed(Stored("NOMINATIVO", "001")), "Fatture elettroniche");
    EXPECT_EQ(Trimmed(Stored("NOMINATIVO", "002")), "Acquisti");
    EXPECT_EQ(Stored("CONTATB2B", "001"), "S");
}

TEST_P(ContactsWindowTest, CancellaDeletesTheLoadedContactAfterTheQuestion) {
    ASSERT_TRUE(Db()->ExecuteDirect("INSERT INTO TABRIAZ (CODICE, TIPOCF, CODCF, NOMINATIVO, STATO, CONTATB2B) VALUES "
                                    "('001', 'F', 'F''1      ', 'Da cancellare', 'S', 'N')"));
    Db()->CommitTransaction();
    ChooseParty('F', "F'1");
    TestInput::PressKey(*window, Key::Ctrl('e'), false, true);
    EXPECT_EQ(Rows(), "1") << "no contact loaded: ignored";
    Enter(window->ContactCode(), "001");
    ModalScript::Answer({ModalAction::Button(20004)});
    TestInput::PressKey(*window, Key::Ctrl('e'), false, true);
    EXPECT_EQ(Rows(), "1") << "answered no";
    EXPECT_TRUE(window->IsEditing());
    ModalScript::Answer({ModalAction::Button(20003)});
    TestInput::PressKey(*window, Key::Ctrl('e'), false, true);
    EXPECT_EQ(Rows(), "0");
    EXPECT_FALSE(window->IsEditing());
    EXPECT_EQ(Trimmed(window->PartyName()->GetText()), "Fornitore Uno");
}

TEST_P(ContactsWindowTest, RefusedWriteKeepsTheForm) {
    if (IsPostgres()) {
        ASSERT_TRUE(Db()->ExecuteDirect("CREATE FUNCTION REFUSEROW() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION "
                                        "'rifiutato'; END $$ LANGUAGE plpgsql"));
        ASSERT_TRUE(Db()->ExecuteDirect(
            "CREATE TRIGGER TREFUSE BEFORE INSERT ON TABRIAZ FOR EACH ROW EXECUTE FUNCTION REFUSEROW()"));
    } else {
        ASSERT_TRUE(Db()->ExecuteDirect(
            "CREATE TRIGGER TREFUSE BEFORE INSERT ON TABRIAZ BEGIN SELECT RAISE(ABORT, 'rifiutato'); END"));
    }
    Db()->CommitTransaction();
    ChooseParty('F', "F'1");
    Enter(window->ContactCode(), "001");
    Enter(window->ContactName(), "Non scritto");
    Save();
    Errors().clear();
    EXPECT_EQ(Rows(), "0");
    EXPECT_FALSE(Db()->InTransaction()) << "rolled back";
    EXPECT_EQ(Trimmed(window->ContactCode()->GetText()), "001");
    EXPECT_EQ(Trimmed(window->ContactName()->GetText()), "Non scritto") << "the form is kept as typed";
    EXPECT_TRUE(window->SaveButton()->IsEnabled());
}

TEST_P(ContactsWindowTest, ContactHeldByAnotherUserIsNotLoaded) {
    if (!IsPostgres()) GTEST_SKIP() << "SQLite locks the whole file";
    ASSERT_TRUE(Db()->ExecuteDirect("INSERT INTO TABRIAZ (CODICE, TIPOCF, CODCF, NOMINATIVO, STATO, CONTATB2B) VALUES "
                                    "('001', 'F', 'F''1      ', 'Occupato', 'S', 'N')"));
    Db()->CommitTransaction();
    Db()->EnableCursorLocking(true);
    ASSERT_TRUE(Db()->ExecuteDirect("SET lock_timeout = '200ms'"));
    auto other = OpenConnection();
    other->EnableTransactions(true);
    ASSERT_TRUE(other->ExecuteDirect("UPDATE TABRIAZ SET NOMINATIVO=NOMINATIVO WHERE CODICE='001'"));
    ChooseParty('F', "F'1");
    Enter(window->ContactCode(), "001");
    Errors().clear();
    EXPECT_TRUE(LastBoxShows(Text(14433)));
    EXPECT_FALSE(window->IsEditing());
    EXPECT_FALSE(window->SaveButton()->IsEnabled());
    EXPECT_EQ(Trimmed(window->ContactName()->GetText()), "");
    other->RollbackTransaction();
}

TEST_P(ContactsWindowTest, SecondPageButtonsAndTheRecordStream) {
    ASSERT_TRUE(Db()->ExecuteDirect("INSERT INTO TABRIAZ (CODICE, TIPOCF, CODCF, NOMINATIVO, STATO, CONTATB2B, PTEL, TEL, "
                                    "INTERNETL, E_MAILL) VALUES ('001', 'F', 'F''1      ', 'Rossi', 'S', 'N', '+39 02', "
                                    "'1234 567', 'javascript:alert(1)', 'rossi@example.it')"));
    Db()->CommitTransaction();
    ScratchFolder folder;
    StandInProgram opener(folder, "opener");
    ProcessLauncher::SetDesktopOpener(opener.Path());
    SetMailSettings({MailTransport::Outbox, folder.Path(), "ufficio@ditta.it"});
    ChooseParty('F', "F'1");
    Enter(window->ContactCode(), "001");
    ASSERT_TRUE(window->IsEditing());

    window->DoCommand(20024, 0);
    EXPECT_EQ(opener.Arguments(), (std::vector<std::string>{"tel:+39021234567"}));
    window->DoCommand(20071, 0);
    EXPECT_EQ(opener.Arguments(), (std::vector<std::string>{"tel:+39021234567"})) << "only http, https and mailto open";
    Errors().clear();
    window->Communication(QVWCustomerContactsPA::HomePageField)->SetText("https://www.example.it");
    window->DoCommand(20071, 0);
    EXPECT_EQ(opener.Arguments(), (std::vector<std::string>{"https://www.example.it"}));
    window->DoCommand(20075, 0);
    std::ifstream mail(LastOutboxMail());
    const std::string text((std::istreambuf_iterator<char>(mail)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("rossi@example.it"), std::string::npos);
    const int rings = Bell::Count();
    window->Communication(QVWCustomerContactsPA::PhoneField)->SetText("");
    window->DoCommand(20024, 0);
    EXPECT_EQ(Bell::Count(), rings + 1) << "no number: a beep";

    // The loaded contact to a stream and back into the record.
    FILE* stream = std::tmpfile();
    window->DoCommand(QVWCustomerContactsPA::RecordOut, reinterpret_cast<long>(stream));
    window->Record().ClearRecord();
    std::rewind(stream);
    window->DoCommand(QVWCustomerContactsPA::RecordIn, reinterpret_cast<long>(stream));
    std::fclose(stream);
    EXPECT_EQ(Trimmed(window->Record().NOMINATIVO), "Rossi");
    ProcessLauncher::SetDesktopOpener("xdg-open");
    SetMailSettings(MailSettings());
}

TEST_P(ContactsWindowTest, NuovoAsksBeforeDroppingChangesAndForgetsTheParty) {
    ChooseParty('F', "F'1");
    Enter(window->ContactCode(), "001");
    Enter(window->ContactName(), "Non salvato");
    ASSERT_TRUE(window->IsModified());
    ModalScript::Answer({ModalAction::Button(20004)});
    TestInput::PressKey(*window, Key::Ctrl('u'), false, true);
    EXPECT_EQ(Trimmed(window->ContactName()->GetText()), "Non salvato") << "answered no";
    EXPECT_EQ(Trimmed(window->PartyName()->GetText()), "Fornitore Uno");
    ModalScript::Answer({ModalAction::Button(20003)});
    TestInput::PressKey(*window, Key::Ctrl('u'), false, true);
    EXPECT_EQ(Trimmed(window->PartyCode()->GetText()), "");
    EXPECT_EQ(Trimmed(window->PartyName()->GetText()), "");
    EXPECT_FALSE(window->ContactCode()->IsEnabled());
    EXPECT_TRUE(window->TypeButton('F')->GetValue()) << "the kind chosen stays";
    EXPECT_EQ(Rows(), "0");
}

TEST(ContactsPhoneLink, KeepsDigitsAndALeadingPlus) {
    const struct {
        const char* prefix;
        const char* number;
        const char* link;
    } cases[] = {
        {"02", "123 456", "tel:02123456"},
        {"+39 ", "02-1234", "tel:+39021234"},
        {"", "; rm -rf /", ""},
        {"", "12+34", "tel:1234"},
    };
    for (const auto& c : cases) EXPECT_EQ(QVWCustomerContactsPA::PhoneLink(c.prefix, c.number), c.link) << c.number;
}

TELVO_DB_TEST_SUITE(ContactsWindowTest);

}  // namespace

// Without a stand-in the address field reads the addresses' own table: its search list holds the
// chosen party's addresses only, a typed code shows its name and numbers, an unknown one is refused.
TEST_P(ContactsWindowTest, AddressFieldReadsThePartysAddresses) {
    window->Close();
    AddressStandIn::Uninstall();
    QVObjINDSPED table(Db(), common_.get(), false, 6);
    ASSERT_TRUE(table.CreateTable(0));
    for (const char* sql :
         {"INSERT INTO INDSPED (TIPO, CODCF, CODIND, RAGSOC, PROVINCIA, STATO, PTEL, TEL) VALUES "
          "('F', 'F''1      ', '  1', 'Deposito', 'MI', 'S', '02', '111')",
          "INSERT INTO INDSPED (TIPO, CODCF, CODIND, RAGSOC, PROVINCIA, STATO, PTEL, TEL) VALUES "
          "('F', 'F''1      ', '  3', 'Ufficio acquisti', 'MI', 'S', '02', '333')",
          "INSERT INTO INDSPED (TIPO, CODCF, CODIND, RAGSOC, PROVINCIA, STATO) VALUES "
          "('C', 'C1        ', '  5', 'Sede cliente', 'RM', 'S')"})
        ASSERT_TRUE(Db()->ExecuteDirect(sql)) << sql;
    Db()->CommitTransaction();
    window = new QVWCustomerContactsPA(true, false, 6, true, false);
    QVObject* list = window->AddressCode()->GetSearchObject();
    ASSERT_NE(list, nullptr);
    auto listed = [list] {
        std::vector<std::string> codes;
        char line[400];
        for (bool more = list->BrowseFrom("", 1); more; more = list->Fetch()) {
            list->FormatBrowseLine(line, 1);
            codes.push_back(line + 80);
        }
        return codes;
    };
    EXPECT_EQ(listed(), std::vector<std::string>{}) << "no party chosen";
    ChooseParty('F', "F'1");
    EXPECT_EQ(listed(), (std::vector<std::string>{"  1", "  3"}));
    Enter(window->ContactCode(), "001");
    Enter(window->AddressCode(), "3");
    EXPECT_EQ(Trimmed(window->AddressName()->GetText()), "Ufficio acquisti");
    EXPECT_EQ(Trimmed(window->Communication(QVWCustomerContactsPA::PhoneField)->GetText()), "333");
    Enter(window->AddressCode(), "5");
    EXPECT_TRUE(LastBoxShows(Text(14426))) << "another party's address is unknown here";
    EXPECT_EQ(Trimmed(window->AddressName()->GetText()), "");
    EXPECT_EQ(listed(), (std::vector<std::string>{"  1", "  3"})) << "a refused code keeps the list";
    window->AddressCode()->SetNumber(0);
    ASSERT_TRUE(TestInput::Click(*window->TypeButton('C')));
    EXPECT_TRUE(window->TypeButton('C')->GetValue());
    EXPECT_EQ(listed(), std::vector<std::string>{}) << "a new kind forgets the party";
    Enter(window->PartyCode(), "C1");
    EXPECT_EQ(listed(), std::vector<std::string>{"  5"});
}
