// The hand-over opens a window only for a customer, supplier or article that is on file, looked up
// in the company's code format; hostile or oversized codes find nothing.
#include "app/HandOverLookup.h"
#include "appstate/CompanyParameters.h"
#include "support/RecordTest.h"
#include "vat/QVObjCLIFO.h"
#include "warehouse/QVObjANAMAGA.h"

#include <cstdio>
#include <string>

class HandOverLookupTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        if (HasFatalFailure()) return;
        QVObjCLIFO partners(Db(), " ", true, 6, false);
        ASSERT_TRUE(partners.CreateTable(0));
        ExtendedDescriptions = true;
        QVObjANAMAGA articles(Db(), Db(), 10, "A", 1, 6);
        ASSERT_TRUE(articles.CreateTable(0));
        ExtendedDescriptions = false;
        parameters_.AccountCodeNumeric = true;
        parameters_.AccountCodeLength = 6;
        parameters_.ArticleKeyNumeric = false;
        parameters_.ArticleKeyLength = 10;
        ASSERT_TRUE(AddPartner("C", "12"));
        ASSERT_TRUE(AddPartner("F", "7"));
        ASSERT_TRUE(AddArticle("ART 7"));
        ASSERT_TRUE(AddArticle("O'NEIL"));
    }

    bool AddPartner(const char* kind, const char* code) {
        QVObjCLIFO row(Db(), kind, true, 6, false);
        std::snprintf(row.CODICE, sizeof row.CODICE, "%s", row.FormatCodeKey(code));
        std::snprintf(row.RAGIONESOC, sizeof row.RAGIONESOC, "Ditta %s", code);
        return row.Append(false);
    }

    bool AddArticle(const char* code) {
        QVObjANAMAGA row(Db(), Db(), 10, "A", 1, 6);
        std::snprintf(row.CODICE, sizeof row.CODICE, "%s", row.FormatCodeKey(code));
        std::snprintf(row.DESCRIZION, sizeof row.DESCRIZION, "Articolo %s", code);
        return row.Append(false);
    }

    CompanyParameters parameters_;
};

TEST_P(HandOverLookupTest, OnlyACodeOnFileInItsOwnTableIsFound) {
    struct Case {
        long command;
        std::string code;
        bool found;
    };
    const Case cases[] = {
        {5560, "12", true},   {5600, "12", true},      {5580, "7", true},     {5590, "0012", true},
        {5560, "13", false},  {5560, "0", false},      {5560, "", false},     {5590, "ART 7", false},
        {5570, "ART 7", true}, {5601, "ART 7", true},  {5570, "O'NEIL", true}, {5570, "12", false},
        {5570, "ART", false}, {5601, "   ", false},    {5570, "x' OR '1'='1", false},
        // Longer than the stored key: never cut down to another article's code.
        {5570, "ART 7" + std::string(26, ' ') + "Z", false},
        {5570, std::string(255, 'A'), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HandOverLookup::Found(c.command, c.code, Db(), Db(), parameters_), c.found)
            << c.command << " '" << c.code.substr(0, 40) << "'";
}

TEST_P(HandOverLookupTest, NoCompanyFindsNothing) {
    EXPECT_FALSE(HandOverLookup::Found(5560, "12", nullptr, Db(), parameters_));
}

TELVO_DB_TEST_SUITE(HandOverLookupTest);
