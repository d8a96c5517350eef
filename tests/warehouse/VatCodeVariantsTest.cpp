// The VAT codes as the document programs read them (a zero rate for reverse-charge codes, with the
// owner's switch and the company option) and the VAT code descriptions by language, on both
// databases.
#include "db/QVDbase.h"
#include "db/RecordSettings.h"
#include "support/RecordTest.h"
#include "tables/TableOptions.h"
#include "warehouse/QVObjDESCOIVA.h"
#include "warehouse/QVObjTABIVA.h"
#include "warehouse/QVObjTABIVACodeTable.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {
std::string Padded(const std::string& text, size_t width) { return text + std::string(width - text.size(), ' '); }
}  // namespace

class VatCodeVariantsTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        if (HasFatalFailure()) return;
        QVObjTABIVA codes(Db());
        ASSERT_TRUE(codes.CreateTable(0));
        ASSERT_TRUE(Add("22", "Ordinaria", 22, "N"));
        ASSERT_TRUE(Add("RC", "Inversione contabile", 22, "S"));
    }
    void TearDown() override {
        ZeroReverseChargeRates = false;
        RecordTest::TearDown();
    }
    bool Add(const char* code, const char* description, double rate, const char* reverseCharge) {
        QVObjTABIVA row(Db());
        std::snprintf(row.CODICE, sizeof row.CODICE, "%s", code);
        std::snprintf(row.DESCRIZION, sizeof row.DESCRIZION, "%s", description);
        std::snprintf(row.REV_CHARGE, sizeof row.REV_CHARGE, "%s", reverseCharge);
        row.PERCENTIVA = rate;
        return row.Append(false);
    }
};

TEST_P(VatCodeVariantsTest, ReverseChargeRateIsZeroOnlyWithOptionAndSwitch) {
    struct Case {
        bool option;
        bool zeroSwitch;
        const char* code;
        double rate;
    };
    const Case cases[] = {
        {false, true, "RC", 22}, {true, false, "RC", 22}, {true, true, "RC", 0},
        {true, true, "22", 22},  {false, false, "RC", 22},
    };
    QVObjTABIVACodeTable codes(Db());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + (c.option ? " option" : "") + (c.zeroSwitch ? " switch" : ""));
        ZeroReverseChargeRates = c.option;
        if (c.zeroSwitch) codes.EnableZeroReverseChargeRate();
        else codes.DisableZeroReverseChargeRate();
        codes.ClearRecord();
        ASSERT_TRUE(codes.FindByCode(c.code));
        EXPECT_EQ(codes.PERCENTIVA, c.rate);
    }
    EXPECT_FALSE(codes.FindByCode("XX"));
    EXPECT_EQ(QueryNumber("SELECT PERCENTIVA FROM TABIVA WHERE CODICE='RC  '"), 22) << "the table is not written";
    // The browses keep the stored rate with both on.
    ZeroReverseChargeRates = true;
    codes.EnableZeroReverseChargeRate();
    ASSERT_TRUE(codes.BrowseFrom("", 1));
    do EXPECT_EQ(codes.PERCENTIVA, 22) << codes.CODICE;
    while (codes.Fetch());
}

TEST_P(VatCodeVariantsTest, VatCodeDescriptionsByLanguage) {
    Db()->EnableOrderBy(true);
    QVObjDESCOIVA translations(Db());
    ASSERT_TRUE(translations.CreateTable(0));
    ASSERT_TRUE(Db()->ExecuteDirect("INSERT INTO DESCOIVA (LINGUA, CODICE, DESCRIZION, STATO) VALUES ('E', '  22', 'Standard', 'S')"));
    ASSERT_TRUE(Db()->ExecuteDirect("INSERT INTO DESCOIVA (LINGUA, CODICE, DESCRIZION, STATO) VALUES ('E', 'RC  ', 'Reverse', 'S')"));
    ASSERT_TRUE(Db()->ExecuteDirect("UPDATE TABIVA SET CODICE='  22' WHERE CODICE='22  '"));
    EXPECT_STREQ(translations.GetBrowseTitle(), "Descrizioni Codici IVA in Lingua");
    ASSERT_TRUE(translations.FindByCode("E22")) << "the code right-aligned to four characters";
    char line[300];
    ASSERT_TRUE(translations.FormatPrintLine(line, 0));
    EXPECT_EQ(std::string(line), "  E         22    " + Padded("Standard", 50) + "  " + Padded("Ordinaria", 50))
        << "the translation before the master's description";
    std::strcpy(translations.BrowseLanguage, "E");
    ASSERT_TRUE(translations.BrowseFrom("R", 2));
    auto browse = BrowseLine(translations, 2);
    EXPECT_EQ(browse.first, ("E RC   " + Padded("Reverse", 36) + " " + Padded("Inversione contabile", 36)).substr(0, 79));
    EXPECT_EQ(browse.second, "RC  ");
    ASSERT_TRUE(translations.BrowseFrom("", 0));
    EXPECT_EQ(BrowseLine(translations, 0).second, "RC  ") << "key 0 is the VAT codes' own search";
    ASSERT_TRUE(translations.Fetch());
    EXPECT_FALSE(translations.Fetch());
    EXPECT_TRUE(Errors().empty());
}

TELVO_DB_TEST_SUITE(VatCodeVariantsTest);
