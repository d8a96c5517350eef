// The contact persons of a party on both databases: the party-scoped selections with quotes in
// the codes, the browse lines in normal and pick mode, the four print lines, the invoice contact,
// the unique contact code and the party-wide change and deletion inside the caller's transaction.
#include "db/QVDbase.h"
#include "db/RecordSettings.h"
#include "AddressStandIn.h"
#include "partners/QVObjTABRIAZ.h"
#include "support/RecordTest.h"
#include "tables/QVObjTABMANS.h"
#include "vat/QVObjCLIFO.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>


class ContactRecordTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        if (HasFatalFailure()) return;
        AddressStandIn::Install();
        AddressStandIn::Table()["C|O'NEIL    |001"] = {"Magazzino Nord", "MI", true, "", "", "", ""};
        QVObjTABRIAZ contacts(Db(), Db(), false, 6);
        ASSERT_TRUE(contacts.CreateTable(0));
        QVObjTABMANS roles(Db());
        ASSERT_TRUE(roles.CreateTable(0));
        QVObjCLIFO parties(Db(), "C", false, 6, false);
        ASSERT_TRUE(parties.CreateTable(0));
        AddParty("C", "O'NEIL", "Irish Pub S.r.l.");
        AddRole("AMM", "Amministrazione");
        AddressStandIn::Calls().clear();
        Add("C", "O'NEIL", "001", "Rossi Mario", "AMM", "001");
        Add("C", "O'NEIL", "0'2", "Bianchi Anna");
        Add("C", "O'NEIL", "003", "Verdi Carlo");
        Add("F", "O'NEIL", "001", "Fornitore Uno");
        Add("C", "ALTRO", "001", "Neri Luca");
    }
    void TearDown() override {
        AddressStandIn::Uninstall();
        RecordTest::TearDown();
    }
    void AddParty(const char* type, const char* code, const char* name) {
        QVObjCLIFO party(Db(), type, false, 6, false);
        party.SetType(type);
        party.ClearRecord();
        std::snprintf(party.CODICE, sizeof party.CODICE, "%s", party.FormatCodeKey(code));
        std::snprintf(party.RAGIONESOC, sizeof party.RAGIONESOC, "%s", name);
        ASSERT_TRUE(party.Append(false));
    }
    void AddRole(const char* code, const char* name) {
        QVObjTABMANS role(Db());
        role.ClearRecord();
        std::snprintf(role.CODICE, sizeof role.CODICE, "%s", code);
        std::snprintf(role.DESCRIZION, sizeof role.DESCRIZION, "%s", name);
        ASSERT_TRUE(role.Append(false));
    }
    void Add(const char* type, const char* party, const char* code, const char* name, const char* role = "",
             const char* address = "", const char* b2b = "N") {
        QVObjTABRIAZ contact(Db(), Db(), false, 6);
        std::snprintf(contact.CODICE, sizeof contact.CODICE, "%s", code);
        std::snprintf(contact.TIPOCF, sizeof contact.TIPOCF, "%s", type);
        std::snprintf(contact.CODCF, sizeof contact.CODCF, "%s", contact.FormatPartyKey(party));
        std::snprintf(contact.NOMINATIVO, sizeof contact.NOMINATIVO, "%s", name);
        std::snprintf(contact.MANSIONE, sizeof contact.MANSIONE, "%s", role);
        std::snprintf(contact.CODIND, sizeof contact.CODIND, "%s", address);
        std::snprintf(contact.PTEL, sizeof contact.PTEL, "02");
        std::snprintf(contact.TEL, sizeof contact.TEL, "1234567");
        std::snprintf(contact.PFAX, sizeof contact.PFAX, "02  ");
        std::snprintf(contact.FAX, sizeof contact.FAX, "7654321");
        std::snprintf(contact.E_MAILL, sizeof contact.E_MAILL, "%s@example.it", code);
        std::snprintf(contact.CONTATB2B, sizeof contact.CONTATB2B, "%s", b2b);
        ASSERT_TRUE(contact.Append(false));
    }
    static std::string Padded(std::string text, size_t width) {
        text.resize(width, ' ');
        return text;
    }
    static std::string Trimmed(std::string text) {
        text.erase(text.find_last_not_of(' ') + 1);
        return text;
    }
    // A record on the party, type and code given (the code in key form).
    std::unique_ptr<QVObjTABRIAZ> On(const char* type, const char* party) {
        auto contacts = std::make_unique<QVObjTABRIAZ>(Db(), Db(), false, 6);
        std::snprintf(contacts->thePartyType, sizeof contacts->thePartyType, "%s", type);
        contacts->ClearRecord();
        std::snprintf(contacts->thePartyCode, sizeof contacts->thePartyCode, "%s", contacts->FormatPartyKey(party));
        return contacts;
    }
};

TEST_P(ContactRecordTest, SelectionsStayWithinTheParty) {
    Db()->EnableOrderBy(true);
    auto contacts = On("C", "O'NEIL");
    EXPECT_EQ(Keys(*contacts, 0, contacts->BrowseFrom("", 0)), (std::vector<std::string>{"0'2", "001", "003"}))
        << "by name: Bianchi, Rossi, Verdi";
    EXPECT_EQ(Keys(*contacts, 1, contacts->BrowseFrom("002", 1)), (std::vector<std::string>{"003"}));
    EXPECT_EQ(Keys(*contacts, 0, contacts->BrowseRange("0'2", "001", 0)), (std::vector<std::string>{"0'2", "001"}))
        << "key 0 ranges over the code too";
    EXPECT_FALSE(contacts->BrowseFrom("", 2));
    EXPECT_FALSE(contacts->BrowseRange("", "zzz", 2));
    ASSERT_TRUE(contacts->FindByCode("0'2"));
    EXPECT_EQ(Trimmed(contacts->NOMINATIVO), "Bianchi Anna");
    EXPECT_FALSE(contacts->FindByCode("0' OR '1'='1"));
    auto suppliers = On("F", "O'NEIL");
    EXPECT_EQ(Keys(*suppliers, 1, suppliers->BrowseFrom("", 1)), (std::vector<std::string>{"001"}));
    suppliers->thePickMode = true;
    suppliers->thePickEmail = true;
    std::vector<std::string> picked;
    char line[400];
    for (bool more = suppliers->BrowseFrom("", 1); more; more = suppliers->Fetch())
        while (true) {
            bool last = suppliers->FormatBrowseLine(line, 1);
            picked.push_back(line + 80);
            if (last) break;
        }
    EXPECT_EQ(picked.size(), 8u) << "pick mode lists the code of every party type, two lines a contact";
    EXPECT_STREQ(contacts->GetBrowseTitle(), "Ricerca Riferimenti");
    EXPECT_EQ(contacts->GetKeyCount(), 2);
    EXPECT_STREQ(contacts->GetKeyMask(1), "XXX");
    EXPECT_EQ(contacts->GetKeyMask(2), nullptr);
}

struct BrowseCase {
    const char* name;
    bool pick, email;
    int key;
    const char* line;
    const char* value;
    bool last;
};

TEST_P(ContactRecordTest, BrowseLinesInNormalAndPickMode) {
    const std::string name50 = Padded("Rossi Mario", 50);
    const std::string mail64 = Padded("001@example.it", 64);
    const std::string fax = Padded("027654321", 32);
    const BrowseCase cases[] = {
        {"NormalName", false, false, 0, "001 ", "001", true},
        {"NormalCode", false, false, 1, "001 ", "001", true},
        {"PickMailFirst", true, true, 0, "001 ", mail64.c_str(), false},
        {"PickMailSecond", true, true, 0, "    001@example.it", mail64.c_str(), true},
        {"PickFaxFirst", true, false, 1, "001 ", fax.c_str(), false},
        {"PickFaxSecond", true, false, 1, "    027654321", fax.c_str(), true},
    };
    auto contacts = On("C", "O'NEIL");
    ASSERT_TRUE(contacts->FindByCode("001"));
    for (const BrowseCase& c : cases) {
        SCOPED_TRACE(c.name);
        contacts->thePickMode = c.pick;
        contacts->thePickEmail = c.email;
        char buffer[400] = {};
        EXPECT_EQ(contacts->FormatBrowseLine(buffer, c.key), c.last);
        std::string line = buffer;
        if (std::string(c.name).rfind("Second") == std::string::npos)
            EXPECT_EQ(line, std::string(c.line) + name50);
        else
            EXPECT_EQ(line, std::string(c.line) + std::string(c.email ? 50 : 23, ' '));
        EXPECT_EQ(std::string(buffer + 80), c.value);
    }
    char buffer[400] = "untouched";
    contacts->thePickMode = false;
    EXPECT_TRUE(contacts->FormatBrowseLine(buffer, 3));
    EXPECT_STREQ(buffer, "untouched");
}

TEST_P(ContactRecordTest, FourPrintLinesWithAndWithoutTheParty) {
    auto contacts = On("C", "O'NEIL");
    std::vector<std::pair<std::string, bool>> lines = PrintLines(*contacts, contacts->FindByCode("001"));
    char expected[4][400];
    // The columns as their fixed-width buffers hold them: blank-padded to their width.
    std::sprintf(expected[0], " S   C        O'NEIL %s  001  %s", Padded("Irish Pub S.r.l.", 50).c_str(),
                 Padded("Rossi Mario", 50).c_str());
    std::sprintf(expected[1], "  001    %50.50s  MI      AMM    %s", "Magazzino Nord", Padded("Amministrazione", 30).c_str());
    std::sprintf(expected[2], "  02         1234567%s   02         7654321%s", std::string(23, ' ').c_str(),
                 std::string(23, ' ').c_str());
    std::sprintf(expected[3], "  %30.30s   %30.30s   %s", "", "", Padded("001@example.it", 30).c_str());
    ASSERT_EQ(lines.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(lines[i].first, expected[i]) << i;
        EXPECT_EQ(lines[i].second, i == 3);
    }
    EXPECT_EQ(AddressStandIn::Calls(), (std::vector<std::string>{"C|O'NEIL    |001"}));

    auto orphans = On("C", "ALTRO");
    lines = PrintLines(*orphans, orphans->FindByCode("001"));
    ASSERT_EQ(lines.size(), 4u);
    std::sprintf(expected[0], " S   001  %s   C       ALTRO  %50.50s", Padded("Neri Luca", 50).c_str(), "");
    std::sprintf(expected[1], "  %3.3s    %50.50s  %2.2s      %3.3s    %30.30s", "", "", "", "", "");
    EXPECT_EQ(lines[0].first, expected[0]);
    EXPECT_EQ(lines[1].first, expected[1]) << "no address and no role: blank";
    char untouched[16] = "same";
    EXPECT_TRUE(orphans->FormatPrintLine(untouched, 2));
    EXPECT_STREQ(untouched, "same");
}

TEST_P(ContactRecordTest, RecordTextLeavesTheInvoiceFlagOut) {
    auto contacts = On("C", "O'NEIL");
    ASSERT_TRUE(contacts->FindByCode("0'2"));
    std::snprintf(contacts->CONTATB2B, sizeof contacts->CONTATB2B, "S");
    std::string text = RecordText(*contacts);
    EXPECT_EQ(text.substr(0, 29), "10123\n0'2\nC\nO'NEIL    \n\nBianc");
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 17);
    QVObjTABRIAZ read(Db(), Db(), false, 6);
    ASSERT_TRUE(ReadText(read, text));
    EXPECT_EQ(Trimmed(read.NOMINATIVO), "Bianchi Anna");
    EXPECT_EQ(Trimmed(read.E_MAILL), "0'2@example.it");
    EXPECT_STREQ(read.CONTATB2B, "N");
    EXPECT_FALSE(ReadText(read, text.substr(0, text.size() / 2)));
}

TEST_P(ContactRecordTest, InvoiceContactAndUniqueCode) {
    Add("C", "O'NEIL", "004", "Fatture Elettroniche", "", "", "S");
    auto contacts = On("C", "O'NEIL");
    ASSERT_TRUE(contacts->FindB2BContact(contacts->thePartyCode));
    EXPECT_STREQ(contacts->CODICE, "004");
    contacts->thePartyType[0] = 'F';
    EXPECT_FALSE(contacts->FindB2BContact(contacts->thePartyCode)) << "the supplier of that code has none";
    EXPECT_FALSE(contacts->FindB2BContact("O' OR '1'='1"));

    UniqueIndexes = true;
    ASSERT_TRUE(contacts->RebuildIndexes());
    EXPECT_EQ(IndexCount("TABRIAZ"), "2");
    QVObjTABRIAZ twin(Db(), Db(), false, 6);
    std::snprintf(twin.CODICE, sizeof twin.CODICE, "001");
    std::snprintf(twin.TIPOCF, sizeof twin.TIPOCF, "C");
    std::snprintf(twin.CODCF, sizeof twin.CODCF, "%s", twin.FormatPartyKey("O'NEIL"));
    EXPECT_FALSE(twin.Append(false)) << "a second contact 001 of the same customer";
    Errors().clear();
    std::snprintf(twin.TIPOCF, sizeof twin.TIPOCF, "P");
    EXPECT_TRUE(twin.Append(false)) << "the prospect of that code is another party";
}

struct PartyWideCase {
    const char* name;
    bool deleteThem;
    bool callerRollsBack;
    const char* remaining;   // contacts of O'NEIL left
    const char* customers;   // of which customer contacts
};

TEST_P(ContactRecordTest, PartyWideChangesJoinTheCallersTransaction) {
    const PartyWideCase cases[] = {
        {"ConvertCommitted", false, false, "4", "4"},
        {"ConvertRolledBack", false, true, "4", "3"},
        {"DeleteCommitted", true, false, "0", "0"},
        {"DeleteRolledBack", true, true, "4", "3"},
    };
    const std::string party = "CODCF='O''NEIL    '";
    for (const PartyWideCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Db()->ExecuteDirect("DELETE FROM TABRIAZ"));
        Add("C", "O'NEIL", "001", "Rossi Mario");
        Add("C", "O'NEIL", "002", "Bianchi Anna");
        Add("C", "O'NEIL", "003", "Verdi Carlo");
        Add("P", "O'NEIL", "001", "Prospect Uno");
        Add("C", "ALTRO", "001", "Neri Luca");
        Db()->EnableTransactions(true);
        ASSERT_TRUE(Db()->ExecuteDirect("UPDATE TABRIAZ SET NOMINATIVO='x' WHERE CODCF='ALTRO     '"));
        QVObjTABRIAZ contacts(Db(), Db(), false, 6);
        EXPECT_TRUE(c.deleteThem ? contacts.DeletePartyContacts("O'NEIL") : contacts.MakeCustomerContacts("O'NEIL"));
        EXPECT_TRUE(Db()->InTransaction()) << "the caller's transaction is still open";
        if (c.callerRollsBack) Db()->RollbackTransaction();
        else Db()->CommitTransaction();
        Db()->EnableTransactions(false);
        EXPECT_EQ(QueryText("SELECT COUNT(*) FROM TABRIAZ WHERE " + party), c.remaining);
        EXPECT_EQ(QueryText("SELECT COUNT(*) FROM TABRIAZ WHERE TIPOCF='C' AND " + party), c.customers);
        EXPECT_EQ(QueryText("SELECT COUNT(*) FROM TABRIAZ WHERE CODCF='ALTRO     '"), "1");
    }
    QVObjTABRIAZ alone(Db(), Db(), false, 6);
    EXPECT_TRUE(alone.DeletePartyContacts("O'NEIL' OR '1'='1"));
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM TABRIAZ"), "5") << "a quote in the code names no other party";
    ASSERT_TRUE(Db()->ExecuteDirect("DROP TABLE TABRIAZ"));
    EXPECT_FALSE(alone.MakeCustomerContacts("O'NEIL")) << "a failed statement is reported";
    EXPECT_FALSE(Db()->InTransaction());
    Errors().clear();
}

TELVO_DB_TEST_SUITE(ContactRecordTest);
