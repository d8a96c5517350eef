// The addresses behind the contact records, read from their own table on both databases: an
// address found by party and code (quotes in the party code), an unknown or hostile code not
// found and leaving nothing behind, the contact's print line naming its address, and the search
// list kept to the party named.
#include "db/QVDbase.h"
#include "partners/PartyAddresses.h"
#include "partners/QVObjTABRIAZ.h"
#include "support/RecordTest.h"
#include "tables/QVObjINDSPED.h"
#include "tables/QVObjTABMANS.h"
#include "vat/QVObjCLIFO.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {
using List = std::vector<std::string>;

template <size_t N>
void Set(char (&field)[N], const char* text) {
    std::snprintf(field, N, "%s", text);
}

std::string Trimmed(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}
}  // namespace

class ContactAddressesTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        if (HasFatalFailure()) return;
        QVObjINDSPED addresses(Db(), Db(), false, 6);
        ASSERT_TRUE(addresses.CreateTable(0));
        QVObjTABRIAZ contacts(Db(), Db(), false, 6);
        ASSERT_TRUE(contacts.CreateTable(0));
        QVObjTABMANS roles(Db());
        ASSERT_TRUE(roles.CreateTable(0));
        QVObjCLIFO parties(Db(), "C", false, 6, false);
        ASSERT_TRUE(parties.CreateTable(0));
        Add("C", "O'NEIL", "  1", "Magazzino Nord", "MI", "S");
        Add("C", "O'NEIL", "  2", "Deposito chiuso", "TO", "N");
        Add("F", "O'NEIL", "  1", "Sede fornitore", "BA", "S");
        Add("C", "ALTRO", "  1", "Altro cliente", "RM", "S");
    }
    void Add(const char* type, const char* party, const char* code, const char* name, const char* province,
             const char* active) {
        QVObjINDSPED row(Db(), Db(), false, 6);
        QVObjCLIFO parties(Db(), "C", false, 6, false);
        Set(row.TIPO, type);
        Set(row.CODCF, parties.FormatCodeKey(party));
        Set(row.CODIND, code);
        Set(row.RAGSOC, name);
        Set(row.PROVINCIA, province);
        Set(row.STATO, active);
        Set(row.PTEL, "02");
        Set(row.TEL, "111");
        Set(row.PFAX, "02");
        Set(row.FAX, "222");
        ASSERT_TRUE(row.Append(false));
    }
    std::string Key(const char* party) {
        QVObjCLIFO parties(Db(), "C", false, 6, false);
        return parties.FormatCodeKey(party);
    }
};

TEST_P(ContactAddressesTest, FindsTheAddressOfTheParty) {
    struct Case {
        const char *type, *party, *code;
        bool found;
        const char *name, *province;
        bool active;
    };
    const Case cases[] = {
        {"C", "O'NEIL", "  1", true, "Magazzino Nord", "MI", true},
        {"C", "O'NEIL", "  2", true, "Deposito chiuso", "TO", false},
        {"F", "O'NEIL", "  1", true, "Sede fornitore", "BA", true},
        {"C", "ALTRO", "  1", true, "Altro cliente", "RM", true},
        {"C", "O'NEIL", "  9", false, "", "", false},
        {"F", "ALTRO", "  1", false, "", "", false},
        {"C", "O'NEIL", "1' OR '1'='1", false, "", "", false},
        {"", "O'NEIL", "  1", false, "", "", false},
        {"C", "", "  1", false, "", "", false},
    };
    PartyAddresses addresses(Db(), Db(), false, 6);
    for (const Case& c : cases) {
        // A hit first, so that a miss shows it leaves nothing of the row read before.
        ASSERT_TRUE(addresses.FindAddress("C", Key("ALTRO").c_str(), "  1"));
        const std::string party = Key(c.party);
        EXPECT_EQ(addresses.FindAddress(c.type, party.c_str(), c.code), c.found) << c.type << c.party << c.code;
        EXPECT_EQ(Trimmed(addresses.AddressName()), c.name) << c.code;
        EXPECT_EQ(Trimmed(addresses.AddressProvince()), c.province) << c.code;
        if (c.found) {
            EXPECT_EQ(addresses.AddressActive(), c.active) << c.code;
            EXPECT_EQ(Trimmed(addresses.PhonePrefix()) + "/" + Trimmed(addresses.Phone()) + "/" +
                          Trimmed(addresses.FaxPrefix()) + "/" + Trimmed(addresses.Fax()),
                      "02/111/02/222");
        } else {
            EXPECT_EQ(std::string(addresses.Phone()) + addresses.Fax(), "");
        }
    }
}

TEST_P(ContactAddressesTest, ContactPrintLineNamesItsAddress) {
    QVObjTABRIAZ contact(Db(), Db(), false, 6);
    Set(contact.CODICE, "001");
    Set(contact.TIPOCF, "C");
    Set(contact.CODCF, contact.FormatPartyKey("O'NEIL"));
    Set(contact.NOMINATIVO, "Rossi Mario");
    Set(contact.CODIND, "  1");
    ASSERT_TRUE(contact.Append(false));
    Set(contact.CODICE, "002");
    Set(contact.CODIND, "  7");
    ASSERT_TRUE(contact.Append(false));

    QVObjTABRIAZ contacts(Db(), Db(), false, 6);
    Set(contacts.thePartyType, "C");
    contacts.ClearRecord();
    Set(contacts.thePartyCode, contacts.FormatPartyKey("O'NEIL"));
    struct Case {
        const char *code, *address, *name, *province;
    };
    for (const Case& c : {Case{"001", "  1", "Magazzino Nord", "MI"}, Case{"002", "  7", "", ""}}) {
        ASSERT_TRUE(contacts.FindByCode(c.code));
        char lines[4][400] = {};
        for (int i = 0; i < 4; ++i) EXPECT_EQ(contacts.FormatPrintLine(lines[i], 0), i == 3);
        char expected[400];
        std::sprintf(expected, "  %3.3s    %50.50s  %2.2s      %3.3s    %30.30s", c.address,
                     (c.name + std::string(50 - std::string(c.name).size(), ' ')).c_str(), c.province, "", "");
        EXPECT_STREQ(lines[1], expected) << c.code << ": an unknown address prints blank";
    }
}

TEST_P(ContactAddressesTest, SearchListKeepsToTheParty) {
    PartyAddresses addresses(Db(), Db(), false, 6);
    QVObject* list = addresses.SearchRecord();
    ASSERT_NE(list, nullptr);
    auto codes = [&](int key) {
        List found = Keys(*list, key, list->BrowseFrom("", key));
        std::sort(found.begin(), found.end());
        return found;
    };
    EXPECT_EQ(codes(1), List{}) << "no party named: no addresses";
    addresses.SetParty("C", Key("O'NEIL").c_str());
    EXPECT_EQ(codes(1), (List{"  1", "  2"}));
    EXPECT_EQ(codes(0), (List{"  1", "  2"}));
    addresses.FindAddress("C", Key("O'NEIL").c_str(), "  9");
    addresses.ClearAddress();
    EXPECT_EQ(codes(1), (List{"  1", "  2"})) << "emptying the address read keeps the party";
    addresses.SetParty("F", Key("O'NEIL").c_str());
    EXPECT_EQ(codes(1), (List{"  1"}));
    addresses.FindAddress("C", Key("ALTRO").c_str(), "  1");
    EXPECT_EQ(codes(0), (List{"  1"})) << "a lookup names the party too";
    addresses.SetParty("C", "");
    EXPECT_EQ(codes(1), List{});
}

TELVO_DB_TEST_SUITE(ContactAddressesTest);
