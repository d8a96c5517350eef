// Automatic numbering of new partners: the code after the highest sub-account and partner code,
// numeric or after a prefix, refused when it no longer fits the code width; and through the window.
#include "CustomerMasterFixture.h"

#include "ModalScript.h"
#include "partners/PartnerCodeNumbering.h"

namespace {

struct NumberingCase {
    const char* name;
    bool numeric;
    int width;
    int prefix;
    const char* typed;
    const char* lastAccount;
    const char* lastPartner;
    PartnerCodeNumbering::Outcome outcome;
    const char* code;
};

using O = PartnerCodeNumbering::Outcome;
const NumberingCase Cases[] = {
    {"AfterTheHigherOfBoth", true, 6, 0, "", "        41", "        43", O::Given, "000044"},
    {"AccountHigher", true, 6, 0, "", "        90", "        43", O::Given, "000091"},
    {"EmptyCompany", true, 6, 0, "", "", "", O::Given, "000001"},
    {"WidthFull", true, 6, 0, "", "    999999", "", O::Full, ""},
    {"TenNines", true, 10, 0, "", "9999999999", "", O::Full, ""},
    {"Prefix", false, 6, 2, "AB", "", "AB0007", O::Given, "AB0008"},
    {"PrefixEmpty", false, 6, 2, "AB", "", "", O::Given, "AB0001"},
    {"PrefixFull", false, 6, 2, "AB", "AB9999", "AB0007", O::Full, ""},
    {"PrefixNotNumbered", false, 6, 2, "", "", "", O::NoPrefix, ""},
    {"PrefixOtherCodesIgnored", false, 6, 2, "AB", "", "ABXY", O::Given, "AB0001"},
};

class NumberingTable : public ::testing::TestWithParam<NumberingCase> {};

TEST_P(NumberingTable, GivesTheNextCodeOrRefuses) {
    const NumberingCase& c = GetParam();
    PartnerCodeNumbering numbering(c.numeric, c.width, c.prefix);
    const auto result = numbering.Next(c.typed, c.lastAccount, c.lastPartner);
    EXPECT_EQ(result.outcome, c.outcome);
    EXPECT_EQ(result.code, c.code);
}

INSTANTIATE_TEST_SUITE_P(Cases, NumberingTable, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<NumberingCase>& info) { return info.param.name; });

class CustomerNumberingTest : public CustomerMasterTest {};

TEST_P(CustomerNumberingTest, ReadsTheHighestStoredCodes) {
    ASSERT_TRUE(Db()->ExecuteDirect("INSERT INTO PIACON (SOTTOCONTO, GRUPPO) VALUES ('        41', '040')"));
    ASSERT_TRUE(Db()->ExecuteDirect("INSERT INTO CLIFO (TIPO, CODICE, RAGIONESOC) VALUES ('F', '        43', 'X')"));
    Db()->CommitTransaction();
    PartnerCodeNumbering numbering(true, 6, 0);
    const auto result = numbering.NextFrom(Db(), "");
    EXPECT_EQ(result.outcome, PartnerCodeNumbering::Outcome::Given);
    EXPECT_EQ(result.code, "000044");
}

TEST_P(CustomerNumberingTest, TheWindowNumbersANewCustomerAndSaysWhichCode) {
    ASSERT_TRUE(Db()->ExecuteDirect("INSERT INTO CLIFO (TIPO, CODICE, RAGIONESOC) VALUES ('C', '        43', 'X')"));
    Db()->CommitTransaction();
    CustomerMasterSettings settings = Settings();
    settings.autoNumberPrefix = 0;
    Open(settings);
    Enter("Code", "");
    window->Check("SOGGIVA_SN")->SetValue(0);
    Enter("RAGIONESOC", "Numerato");
    Enter("AccountType", "040001");
    Save();
    EXPECT_EQ(Stored("SELECT RAGIONESOC FROM CLIFO WHERE CODICE='        44'").substr(0, 8), "Numerato") << Boxes();
    EXPECT_EQ(Stored("SELECT GRUPPO FROM PIACON WHERE SOTTOCONTO='        44'"), "040");
    EXPECT_TRUE(Shown(Text(5611)));
    EXPECT_TRUE(Shown("    44"));
    // The next one follows.
    Enter("Code", "");
    window->Check("SOGGIVA_SN")->SetValue(0);
    Enter("RAGIONESOC", "Secondo");
    Enter("AccountType", "040001");
    Save();
    EXPECT_EQ(Trimmed(Stored("SELECT RAGIONESOC FROM CLIFO WHERE CODICE='        45'")), "Secondo");
}

TEST_P(CustomerNumberingTest, AFullSequenceIsRefusedWithNothingWritten) {
    ASSERT_TRUE(Db()->ExecuteDirect("INSERT INTO CLIFO (TIPO, CODICE, RAGIONESOC) VALUES ('C', '    999999', 'X')"));
    Db()->CommitTransaction();
    CustomerMasterSettings settings = Settings();
    settings.autoNumberPrefix = 0;
    Open(settings);
    Enter("Code", "");
    window->Check("SOGGIVA_SN")->SetValue(0);
    Enter("RAGIONESOC", "Troppi");
    Enter("AccountType", "040001");
    Save();
    EXPECT_TRUE(Shown(Text(5607)));
    EXPECT_EQ(Count("CLIFO"), "1");
    EXPECT_EQ(Trimmed(window->Field("RAGIONESOC")->GetText()), "Troppi");
}

// Two users on two connections numbering new partners get distinct codes.
TEST_P(CustomerNumberingTest, TwoConnectionsGetDistinctCodes) {
    std::unique_ptr<QVDbase> second = OpenConnection();
    second->EnableTransactions(true);
    second->EnableOrderBy(true);
    CustomerMasterSettings settings = Settings();
    settings.autoNumberPrefix = 0;
    QVWCustomerMaster* first = Open(settings);
    ApplicationState::Current().SetCompanyConnection(second.get());
    QVWCustomerMaster* other = new QVWCustomerMaster(settings);
    ApplicationState::Current().SetCompanyConnection(Db());
    for (QVWCustomerMaster* w : {first, other, first}) {
        window = w;
        Enter("Code", "");
        window->Check("SOGGIVA_SN")->SetValue(0);
        Enter("RAGIONESOC", "Uno");
        Enter("AccountType", "040001");
        Save();
    }
    EXPECT_EQ(Count("CLIFO"), "3");
    EXPECT_EQ(QueryText("SELECT COUNT(DISTINCT CODICE) FROM CLIFO"), "3");
    EXPECT_EQ(QueryText("SELECT MAX(CODICE) FROM CLIFO"), "         3");
    other->Close();
}

TELVO_DB_TEST_SUITE(CustomerNumberingTest);

}  // namespace
