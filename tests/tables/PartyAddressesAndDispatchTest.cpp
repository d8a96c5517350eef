// The further addresses of customers and suppliers and their document dispatch settings, on both
// databases: selections kept to the owner's party, the three search lines and four print lines of
// an address, the title by party type, the record texts; the dispatch settings with their
// contacts, the 18-character key read at fixed places, the party operations in the caller's
// transaction or their own.
#include "db/QVDbase.h"
#include "db/RecordSettings.h"
#include "support/RecordTest.h"
#include "tables/QVObjINDSPED.h"
#include "tables/QVObjINVII.h"
#include "tables/QVObjSTATIEST.h"
#include "vat/QVObjCLIFO.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {
using List = std::vector<std::string>;
std::string Padded(const std::string& text, size_t width) { return text + std::string(width - text.size(), ' '); }
std::string Right(const std::string& text, size_t width) { return std::string(width - text.size(), ' ') + text; }
template <size_t N>
void Set(char (&field)[N], const char* text) {
    std::snprintf(field, N, "%s", text);
}
}  // namespace

class PartyAddressesTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        if (HasFatalFailure()) return;
        QVObjINDSPED addresses(Db(), Db(), true, 6);
        ASSERT_TRUE(addresses.CreateTable(0));
        QVObjCLIFO partners(Db(), "C", true, 6, false);
        ASSERT_TRUE(partners.CreateTable(0));
        QVObjSTATIEST countries(Db());
        ASSERT_TRUE(countries.CreateTable(0));
        ASSERT_TRUE(Db()->ExecuteDirect("INSERT INTO STATIEST (CODICE, DENOMINAZI, STATO) VALUES ('087', 'Francia', 'S')"));
        Set(partners.CODICE, partners.FormatCodeKey("15"));
        Set(partners.RAGIONESOC, "Rossi Spa");
        ASSERT_TRUE(partners.Append(false));
        ASSERT_TRUE(Add("C", "15", "001", "Magazzino Nord", "Via Alpi 1", "Torino", "10100", "TO", "Torino centro"));
        ASSERT_TRUE(Add("C", "15", "002", "Deposito Sud", "Via Mare 2", "Bari", "70100", "BA", ""));
        ASSERT_TRUE(Add("F", "15", "001", "Fornitore sede", "Via Po 3", "Asti", "14100", "AT", ""));
        ASSERT_TRUE(Add("C", "16", "001", "Altro cliente", "Via Uno", "Roma", "00100", "RM", ""));
    }
    void TearDown() override {
        FourLinePartnerSearch = false;
        RecordTest::TearDown();
    }
    bool Add(const char* type, const char* code, const char* address, const char* name, const char* street,
             const char* place, const char* postcode, const char* province, const char* municipality) {
        QVObjINDSPED row(Db(), Db(), true, 6);
        QVObjCLIFO partners(Db(), "C", true, 6, false);
        Set(row.TIPO, type);
        Set(row.CODCF, partners.FormatCodeKey(code));
        Set(row.CODIND, address);
        Set(row.RAGSOC, name);
        Set(row.INDIR, street);
        Set(row.LOCALITA, place);
        Set(row.CAP, postcode);
        Set(row.PROVINCIA, province);
        Set(row.DES_COM, municipality);
        Set(row.STATOES, "087");
        Set(row.PTEL, "011");
        Set(row.TEL, "123456");
        return row.Append(false);
    }
};

TEST_P(PartyAddressesTest, SelectionsKeepToTheParty) {
    QVObjINDSPED addresses(Db(), Db(), true, 6);
    EXPECT_STREQ(addresses.GetBrowseTitle(), "Indirizzi");
    addresses.SetPartyType("Cliente");
    addresses.SetPartyCode("15");
    EXPECT_STREQ(addresses.GetPartyType(), "C");
    EXPECT_EQ(std::string(addresses.GetBrowseTitle()), "Indirizzi del cliente " + Right("15", 10));
    EXPECT_STREQ(addresses.GetKeyMask(1), "###");
    for (bool order : {true, false}) {
        Db()->EnableOrderBy(order);
        List codes = Keys(addresses, 1, addresses.BrowseFrom("", 1));
        std::sort(codes.begin(), codes.end());
        EXPECT_EQ(codes, (List{"001", "002"})) << "the customer's own addresses";
    }
    Db()->EnableOrderBy(true);
    EXPECT_EQ(Keys(addresses, 0, addresses.BrowseFrom("E", 0)), (List{"001"}));
    Db()->SetSearchMode(3);
    EXPECT_EQ(Keys(addresses, 0, addresses.BrowseFrom("o", 0)), (List{"002", "001"}))
        << "the search mode keeps the party: names containing 'o' of customer 15 only";
    EXPECT_FALSE(addresses.BrowseFrom("", 2));
    ASSERT_TRUE(addresses.FindByCode("001"));
    EXPECT_EQ(std::string(addresses.CODCF), Right("15", 10)) << "the code in key form";
    EXPECT_EQ(std::string(addresses.RAGSOC), Padded("Magazzino Nord", 50));
    EXPECT_EQ(BrowseLine(addresses, 1), std::make_pair("001 " + Padded("Magazzino Nord", 50), std::string("001")));
    EXPECT_FALSE(addresses.FindByCode("001' OR '1'='1"));
    addresses.SetPartyType("F");
    EXPECT_EQ(std::string(addresses.GetBrowseTitle()), "Indirizzi del fornitore " + Right("15", 10));
    ASSERT_TRUE(addresses.FindByCode("001"));
    EXPECT_EQ(std::string(addresses.RAGSOC), Padded("Fornitore sede", 50));
    Set(addresses.TEL, "999");
    ASSERT_TRUE(addresses.Update(false));
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM INDSPED WHERE TEL='999'"), "1");

    List parties;
    std::string low = Right("15", 10), high = Right("16", 10);
    for (bool more = addresses.BrowseRange(low.c_str(), high.c_str(), 0); more; more = addresses.Fetch())
        parties.push_back(std::string(addresses.TIPO) + addresses.CODIND);
    EXPECT_EQ(parties, (List{"F001"}));
    addresses.ClearRecord();
    EXPECT_STREQ(addresses.GetPartyType(), "");
    EXPECT_STREQ(addresses.IVARID, "S");
    parties.clear();
    for (bool more = addresses.BrowseRange(low.c_str(), high.c_str(), 1); more; more = addresses.Fetch())
        parties.push_back(std::string(addresses.TIPO) + addresses.CODIND);
    std::sort(parties.begin(), parties.end());
    EXPECT_EQ(parties, (List{"C001", "C001", "C002", "F001"})) << "no party type: customers and suppliers alike";
    EXPECT_FALSE(addresses.BrowseRange("", "Z", 2));
    EXPECT_TRUE(Errors().empty());
}

TEST_P(PartyAddressesTest, ThreeSearchLinesWithTheOption) {
    QVObjINDSPED addresses(Db(), Db(), true, 6);
    addresses.SetPartyType("C");
    addresses.SetPartyCode("15");
    Db()->EnableOrderBy(true);
    FourLinePartnerSearch = true;
    ASSERT_TRUE(addresses.BrowseFrom("", 1));
    List lines;
    do {
        char buffer[200];
        for (bool last = false; !last;) {
            last = addresses.FormatBrowseLine(buffer, 1);
            lines.push_back(std::string(buffer) + "|" + (buffer + 80));
        }
    } while (addresses.Fetch());
    EXPECT_EQ(lines, (List{"001 " + Padded("Magazzino Nord", 50) + "|001", "    " + Padded("Via Alpi 1", 35) + "|001",
                           "    10100 TO " + Padded("Torino centro", 50) + "|001", "002 " + Padded("Deposito Sud", 50) + "|002",
                           "    " + Padded("Via Mare 2", 35) + "|002", "    70100 BA " + Padded("Bari", 35) + "|002"}))
        << "a blank municipality shows the place";
    char kept[200] = "kept";
    EXPECT_TRUE(addresses.FormatBrowseLine(kept, 2));
    EXPECT_STREQ(kept, "kept");
}

TEST_P(PartyAddressesTest, FourPrintLinesAndRecordText) {
    QVObjINDSPED addresses(Db(), Db(), true, 6);
    addresses.SetPartyType("C");
    addresses.SetPartyCode("15");
    Db()->EnableOrderBy(true);
    std::string low = Right("15", 10);
    ASSERT_TRUE(addresses.BrowseRange(low.c_str(), low.c_str(), 1));
    std::vector<std::pair<std::string, bool>> lines = PrintLines(addresses, true);
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0], std::make_pair("  S   C       15  " + Padded("Rossi Spa", 50) + "   001   " + Padded("Magazzino Nord", 50),
                                       false));
    EXPECT_EQ(lines[1], std::make_pair("  " + Padded("Via Alpi 1", 35) + "  " + Padded("Torino", 35) + "  10100" +
                                           std::string(12, ' '),
                                       false));
    EXPECT_EQ(lines[2], std::make_pair("  087  " + Padded("Francia", 50) + "   " + std::string(4, ' ') + "  " +
                                           Padded("Torino centro", 50),
                                       false));
    EXPECT_EQ(lines[3], std::make_pair("  " + Padded("011", 10) + "  " + Padded("123456", 30) + "   " + std::string(10, ' ') +
                                           "  " + std::string(30, ' ') + "   S",
                                       true));
    EXPECT_EQ(lines[4].first.substr(0, 18), "  S   C       15  ") << "the next address begins with the party line";
    ASSERT_TRUE(addresses.FindByCode("002"));
    std::string text = RecordText(addresses);
    EXPECT_EQ(text, "10061\nC\n" + Right("15", 10) + "\n002\n" + Padded("Deposito Sud", 50) + "\n" + Padded("Via Mare 2", 35) +
                        "\n" + Padded("Bari", 35) + "\n70100\n087\n\n" + Padded("011", 10) + "\n" + Padded("123456", 30) +
                        "\n\n\nS\nS\n\n\nBA   \n");
    QVObjINDSPED copy(Db(), Db(), true, 6);
    Set(copy.PEC_254, "kept@pec.it");
    ASSERT_TRUE(ReadText(copy, text));
    EXPECT_EQ(RecordText(copy), text);
    EXPECT_STREQ(copy.PEC_254, "kept@pec.it") << "the e-invoice columns are not carried";
    UniqueIndexes = true;
    ASSERT_TRUE(addresses.RebuildIndexes());
    EXPECT_FALSE(Add("C", "15", "001", "Doppio", "", "", "", "", ""));
    Errors().clear();
}

TELVO_DB_TEST_SUITE(PartyAddressesTest);

class DispatchSettingsTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        if (HasFatalFailure()) return;
        QVObjINVII settings(Db(), true, 6, false);
        ASSERT_TRUE(settings.CreateTable(0));
        ASSERT_TRUE(Db()->ExecuteDirect("CREATE TABLE TABRIAZ (TIPOCF VARCHAR(1), CODCF VARCHAR(10), CODICE VARCHAR(3), "
                                        "NOMINATIVO VARCHAR(50), E_MAILL VARCHAR(64), PFAX VARCHAR(10), FAX VARCHAR(30))"));
        for (const char* contact : {"('C', '        15', 'R02', 'Anna Bianchi', 'anna@rossi.it', '02', '111')",
                                    "('C', '        15', 'R01', 'Marco Neri', 'marco@rossi.it', '02', '222')",
                                    "('C', '        16', 'R01', 'Altro', 'altro@x.it', '', '')"})
            ASSERT_TRUE(Db()->ExecuteDirect(
                (std::string("INSERT INTO TABRIAZ (TIPOCF, CODCF, CODICE, NOMINATIVO, E_MAILL, PFAX, FAX) VALUES ") + contact).c_str()));
        ASSERT_TRUE(Add("C", "        15", "FA", "R02", "M"));
        ASSERT_TRUE(Add("C", "        15", "FA", "R01", "E"));
        ASSERT_TRUE(Add("C", "        15", "DT", "R01", "E"));
        ASSERT_TRUE(Add("C", "        16", "FA", "R01", "E"));
    }
    bool Add(const char* type, const char* code, const char* document, const char* reference, const char* effect) {
        QVObjINVII row(Db(), true, 6, false);
        Set(row.TIPOCF, type);
        Set(row.CODCF, code);
        Set(row.TIPODOCUM, document);
        Set(row.RIFERIMENT, reference);
        Set(row.TIPOEFFETT, effect);
        return row.Append(false);
    }
};

TEST_P(DispatchSettingsTest, EighteenCharacterKeyFindsItsRow) {
    QVObjINVII settings(Db(), true, 6, false);
    EXPECT_EQ(settings.GetKeyCount(), 0);
    EXPECT_FALSE(settings.BrowseFrom("", 0));
    ASSERT_TRUE(settings.FindByCode("C        15FAR01  "));
    EXPECT_STREQ(settings.TIPOEFFETT, "E");
    ASSERT_TRUE(settings.FindByCode("C        15FAR02xx")) << "the last two characters are not read";
    EXPECT_STREQ(settings.TIPOEFFETT, "M");
    Set(settings.TIPOEFFETT, "P");
    ASSERT_TRUE(settings.Update(false));
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM INVII WHERE TIPOEFFETT='P'"), "1");
    for (const char* key : {"C        15FAR0", "C        15FAR01   ", "C15FAR01          ", "F        15FAR01  ",
                            "C        15FAR'1  "}) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(settings.FindByCode(key));
        EXPECT_STREQ(settings.CODCF, "") << "the record is cleared";
    }
    EXPECT_TRUE(settings.IsEOF());
    char line[10] = "kept";
    EXPECT_TRUE(settings.FormatPrintLine(line, 0));
    EXPECT_STREQ(line, "kept");
    EXPECT_TRUE(Errors().empty());
}

TEST_P(DispatchSettingsTest, JoinedSelectionsBringTheContacts) {
    QVObjINVII plain(Db(), true, 6, false);
    List rows;
    for (bool more = plain.BrowseRange("C        15", "", 0); more; more = plain.Fetch())
        rows.push_back(std::string(plain.TIPODOCUM) + plain.RIFERIMENT);
    EXPECT_EQ(rows, (List{"DTR01", "FAR01", "FAR02"}));
    EXPECT_FALSE(plain.BrowseRange("C        15", "FA", 2)) << "kind 2 needs the contact join";
    EXPECT_FALSE(plain.BrowseRange("C        15", "FA", 3));
    QVObjINVII joined(Db(), true, 6, true);
    EXPECT_FALSE(joined.BrowseRange("C        15", "", 0));
    rows.clear();
    for (bool more = joined.BrowseRange("C        15", "FA", 2); more; more = joined.Fetch())
        rows.push_back(std::string(joined.RIFERIMENT) + ":" + joined.NOMINATIVO + ":" + joined.E_MAILL + ":" + joined.FAX);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].substr(0, 4), "R01:");
    EXPECT_NE(rows[0].find("marco@rossi.it"), std::string::npos);
    EXPECT_NE(rows[1].find("Anna Bianchi"), std::string::npos);
    EXPECT_FALSE(joined.DeleteParty("        15")) << "not on the joined object";
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM INVII"), "4");
    ASSERT_TRUE(plain.DeleteParty("        15"));
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM INVII"), "1");
    EXPECT_TRUE(Errors().empty());
}

TEST_P(DispatchSettingsTest, PartyTypeChangeJoinsTheCallersTransaction) {
    QVObjINVII settings(Db(), true, 6, false);
    ASSERT_TRUE(Add("F", "        17", "FA", "R01", "E"));
    Db()->EnableTransactions(true);
    ASSERT_TRUE(Db()->BeginTransaction());
    ASSERT_TRUE(settings.SetPartyTypeCustomer("        17"));
    EXPECT_TRUE(Db()->InTransaction()) << "the caller's transaction is left open";
    ASSERT_TRUE(Db()->RollbackTransaction());
    EXPECT_EQ(QueryText("SELECT TIPOCF FROM INVII WHERE CODCF='        17'"), "F") << "nothing written";
    for (bool transactions : {true, false}) {
        Db()->EnableTransactions(transactions);
        ASSERT_TRUE(Add("F", "        18", "FA", transactions ? "R08" : "R09", "E"));
        ASSERT_TRUE(settings.SetPartyTypeCustomer("        18"));
        Db()->CommitTransaction();
        std::unique_ptr<QVDbase> other = OpenConnection();
        EXPECT_EQ(QueryText(other.get(), "SELECT COUNT(*) FROM INVII WHERE CODCF='        18' AND TIPOCF='F'"), "0")
            << "committed, transactions " << transactions;
    }
    EXPECT_TRUE(Errors().empty());
}

TELVO_DB_TEST_SUITE(DispatchSettingsTest);
