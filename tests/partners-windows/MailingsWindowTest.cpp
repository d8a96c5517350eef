// The document-recipients window on both databases, driven as the user does: the partner and its
// stored rows (one whose contact is gone), adding by document type and by kind with the sort
// position, the e-mail and fax limits, duplicates and the refusals, Salva replacing the partner's
// rows (and only its rows) with each row's own kind, a refused write that keeps the stored rows and
// the window, Cancella, and the window opened for the partner of an owner.
#include "appstate/ApplicationState.h"
#include "coretables/QVObjTIPODOCU.h"
#include "db/MessageCatalogue.h"
#include "db/QVDbase.h"
#include "framework/FormFixture.h"
#include "framework/QVButton.h"
#include "framework/QVColumnList.h"
#include "framework/QVListButton.h"
#include "framework/QVRadioButton.h"
#include "framework/QVTextField.h"
#include "partners-windows/CustomerMailingsOwner.h"
#include "partners-windows/QVWCustomerMailings.h"
#include "partners/QVObjTABRIAZ.h"
#include "support/DbTest.h"
#include "tables/QVObjINVII.h"
#include "tables/QVObjNUMERAT.h"
#include "Key.h"
#include "TestInput.h"
#include "vat/QVObjCLIFO.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

using Rows = std::vector<std::string>;

std::string Trimmed(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// A list row as the window writes it with the e-mail column first (mail) or the fax column first.
std::string Row(const char* type, const char* code, const char* name, const char* mail, const char* fax, bool byMail) {
    char row[400];
    if (byMail)
        std::snprintf(row, sizeof row, "%-2.2s %-3.3s %-50.50s %-64.64s %-40.40s", type, code, name, mail, fax);
    else
        std::snprintf(row, sizeof row, "%-2.2s %-3.3s %-50.50s %-40.40s %-64.64s", type, code, name, fax, mail);
    return row;
}

class OwnerStandIn : public CustomerMailingsOwner {
public:
    std::string MailingsPartyCode() const override { return code; }
    bool MailingsByMail() const override { return byMail; }
    void MailingsWindowClosed(QVWCustomerMailings* window) override { closed.push_back(window); }
    std::string code;
    bool byMail = true;
    std::vector<QVWCustomerMailings*> closed;
};

class MailingsWindowTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        if (HasFatalFailure()) return;
        FormTest::StartWindowTest();
        Db()->EnableTransactions(true);
        Db()->EnableOrderBy(true);
        ApplicationState& state = ApplicationState::Current();
        state.Reset();
        state.SetCommonConnection(Db());
        state.SetCompanyConnection(Db());
        state.SetUserCode("TESTER");
        state.SetToday("20260115");
        state.SetYear(2026);
        QVObjCLIFO parties(Db(), "C", false, 6, false);
        ASSERT_TRUE(parties.CreateTable(0));
        QVObjTABRIAZ contacts(Db(), Db(), false, 6);
        ASSERT_TRUE(contacts.CreateTable(0));
        QVObjTIPODOCU types(Db(), Db(), "2026");
        ASSERT_TRUE(types.CreateTable(0));
        QVObjNUMERAT numbering(Db(), "2026");
        ASSERT_TRUE(numbering.CreateTable(0));
        QVObjINVII mailings(Db(), false, 6, false);
        ASSERT_TRUE(mailings.CreateTable(0));
        const char* rows[] = {
            "INSERT INTO CLIFO (TIPO, CODICE, RAGIONESOC, FTMAIL_SN) VALUES ('C', 'C''1      ', 'Cliente Uno', 'S')",
            "INSERT INTO CLIFO (TIPO, CODICE, RAGIONESOC, FTMAIL_SN) VALUES ('F', 'F1        ', 'Fornitore Uno', 'N')",
            "INSERT INTO CLIFO (TIPO, CODICE, RAGIONESOC, FTMAIL_SN) VALUES ('C', 'C2        ', 'Cliente Due', 'S')",
            "INSERT INTO TIPODOCU (CODICE, DESCRIZION, TIPOEFFETT, STATO) VALUES ('FT', 'Fattura', 'F', 'S')",
            "INSERT INTO TIPODOCU (CODICE, DESCRIZION, TIPOEFFETT, STATO) VALUES ('FD', 'Fattura differita', 'F', 'S')",
            "INSERT INTO TIPODOCU (CODICE, DESCRIZION, TIPOEFFETT, STATO) VALUES ('NC', 'Nota credito', 'N', 'S')",
            "INSERT INTO TIPODOCU (CODICE, DESCRIZION, TIPOEFFETT, STATO) VALUES ('XX', 'Vecchio tipo', 'F', 'N')",
            "INSERT INTO INVII (TIPOCF, CODCF, TIPODOCUM, RIFERIMENT, TIPOEFFETT, STATO) VALUES "
            "('C', 'C''1      ', 'FT', '001', 'F', 'S')",
            "INSERT INTO INVII (TIPOCF, CODCF, TIPODOCUM, RIFERIMENT, TIPOEFFETT, STATO) VALUES "
            "('C', 'C''1      ', 'FT', '007', 'F', 'S')",
            "INSERT INTO INVII (TIPOCF, CODCF, TIPODOCUM, RIFERIMENT, TIPOEFFETT, STATO) VALUES "
            "('C', 'C2        ', 'FT', '001', 'F', 'S')",
        };
        for (const char* sql : rows) ASSERT_TRUE(Db()->ExecuteDirect(sql)) << sql;
        AddContact("C", "C'1", "001", "Rossi Mario", "rossi@example.it", "", "111");
        AddContact("C", "C'1", "002", "Bianchi Anna", "bianchi@example.it", "02", "222");
        for (const char* code : {"003", "004", "005"}) AddContact("C", "C'1", code, code, "", "", "");
        AddContact("C", "C'1", "009", "Non attivo", "", "", "", "N");
        AddContact("F", "F1", "001", "Fornitore Uno", "f1@example.it", "", "333");
        AddContact("F", "F1", "002", "Secondo", "", "", "444");
        AddContact("C", "C2", "001", "Di un altro", "", "", "");
        Db()->CommitTransaction();
    }
    void TearDown() override {
        FormTest::EndWindowTest();
        ApplicationState::Current().Reset();
        DbTest::TearDown();
    }
    void AddContact(const char* type, const char* party, const char* code, const char* name, const char* mail,
                    const char* faxPrefix, const char* fax, const char* active = "S") {
        QVObjTABRIAZ contact(Db(), Db(), false, 6);
        auto put = [](char* column, size_t size, const char* text) { std::snprintf(column, size, "%s", text); };
        put(contact.CODICE, sizeof contact.CODICE, code);
        put(contact.TIPOCF, sizeof contact.TIPOCF, type);
        put(contact.CODCF, sizeof contact.CODCF, contact.FormatPartyKey(party));
        put(contact.NOMINATIVO, sizeof contact.NOMINATIVO, name);
        put(contact.E_MAILL, sizeof contact.E_MAILL, mail);
        put(contact.PFAX, sizeof contact.PFAX, faxPrefix);
        put(contact.FAX, sizeof contact.FAX, fax);
        put(contact.STATO, sizeof contact.STATO, active);
        ASSERT_TRUE(contact.Append(false));
    }

    QVWCustomerMailings* Open(CustomerMailingsOwner* owner = nullptr) {
        window = new QVWCustomerMailings(false, 6, owner);
        return window;
    }
    // Types into an emptied field and leaves it with Tab; a text with a quote is put into the field.
    void Enter(QVTextField* field, const std::string& text) {
        field->SetText("");
        window->SetFocusedView(field);
        if (text.find('\'') == std::string::npos) {
            TestInput::PressKey(*window, Key::Home);
            TestInput::Type(*window, text);
        } else {
            field->SetText(text);
        }
        TestInput::PressKey(*window, Key::Tab);
    }
    void ChoosePartner(const std::string& code) { Enter(window->PartnerCode(), code); }
    // Adds a contact for a document type (or, with a kind index, for every type of that kind).
    void Add(const std::string& type, const std::string& contact, int kind = -1) {
        if (kind >= 0) {
            window->DocKind()->SetSelected(kind);
            window->DoCommand(QVWCustomerMailings::DocKindId, 0);
        } else {
            Enter(window->DocType(), type);
        }
        Enter(window->Contact(), contact);
        ASSERT_TRUE(TestInput::Click(*window->AddButton()));
    }
    Rows Listed() const {
        Rows rows;
        window->Recipients()->GetItems(rows);
        return rows;
    }
    static int KindIndex(char letter) {
        return static_cast<int>(std::string(QVWCustomerMailings::KindLetters()).find(letter));
    }
    bool IsOpen(const QVWindow* shown) const {
        for (int i = 0; OpenWindowList[i]; ++i)
            if (OpenWindowList[i] == shown) return true;
        return false;
    }
    // The partner's stored rows as type, contact, kind, each "TT/RRR/K".
    Rows Stored(const std::string& party) {
        Rows rows;
        QVObjINVII mailings(Db(), false, 6, false);
        for (bool more = mailings.BrowseRange(party.c_str(), "", 0); more; more = mailings.Fetch())
            rows.push_back(std::string(mailings.TIPODOCUM) + "/" + mailings.RIFERIMENT + "/" + mailings.TIPOEFFETT);
        return rows;
    }
    static std::string Text(int number) { return GetMessageText(static_cast<unsigned short>(number)); }
    // The message boxes shown since the last call, each one's non-empty lines joined by "|".
    Rows Boxes() {
        Rows boxes;
        const auto& shown = ModalScript::Shown();
        for (; seen_ < shown.size(); ++seen_) {
            std::string joined;
            Rows texts = shown[seen_].texts;
            if (!texts.empty() && texts.back() == "Ok") texts.pop_back();  // the box's button
            for (const auto& line : texts)
                if (!line.empty()) joined += (joined.empty() ? "" : "|") + line;
            boxes.push_back(joined);
        }
        return boxes;
    }

    QVWCustomerMailings* window = nullptr;
    size_t seen_ = 0;
    const std::string customer = "CC'1       ";
    const std::string fortyBlanks = std::string(40, ' ');
};

TEST_P(MailingsWindowTest, LoadsThePartnersRowsKeepingAContactThatIsGone) {
    Open();
    EXPECT_EQ(window->GetTitle(), window->TitleText());
    EXPECT_TRUE(window->TypeButton('C')->GetValue());
    EXPECT_FALSE(window->SaveButton()->IsEnabled());
    EXPECT_EQ(window->DocKind()->GetSelected(), window->NoKindIndex());
    ChoosePartner("C'1");
    EXPECT_EQ(Trimmed(window->PartnerName()->GetText()), "Cliente Uno");
    EXPECT_TRUE(window->ByMailButton()->GetValue());
    EXPECT_EQ(window->Recipients()->GetHeaderText(), Text(60108));
    EXPECT_EQ(Listed(), (Rows{Row("FT", "001", "Rossi Mario", "rossi@example.it", "111", true),
                              Row("FT", "007", "", "", "", true)}));
    EXPECT_TRUE(window->SaveButton()->IsEnabled());
    EXPECT_TRUE(window->DeleteButton()->IsEnabled());
    EXPECT_FALSE(window->IsModified()) << "the stored rows are nothing to lose";

    ChoosePartner("F1");
    EXPECT_TRUE(window->TypeButton('F')->GetValue()) << "the partner's own kind";
    EXPECT_FALSE(window->TypeButton('C')->GetValue());
    EXPECT_TRUE(window->ByFaxButton()->GetValue()) << "its documents go by fax";
    EXPECT_EQ(window->Recipients()->GetHeaderText(), Text(60109));
    EXPECT_EQ(Listed(), Rows{});
    EXPECT_FALSE(window->SaveButton()->IsEnabled());

    ChoosePartner("NONE");
    EXPECT_EQ(Boxes(), Rows{Text(60110) + "|" + Text(60111)});
    EXPECT_EQ(Trimmed(window->PartnerName()->GetText()), "");
    EXPECT_FALSE(window->SaveButton()->IsEnabled());
    ChoosePartner("");
    ASSERT_TRUE(TestInput::Click(*window->TypeButton('P')));
    EXPECT_TRUE(window->TypeButton('P')->GetValue());
    EXPECT_FALSE(window->TypeButton('F')->GetValue());
}

TEST_P(MailingsWindowTest, AddsInKeyOrderUpToTheLimits) {
    Open();
    ChoosePartner("C'1");
    Add("FT", "003");
    Add("FT", "002");
    Add("NC", "001");
    EXPECT_EQ(Boxes(), Rows{});
    EXPECT_EQ(Listed(), (Rows{Row("FT", "001", "Rossi Mario", "rossi@example.it", "111", true),
                              Row("FT", "002", "Bianchi Anna", "bianchi@example.it", "02        222", true),
                              Row("FT", "003", "003", "", "", true), Row("FT", "007", "", "", "", true),
                              Row("NC", "001", "Rossi Mario", "rossi@example.it", "111", true)}));
    EXPECT_TRUE(window->IsModified()) << "rows added";
    Add("FT", "001");
    EXPECT_EQ(Boxes(), (Rows{Text(60122) + "|" + Text(60123), Text(60124) + "|" + "per tipo documento inviato per e-mail (4)."}));
    Add("FT", "005");
    EXPECT_EQ(Boxes(), (Rows{Text(60124) + "|" + "per tipo documento inviato per e-mail (4)."})) << "a fifth by e-mail";
    EXPECT_EQ(Listed().size(), 5u);

    ChoosePartner("F1");
    Add("FT", "001");
    Add("FT", "002");
    EXPECT_EQ(Boxes(), (Rows{Text(60124) + "|" + Text(60130)})) << "one recipient by fax";
    EXPECT_EQ(Listed(), (Rows{Row("FT", "001", "Fornitore Uno", "f1@example.it", "333", false)}));

    // Fine asks before it drops the rows added.
    ModalScript::Answer({ModalAction::Button(20004)});
    window->DoCommand(20006, 0);
    EXPECT_TRUE(IsOpen(window)) << "answered no";
    ModalScript::Answer({ModalAction::Button(20003)});
    window->DoCommand(20006, 0);
    CApplication::ProcessEvents();
    EXPECT_FALSE(IsOpen(window));
    window = nullptr;
    EXPECT_EQ(Stored("FF1        "), Rows{}) << "nothing written";
}

TEST_P(MailingsWindowTest, AddsByKindForEveryTypeOfTheKind) {
    Open();
    ChoosePartner("C'1");
    Add("", "001", KindIndex('F'));
    EXPECT_EQ(Trimmed(window->DocType()->GetText()), "");
    EXPECT_EQ(Boxes(), Rows{}) << "the type that has the contact already is skipped without a word";
    const std::string rossi = Row("FD", "001", "Rossi Mario", "rossi@example.it", "111", true);
    EXPECT_EQ(Listed(), (Rows{rossi, Row("FT", "001", "Rossi Mario", "rossi@example.it", "111", true),
                              Row("FT", "007", "", "", "", true)}))
        << "the inactive type of the kind is left out";
    Enter(window->DocType(), "NC");
    EXPECT_EQ(window->DocKind()->GetSelected(), window->NoKindIndex()) << "a type resets the kind";
    EXPECT_EQ(Trimmed(window->DocTypeName()->GetText()), "Nota credito");
}

TEST_P(MailingsWindowTest, RefusesWhatCannotBeAdded) {
    struct Case {
        const char* name;
        bool partner;
        const char *type, *contact;
        int kind;
        Rows boxes;
    };
    const Case cases[] = {
        {"no partner", false, "FT", "001", -1, {Text(60112), Text(60112)}},
        {"unknown contact", true, "FT", "099", -1, {Text(60113), Text(60113)}},
        {"inactive contact", true, "FT", "009", -1, {Text(60114), Text(60114)}},
        {"unknown type", true, "ZZ", "001", -1, {Text(60116), Text(60116)}},
        {"inactive type", true, "XX", "001", -1, {Text(60115), Text(60115)}},
        {"a kind without types", true, "", "001", KindIndex('S'), {Text(60120) + "|" + Text(60121)}},
    };
    for (const Case& c : cases) {
        Open();
        if (c.partner) ChoosePartner("C'1");
        Boxes();
        const Rows before = Listed();
        Add(c.type, c.contact, c.kind);
        EXPECT_EQ(Boxes(), c.boxes) << c.name;
        EXPECT_EQ(Listed(), before) << c.name;
        window->Close();
        CApplication::ProcessEvents();
    }

    Open();
    ChoosePartner("C'1");
    Enter(window->DocType(), "NC");
    Enter(window->Contact(), "001");
    window->DocKind()->SetSelected(KindIndex('N'));
    EXPECT_TRUE(TestInput::Click(*window->AddButton()));
    EXPECT_EQ(Boxes(), (Rows{Text(60117) + "|" + Text(60118) + "|" + Text(60119)}))
        << "a type and a kind together (the kind set without its event)";
    window->DoCommand(QVWCustomerMailings::DocKindId, 0);
    EXPECT_EQ(Trimmed(window->DocType()->GetText()), "") << "choosing a kind clears the type";
}

TEST_P(MailingsWindowTest, SalvaReplacesOnlyThePartnersRows) {
    Open();
    ChoosePartner("C'1");
    Add("NC", "002");
    window->Recipients()->SetSelection(0);
    window->DoCommand(20022, 0);
    ASSERT_EQ(Listed().size(), 2u);
    TestInput::PressKey(*window, Key::Ctrl('j'), false, true);
    CApplication::ProcessEvents();
    EXPECT_FALSE(IsOpen(window)) << "Salva closes the window";
    window = nullptr;
    EXPECT_EQ(Stored(customer), (Rows{"FT/007/F", "NC/002/N"})) << "each row with its own type's kind; the gone contact kept";
    EXPECT_EQ(Trimmed(QueryText("SELECT UTENTE FROM INVII WHERE TIPODOCUM='NC'")), "TESTER");
    EXPECT_EQ(QueryText("SELECT ULT_AGG || STATO FROM INVII WHERE TIPODOCUM='NC'"), "20260115S");
    EXPECT_EQ(Stored("CC2        "), (Rows{"FT/001/F"})) << "another partner's rows stay";
    EXPECT_FALSE(Db()->InTransaction());
}

TEST_P(MailingsWindowTest, RefusedWriteKeepsStoredRowsAndTheWindow) {
    if (IsPostgres()) {
        ASSERT_TRUE(Db()->ExecuteDirect("CREATE FUNCTION REFUSEROW() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION "
                                        "'rifiutato'; END $$ LANGUAGE plpgsql"));
        ASSERT_TRUE(Db()->ExecuteDirect("CREATE TRIGGER TREFUSE BEFORE INSERT ON INVII FOR EACH ROW WHEN "
                                        "(NEW.TIPODOCUM = 'NC') EXECUTE FUNCTION REFUSEROW()"));
    } else {
        ASSERT_TRUE(Db()->ExecuteDirect("CREATE TRIGGER TREFUSE BEFORE INSERT ON INVII WHEN NEW.TIPODOCUM = 'NC' "
                                        "BEGIN SELECT RAISE(ABORT, 'rifiutato'); END"));
    }
    Db()->CommitTransaction();
    Open();
    ChoosePartner("C'1");
    Add("NC", "002");
    const Rows shown = Listed();
    TestInput::PressKey(*window, Key::Ctrl('j'), false, true);
    CApplication::ProcessEvents();
    Errors().clear();
    ASSERT_TRUE(IsOpen(window)) << "the window stays";
    EXPECT_EQ(Listed(), shown);
    EXPECT_TRUE(window->SaveButton()->IsEnabled());
    EXPECT_FALSE(Db()->InTransaction()) << "rolled back";
    EXPECT_EQ(Stored(customer), (Rows{"FT/001/F", "FT/007/F"})) << "nothing deleted";

    if (IsPostgres()) {
        ASSERT_TRUE(Db()->ExecuteDirect(
            "CREATE TRIGGER TREFUSEDEL BEFORE DELETE ON INVII FOR EACH ROW EXECUTE FUNCTION REFUSEROW()"));
    } else {
        ASSERT_TRUE(Db()->ExecuteDirect(
            "CREATE TRIGGER TREFUSEDEL BEFORE DELETE ON INVII BEGIN SELECT RAISE(ABORT, 'rifiutato'); END"));
    }
    Db()->CommitTransaction();
    ModalScript::Answer({ModalAction::Button(20003)});
    window->DoCommand(20008, 0);
    Errors().clear();
    ASSERT_TRUE(IsOpen(window));
    EXPECT_EQ(Stored(customer), (Rows{"FT/001/F", "FT/007/F"}));
    EXPECT_EQ(Listed(), shown) << "a deletion that was not written keeps the list too";
}

TEST_P(MailingsWindowTest, CancellaDeletesThePartnersRowsAfterTheQuestion) {
    Open();
    ChoosePartner("C'1");
    ModalScript::Answer({ModalAction::Button(20004)});
    window->DoCommand(20008, 0);
    ASSERT_TRUE(IsOpen(window));
    EXPECT_EQ(Stored(customer).size(), 2u) << "answered no";
    ModalScript::Answer({ModalAction::Button(20003)});
    window->DoCommand(20008, 0);
    CApplication::ProcessEvents();
    EXPECT_FALSE(IsOpen(window));
    window = nullptr;
    EXPECT_EQ(Stored(customer), Rows{});
    EXPECT_EQ(Stored("CC2        ").size(), 1u);
}

TEST_P(MailingsWindowTest, OpenedForTheOwnersPartner) {
    OwnerStandIn owner;
    owner.code = "C'1";
    owner.byMail = false;
    Open(&owner);
    EXPECT_EQ(Trimmed(window->PartnerName()->GetText()), "Cliente Uno");
    EXPECT_FALSE(window->PartnerCode()->IsEnabled());
    for (char type : {'C', 'F', 'P'}) EXPECT_FALSE(window->TypeButton(type)->IsEnabled());
    EXPECT_TRUE(window->ByFaxButton()->GetValue()) << "the owner's choice, not the stored flag";
    EXPECT_EQ(window->Recipients()->GetHeaderText(), Text(60109));
    EXPECT_EQ(Listed(), (Rows{Row("FT", "001", "Rossi Mario", "rossi@example.it", "111", false),
                              Row("FT", "007", "", "", "", false)}));
    Add("NC", "001");
    Add("NC", "002");
    EXPECT_EQ(Boxes(), (Rows{Text(60124) + "|" + Text(60130)}));
    QVWCustomerMailings* shown = window;
    TestInput::PressKey(*window, Key::Ctrl('j'), false, true);
    CApplication::ProcessEvents();
    window = nullptr;
    EXPECT_EQ(owner.closed, std::vector<QVWCustomerMailings*>{shown});
    EXPECT_EQ(Stored(customer), (Rows{"FT/001/F", "FT/007/F", "NC/001/N"}));
}

}  // namespace

TELVO_DB_TEST_SUITE(MailingsWindowTest);
