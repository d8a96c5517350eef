// The customers and suppliers on both databases: the kind filter and the code formats, the checks
// of VAT numbers and fiscal codes, lookups, the five browse keys with the commercial-data join,
// the ranges, the one- and four-line search lists, the record text and the indexes.
#include "db/QVDbase.h"
#include "db/RecordSettings.h"
#include "support/RecordTest.h"
#include "vat/QVObjCLIFO.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

using List = std::vector<std::string>;

namespace {
std::string Blanks(size_t n) { return std::string(n, ' '); }
std::string Padded(const std::string& text, size_t width) { return text + Blanks(width - text.size()); }
}

class PartnerRecordTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        if (HasFatalFailure()) return;
        QVObjCLIFO partners(Db(), " ", true, 6, false);
        ASSERT_TRUE(partners.CreateTable(0));
        Db()->EnableOrderBy(true);
    }
    void TearDown() override {
        FourLinePartnerSearch = false;
        RecordTest::TearDown();
    }

    bool Add(const char* kind, const char* code, const char* name, const char* vat = "", const char* shortName = "",
             const char* fiscal = "") {
        QVObjCLIFO row(Db(), kind, true, 6, false);
        std::snprintf(row.CODICE, sizeof row.CODICE, "%s", row.FormatCodeKey(code));
        std::snprintf(row.RAGIONESOC, sizeof row.RAGIONESOC, "%s", name);
        std::snprintf(row.PAIV, sizeof row.PAIV, "%s", vat);
        std::snprintf(row.NOMEBREVE, sizeof row.NOMEBREVE, "%s", shortName);
        std::snprintf(row.COFI, sizeof row.COFI, "%s", fiscal);
        std::snprintf(row.INDIR1, sizeof row.INDIR1, "Via Roma %s", code);
        std::snprintf(row.CAP, sizeof row.CAP, "20100");
        std::snprintf(row.PROVINCIA, sizeof row.PROVINCIA, "MI");
        std::snprintf(row.COMUNE, sizeof row.COMUNE, "Milano");
        return row.Append(false);
    }

    void AddPartners() {
        ASSERT_TRUE(Add("C", "1", "Bianchi Srl", "01234567897", "BIANCHI", "01234567897"));
        ASSERT_TRUE(Add("C", "2", "Acme Spa", "11111111115", "ACME"));
        ASSERT_TRUE(Add("C", "12", "Zeta Snc", "01234567897", "ZETA"));
        ASSERT_TRUE(Add("F", "3", "Ferramenta Rossi", "22222222220", "FERRO"));
        ASSERT_TRUE(Add("P", "4", "Prospetto Uno"));
    }

    // The shown codes of every row of the selection just made.
    static List Codes(QVObjCLIFO& partners, bool selected) {
        List codes;
        if (!selected) return codes;
        do {
            char code[11];
            std::snprintf(code, sizeof code, "%s", partners.CODICE);
            std::string shown = partners.FormatCode(code);
            codes.push_back(shown.substr(shown.find_first_not_of(' ')));
        } while (partners.Fetch());
        return codes;
    }
};

TEST_P(PartnerRecordTest, KindFilterDefaultsAndTitles) {
    struct Case {
        const char* kind;
        const char* tipo;
        const char* title;
    } cases[] = {{" ", "", "Clienti e fornitori"}, {"C", "C", "Clienti"}, {"F", "F", "Fornitori"},
                 {"P", "P", "Tabella Prospect"}};
    for (const Case& c : cases) {
        QVObjCLIFO partners(Db(), c.kind, true, 6, false);
        EXPECT_STREQ(partners.TIPO, c.tipo) << c.kind;
        EXPECT_STREQ(partners.GetBrowseTitle(), c.title) << c.kind;
    }
    QVObjCLIFO partners(Db(), "C", true, 6, false);
    for (const char* flag : {partners.STATOINTRA, partners.RAGGR_SN, partners.EXPORTED, partners.BLACKLIST,
                             partners.OSS_SN, partners.PERSFISICA, partners.SMARINO_SN})
        EXPECT_STREQ(flag, "N");
    for (const char* flag : {partners.ALLEGAT_SN, partners.STATO, partners.AGGIORN_SN, partners.SOLLSCA_SN,
                             partners.SOGGIVA_SN, partners.SPEXML_SN})
        EXPECT_STREQ(flag, "S");
    EXPECT_STREQ(partners.PERCENT_DA, "P");
    EXPECT_STREQ(partners.TIPOSEQSDD, "0");
    EXPECT_STREQ(partners.RDA_SN, "");
    EXPECT_TRUE(partners.IsCustomer());
    struct TypeCase {
        const char* kind;
        char expected;
    } types[] = {{nullptr, 'C'}, {"X", 'C'}, {"F", 'F'}, {"Fornitore", 'F'}, {"P", 'P'}, {"", 'C'}};
    for (const TypeCase& c : types) {
        partners.SetType(c.kind);
        EXPECT_EQ(partners.TIPO[0], c.expected) << (c.kind ? c.kind : "null");
        EXPECT_EQ(partners.GetTypeFilter()[0], c.expected);
    }
    EXPECT_EQ(partners.GetKeyCount(), 5);
    const char* captions[] = {DescriptionKeyCaption, CodeKeyCaption, "Partita IVA", "Nome breve", "Codice Fiscale"};
    const char* masks[] = {"XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX", "######", "XXXXXXXXXXXX",
                           "XXXXXXXXXXXXXXX", "XXXXXXXXXXXXXXXX"};
    for (int key = 0; key < 5; ++key) {
        EXPECT_STREQ(partners.GetKeyCaption(key), captions[key]) << key;
        EXPECT_STREQ(partners.GetKeyMask(key), masks[key]) << key;
    }
    EXPECT_EQ(partners.GetKeyCaption(5), nullptr);
    EXPECT_EQ(partners.GetKeyMask(5), nullptr);
}

TEST_P(PartnerRecordTest, CodeFormatsAndMask) {
    QVObjCLIFO numeric(Db(), "C", true, 6, false);
    char text[20];
    struct Case {
        const char* code;
        const char* shown;
        const char* key;
        bool empty;
    } numbers[] = {{"12", "    12", "        12", false}, {"", "     0", "", true}, {"000", "     0", "", true},
                   {"  7  ", "     7", "         7", false}};
    for (const Case& c : numbers) {
        std::strcpy(text, c.code);
        EXPECT_STREQ(numeric.FormatCode(text), c.shown) << c.code;
        EXPECT_STREQ(numeric.FormatCodeKey(c.code), c.key) << c.code;
        EXPECT_EQ(numeric.IsCodeEmpty(c.code), c.empty) << c.code;
    }
    QVObjCLIFO letters(Db(), "C", false, 4, false);
    EXPECT_STREQ(letters.GetKeyMask(1), "XXXX");
    std::strcpy(text, "AB  ");
    EXPECT_STREQ(letters.FormatCode(text), "AB  ");
    EXPECT_STREQ(text, "AB") << "the caller's text loses its trailing blanks";
    std::strcpy(text, "ABCDEF");
    EXPECT_STREQ(letters.FormatCode(text), "ABCD");
    EXPECT_STREQ(letters.FormatCodeKey("AB"), "AB        ");
    EXPECT_TRUE(letters.IsCodeEmpty("   "));
    EXPECT_FALSE(letters.IsCodeEmpty("0"));
    char mask[51];
    struct MaskCase {
        int column;
        int width;
        size_t length;
    } masks[] = {{64, 48, 48}, {80, 50, 50}, {200, 50, 50}, {12, 0, 0}};
    for (const MaskCase& c : masks) {
        EXPECT_EQ(numeric.GetCodeMask(c.column, mask), c.width) << c.column;
        EXPECT_EQ(std::strlen(mask), c.length) << c.column;
    }
}

TEST_P(PartnerRecordTest, VatNumberAndFiscalCodeChecks) {
    struct Case {
        const char* text;
        bool valid;
    } vat[] = {{"", true},
               {"           ", true},
               {"     ", false},
               {"0123456789", false},
               {"01234567897", true},
               {"01234567898", false},
               {"01234567897   ", true},
               {"0123456789X", false},
               {"A1234567897", true}};
    for (const Case& c : vat) {
        char text[40];
        std::strcpy(text, c.text);
        EXPECT_EQ(QVObjCLIFO::CheckVatNumber(text), c.valid) << "[" << c.text << "]";
    }
    char trimmed[20] = "01234567897  ";
    QVObjCLIFO::CheckVatNumber(trimmed);
    EXPECT_STREQ(trimmed, "01234567897");
    Case fiscal[] = {{"", true},
                     {"                ", true},
                     {"      ", false},
                     {"RSSMRA85T10A562S", true},
                     {"RSSMRA85T10A562T", false},
                     {"rssmra85t10a562s", false},
                     {"RSSMRA85T10A562", false},
                     {"01234567897", true},
                     {"01234567898", false}};
    for (const Case& c : fiscal) {
        char text[40];
        std::strcpy(text, c.text);
        EXPECT_EQ(QVObjCLIFO::CheckFiscalCode(text), c.valid) << "[" << c.text << "]";
    }
}

TEST_P(PartnerRecordTest, FindUpdateAndDeleteTheRowFound) {
    AddPartners();
    QVObjCLIFO partners(Db(), "F", true, 6, false);
    ASSERT_TRUE(partners.FindByCode(partners.FormatCodeKey("1"))) << "the code alone, whatever the kind";
    EXPECT_STREQ(partners.RAGIONESOC, Padded("Bianchi Srl", 50).c_str());
    EXPECT_STREQ(partners.TIPO, "C");
    EXPECT_FALSE(partners.FindByCode("9' OR '1'='1"));
    EXPECT_FALSE(partners.FindByVatNumber("01234567897")) << "another kind's VAT number";
    ASSERT_TRUE(partners.FindByVatNumber("22222222220"));
    EXPECT_EQ(std::string(partners.CODICE), "         3");
    std::snprintf(partners.TEL, sizeof partners.TEL, "02 123456");
    ASSERT_TRUE(partners.Update(false));
    EXPECT_EQ(QueryText("SELECT RTRIM(TEL) FROM CLIFO WHERE CODICE='         3'"), "02 123456");
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM CLIFO WHERE TEL IS NOT NULL"), "1") << "only that row";
    ASSERT_TRUE(partners.FindByCode(partners.FormatCodeKey("2")));
    ASSERT_TRUE(partners.Delete(false));
    EXPECT_FALSE(Exists("CLIFO", "CODICE='         2'"));
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM CLIFO"), "4");
    EXPECT_TRUE(Errors().empty());
}

TEST_P(PartnerRecordTest, BrowseFromByEveryKey) {
    AddPartners();
    QVObjCLIFO customers(Db(), "C", true, 6, false);
    struct Case {
        const char* value;
        int key;
        List codes;
    } cases[] = {{"B", 0, {"1", "12"}},
                 {"2", 1, {"2", "12"}},
                 {"", 1, {"1", "2", "12"}},
                 {"0", 1, {"1", "2", "12"}},
                 {"1", 2, {"2"}},
                 {"BIANCHI", 3, {"1", "12"}},
                 {"0", 4, {"1"}}};
    for (const Case& c : cases)
        EXPECT_EQ(Codes(customers, customers.BrowseFrom(c.value, c.key)), c.codes) << c.key << " " << c.value;
    QVObjCLIFO everyone(Db(), " ", true, 6, false);
    EXPECT_EQ(Codes(everyone, everyone.BrowseFrom("", 1)), (List{"1", "2", "3", "4", "12"})) << "every kind";
    EXPECT_FALSE(customers.BrowseFrom("", 5));
    EXPECT_FALSE(customers.BrowseFrom("x'", 0)) << "a quote stays a value";
    EXPECT_TRUE(Errors().empty());
}

TEST_P(PartnerRecordTest, RangesOfEveryKind) {
    AddPartners();
    QVObjCLIFO customers(Db(), "C", true, 6, false);
    std::string one = customers.FormatCodeKey("1");
    std::string two = customers.FormatCodeKey("2");
    std::string twelve = customers.FormatCodeKey("12");
    struct Case {
        std::string from;
        std::string to;
        int key;
        List codes;
    } cases[] = {{"A", "C", 0, {"2", "1"}},
                 {two, twelve, 1, {"2", "12"}},
                 {"01234567897", one, 2, {"12"}},
                 {"01234567897", "", 3, {"1"}},
                 {two, "", 4, {"2", "1"}},
                 {"", "", 11, {"1", "2", "12"}},
                 {two, "", 11, {"2", "12"}},
                 {"", two, 11, {"1", "2"}}};
    for (const Case& c : cases)
        EXPECT_EQ(Codes(customers, customers.BrowseRange(c.from.c_str(), c.to.c_str(), c.key)), c.codes)
            << c.key << " " << c.from << "-" << c.to;
    for (int key : {5, 10, 12}) EXPECT_FALSE(customers.BrowseRange("", "", key)) << key;
    EXPECT_TRUE(Errors().empty());
}

TEST_P(PartnerRecordTest, OneAndFourLineSearchLists) {
    AddPartners();
    Db()->ExecuteDirect("UPDATE CLIFO SET COMUNE=NULL, LOCALITA='Lambrate', INDIR2='Scala B' WHERE CODICE='         2'");
    QVObjCLIFO customers(Db(), "C", true, 6, false);
    ASSERT_TRUE(customers.BrowseFrom("1", 2)) << "the customer of code 2";
    const std::string name = Padded("Acme Spa", 50);
    EXPECT_EQ(BrowseLine(customers, 1), std::make_pair("     2 " + name, std::string("     2")));
    EXPECT_EQ(BrowseLine(customers, 2).first, "11111111115  " + std::string("     2 ") + name.substr(0, 59));
    FourLinePartnerSearch = true;
    struct Line {
        std::string text;
        bool last;
    } lines[] = {{"     2 " + name, false},
                 {Blanks(7) + Padded("Via Roma 2", 40), false},
                 {Blanks(7) + Padded("Scala B", 40), false},
                 {Blanks(7) + "20100 MI " + Padded("Lambrate", 20), true}};
    char buffer[400];
    for (const Line& line : lines) {
        EXPECT_EQ(customers.FormatBrowseLine(buffer, 0), line.last);
        EXPECT_EQ(std::string(buffer), line.text.substr(0, 79));
        EXPECT_STREQ(buffer + 80, "     2");
    }
    ASSERT_TRUE(customers.BrowseFrom("ACME", 3));
    EXPECT_FALSE(customers.FormatBrowseLine(buffer, 3));
    EXPECT_FALSE(customers.FormatBrowseLine(buffer, 3));
    EXPECT_EQ(std::string(buffer).substr(0, 22), Blanks(22)) << "key text, code and two blanks of indent";
    EXPECT_FALSE(customers.FormatBrowseLine(buffer, 5));
}

TEST_P(PartnerRecordTest, CommercialDataJoinListsPayeesAndAgentsPartners) {
    AddPartners();
    ASSERT_TRUE(Db()->ExecuteDirect("CREATE TABLE CFVEN (TIPO VARCHAR(1), CODCF VARCHAR(10), PERCIP_SN VARCHAR(1), "
                                    "CODAG VARCHAR(5))"));
    const char* rows[] = {"'C','         1','S','AG1'", "'C','         2','N',NULL", "'C','        12','S','AG2'",
                          "'F','         3','S','AG1'"};
    for (const char* row : rows)
        ASSERT_TRUE(Db()->ExecuteDirect((std::string("INSERT INTO CFVEN VALUES (") + row + ")").c_str()));
    QVObjCLIFO customers(Db(), "C", true, 6, true);
    Db()->EnableOrderBy(false);
    ASSERT_TRUE(customers.BrowseFrom("", 1));
    EXPECT_STREQ(customers.CODAG, "AG1  ") << "the commercial data come with the row";
    EXPECT_EQ(Codes(customers, customers.BrowseFrom("", 1)), (List{"1", "2", "12"})) << "ordered with the join";
    customers.SetAgentFilter("AG1");
    EXPECT_EQ(Codes(customers, customers.BrowseFrom("", 1)), (List{"1", "2"})) << "the agent's and those of none";
    customers.SetPayeeFilter(true);
    EXPECT_EQ(Codes(customers, customers.BrowseFrom("", 1)), (List{"1"}));
    customers.SetAgentFilter("  ");
    EXPECT_EQ(Codes(customers, customers.BrowseFrom("", 0)), (List{"1", "12"}));
    ASSERT_TRUE(customers.FindByCode(customers.FormatCodeKey("12")));
    EXPECT_STREQ(customers.PERCIP_SN, "S");
    std::snprintf(customers.NOMEBREVE, sizeof customers.NOMEBREVE, "ZETA2");
    EXPECT_TRUE(customers.Update(false)) << "the row found is addressed in CLIFO alone";
    EXPECT_EQ(QueryText("SELECT RTRIM(NOMEBREVE) FROM CLIFO WHERE CODICE='        12'"), "ZETA2");
    EXPECT_EQ(Codes(customers, customers.BrowseRange("", "", 11)), (List{"1", "2", "12"}));
    EXPECT_TRUE(Errors().empty());
}

TEST_P(PartnerRecordTest, RecordTextCarriesEighteenColumns) {
    QVObjCLIFO partners(Db(), "F", true, 6, false);
    const char* names[] = {"TIPO", "CODICE", "FATTURAREA", "RAGIONESOC", "PTEL", "TEL", "CODPAG", "LINGUA", "CODVAL",
                           "INDIR1", "INDIR2", "CAP", "LOCALITA", "COMUNE", "PROVINCIA", "COFI", "PAIV", "NOMEBREVE"};
    std::string text = "10017\n";
    for (const char* name : names) {
        std::string value = std::strcmp(name, "TIPO") == 0 ? "F" : std::strcmp(name, "LINGUA") == 0 ? "I" : name;
        value = value.substr(0, 3);
        ASSERT_TRUE(SetFieldValue(&partners, name, value.c_str()));
        text += value + "\n";
    }
    EXPECT_EQ(RecordText(partners), text);
    QVObjCLIFO copy(Db(), "C", true, 6, false);
    ASSERT_TRUE(ReadText(copy, text));
    EXPECT_EQ(RecordText(copy), text);
    EXPECT_STREQ(copy.STATO, "S") << "columns outside the text keep their values";
    EXPECT_FALSE(ReadText(copy, "10017\nF\n"));
    char line[20] = "untouched";
    EXPECT_TRUE(partners.FormatPrintLine(line, 0));
    EXPECT_STREQ(line, "untouched") << "no list print";
}

TEST_P(PartnerRecordTest, IndexesAndTheUniqueCodeSwitch) {
    AddPartners();
    QVObjCLIFO partners(Db(), "C", true, 6, false);
    EXPECT_TRUE(partners.RebuildIndexes());
    UniqueIndexes = true;
    EXPECT_TRUE(partners.RebuildIndexes());
    EXPECT_FALSE(Add("F", "1", "Stesso codice")) << "customers and suppliers share one code space";
    EXPECT_EQ(Errors().size(), 1u);
}

TELVO_DB_TEST_SUITE(PartnerRecordTest);
