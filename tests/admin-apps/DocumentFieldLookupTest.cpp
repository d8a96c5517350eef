#include "accounting/QVObjCEECLABI.h"
#include "admin-apps/DocumentFieldLookup.h"
#include "support/DbTest.h"

class DocumentFieldLookupTest : public DbTest {};

TEST_P(DocumentFieldLookupTest, ColumnsOfTheFirstTableByTheFirstTenLettersOfTheName) {
    QVObjCEECLABI links(Db(), nullptr, true);  // CEECLABI, then TABCLABI
    struct Case { const char* text; bool withSection; void* expected; };
    const Case cases[] = {{"1codclabi stampato in grassetto", true, links.CODCLABI},
                          {"6CODCLABI", true, nullptr},
                          {"CODCLABI", true, nullptr},
                          {"CODCLABI", false, links.CODCLABI},
                          {"CODCLASSIFICAZIONE", false, links.CODCLASSIF},
                          {"CODICE", false, nullptr},  // TABCLABI, the second table
                          {"", false, nullptr},
                          {"5", true, nullptr}};
    for (const Case& c : cases)
        EXPECT_EQ(DocumentFieldLookup::FindColumnBuffer(c.text, &links, c.withSection), c.expected) << c.text;
}

TELVO_DB_TEST_SUITE(DocumentFieldLookupTest);

TEST(DocumentTextFieldsTest, FilledOnlyWhenOnPlacedAndNotBlank) {
    DocumentFieldLookup lookup;
    lookup.MarkPlaced(219);
    lookup.SetFieldText(219, "Consegna urgente");
    lookup.SetFieldText(215, "Non piazzato");
    EXPECT_FALSE(lookup.HasFilledTextFields());
    lookup.SetTextFieldsEnabled(true);
    EXPECT_TRUE(lookup.HasFilledTextFields());
    lookup.SetFieldText(219, "   ");
    EXPECT_FALSE(lookup.HasFilledTextFields());
    lookup.MarkPlaced(215);
    EXPECT_TRUE(lookup.HasFilledTextFields());
    lookup.Reset();
    EXPECT_FALSE(lookup.HasFilledTextFields());
}
