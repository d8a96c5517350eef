// The ledger masters and their accounts on both databases: the pattern on both tables, the
// masters' print and report, the accounts' two-line list print with its classification item and
// its report, the typology filter on ranges and the emptiness checks (masters over the accounts,
// accounts over the chart of accounts) that refuse when they cannot look.
#include "coretables/QVObjPIACON.h"
#include "coretables/QVObjSPMASTRI.h"
#include "coretables/QVObjTACONTI.h"
#include "db/QVDbase.h"
#include "db/QVReportDataset.h"
#include "db/RecordSettings.h"
#include "support/RecordTest.h"
#include "support/SmallCodeTablePattern.h"
#include "support/ReportDatasetFile.h"
#include "tables/QVObjTABCLABI.h"

#include <string>
#include <utility>
#include <vector>

namespace {
using List = std::vector<std::string>;
using Lines = std::vector<std::pair<std::string, bool>>;
std::string Padded(const std::string& text, size_t width) { return text + std::string(width - text.size(), ' '); }
std::string Right(const std::string& text, size_t width) { return std::string(width - text.size(), ' ') + text; }

const SmallTable LedgerTables[] = {
    {"SPMASTRI", MakeRecord<QVObjSPMASTRI>(), "CODICE", "DESCRIZION", 3, "Tabella Mastri", &UniqueIndexes, false,
     "  S     B    " + Padded("Beta", 40) + "  " + Padded("Non definito", 20), "B  \n" + Padded("Beta", 40) + "\n\nS\n\n\n"},
    {"TACONTI", MakeRecord<QVObjTACONTI>(), "CODICE", "DESCRIZION", 7, "Tabella Conti", &UniqueIndexes, true,
     "  S   B        " + Padded("Beta", 40) + "  " + Padded("Altro", 9) + "  " + Padded("Non definito", 20) + "  " +
         Padded("Non definito", 12) + "\n" + std::string(88, ' '),
     "B      \n" + Padded("Beta", 40) + "\n\n\n\n\n\n\n\nS\n\n\n", true},
};
}  // namespace

class LedgerTablesTest : public SmallCodeTablePattern {};

TEST_P(LedgerTablesTest, PatternOnBothTables) {
    for (const SmallTable& t : LedgerTables) CheckPattern(t);
}

TEST_P(LedgerTablesTest, LedgerMastersFillTheirReportWithTheTypeInWords) {
    GraphicalReports = true;
    QVObjSPMASTRI masters(Db());
    ASSERT_TRUE(masters.CreateTable(0));
    ASSERT_TRUE(Db()->ExecuteDirect("INSERT INTO SPMASTRI (CODICE, DESCRIZION, TIPO, STATO) VALUES ('001', 'Attivo', 'A', 'S')"));
    ASSERT_TRUE(Db()->ExecuteDirect("INSERT INTO SPMASTRI (CODICE, DESCRIZION, TIPO, STATO) VALUES ('002', 'Ordine', 'O', 'S')"));
    Db()->EnableOrderBy(true);
    EXPECT_EQ(PrintLines(masters, masters.BrowseFrom("", 1)),
              (Lines{{"  S     001  " + Padded("Attivo", 40) + "  " + Padded("Attivit\xE0", 20), true},
                     {"  S     002  " + Padded("Ordine", 40) + "  " + Padded("Conti d'ordine", 20), true}}));
    ReportDatasetFile file = ReportDatasetFile::Assemble(*masters.GetReportDataset());
    ASSERT_EQ(file.Error(), "");
    EXPECT_EQ(file.ReportId(), 743);
    ASSERT_EQ(file.Rows().size(), 2u);
    EXPECT_EQ(file.Value(1, "CALCOLATO.TipoCostiRicaviOrdine"), "Conti d'ordine");
}

TEST_P(LedgerTablesTest, MasterIsEmptyOnlyWithoutAccountsAndRefusesWhenItCannotLook) {
    QVObjSPMASTRI masters(Db());
    QVObjTACONTI accounts(Db());
    ASSERT_TRUE(accounts.CreateTable(0));
    ASSERT_TRUE(Db()->ExecuteDirect("INSERT INTO TACONTI (CODICE, DESCRIZION, STATO) VALUES ('110.005', 'Clienti', 'S')"));
    ASSERT_TRUE(Db()->ExecuteDirect("INSERT INTO TACONTI (CODICE, DESCRIZION, STATO) VALUES (' 12.001', 'Corto', 'S')"));
    const struct {
        const char* master;
        bool empty;
    } cases[] = {{"110", false}, {"111", true}, {"109", true}, {"12", false}, {"012", true}, {"", true}};
    for (const auto& c : cases) EXPECT_EQ(masters.HasNoAccounts(c.master), c.empty) << "master '" << c.master << "'";
    ASSERT_TRUE(Db()->ExecuteDirect("DROP TABLE TACONTI"));
    EXPECT_FALSE(masters.HasNoAccounts("111")) << "a failed selection answers in use";
    Errors().clear();
}

TELVO_DB_TEST_SUITE(LedgerTablesTest);

class AccountsTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        if (HasFatalFailure()) return;
        QVObjTACONTI accounts(Db());
        ASSERT_TRUE(accounts.CreateTable(0));
        QVObjTABCLABI items(Db());
        ASSERT_TRUE(items.CreateTable(0));
        ASSERT_TRUE(Db()->ExecuteDirect("INSERT INTO TABCLABI (CODICE, DESCRIZION) VALUES ('CL1', 'Crediti verso clienti')"));
        QVObjPIACON subAccounts(Db(), true, 6, "", false);
        ASSERT_TRUE(subAccounts.CreateTable(0));
    }
    bool Add(const char* code, const char* description, const char* typology, const char* type, const char* sign,
             const char* item, const char* currency = "N") {
        return Db()->ExecuteDirect(("INSERT INTO TACONTI (CODICE, DESCRIZION, TIPOLOGIA, TIPO, SGN_ATTESO, COD_CLASS, "
                                    "COMPENSAZ, PART_APERT, VALUTA, MONETA_SN, STATO) VALUES ('" +
                                    std::string(code) + "', '" + description + "', '" + typology + "', '" + type + "', '" +
                                    sign + "', '" + item + "', 'S', 'N', 'S', '" + currency + "', 'S')")
                                       .c_str());
    }
};

TEST_P(AccountsTest, TwoLinesAnAccountWithItsClassificationAndReport) {
    GraphicalReports = true;
    Db()->EnableOrderBy(true);
    ASSERT_TRUE(Add("005.012", "Banca", "A", "X", "D", "CL1"));
    ASSERT_TRUE(Add("006.001", "Clienti Italia", "C", "A", "A", "ZZ9"));
    ASSERT_TRUE(Add("007.001", "Fornitori", "F", "D", "N", ""));
    QVObjTACONTI accounts(Db());
    Lines lines = PrintLines(accounts, accounts.BrowseFrom("", 1));
    const std::string flags = "        S               N          S";
    const Lines expected = {
        {"  S   005.012  " + Padded("Banca", 40) + "  " + Padded("Altro", 9) + "  " + Padded("Non definito", 20) + "  " +
             Padded("Dare", 12),
         false},
        {Padded("CL1", 10) + "  " + Padded("Crediti verso clienti", 40) + flags, true},
        {"  S   006.001  " + Padded("Clienti Italia", 40) + "  " + Padded("Clienti", 9) + "  " + Padded("Attivit\xE0", 20) +
             "  " + Padded("Avere", 12),
         false},
        {Padded("ZZ9", 10) + "  " + Right("", 40) + flags, true},
        {"  S   007.001  " + Padded("Fornitori", 40) + "  " + Padded("Fornitori", 9) + "  " +
             Padded("Conti diversi", 20) + "  " + Padded("Non definito", 12),
         false},
        {Right("", 10) + "  " + Right("", 40) + flags, true},
    };
    ASSERT_EQ(lines.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[i], expected[i]) << "line " << i;

    ReportDatasetFile file = ReportDatasetFile::Assemble(*accounts.GetReportDataset());
    ASSERT_EQ(file.Error(), "");
    EXPECT_EQ(file.ReportId(), 741);
    ASSERT_EQ(file.Rows().size(), 3u);
    EXPECT_EQ(file.Value(0, "CALCOLATO.TipoClientiFornitoriAltro"), "Altro");
    EXPECT_EQ(file.Value(0, "CALCOLATO.CostiRicaviOrdine"), "Non definito");
    EXPECT_EQ(file.Value(0, "CALCOLATO.DareAvereNonDefinito"), "Dare");
    EXPECT_EQ(file.Value(0, "CALCOLATO.DescrizioneClassificazioneBilancio"), "Crediti verso clienti");
    EXPECT_EQ(file.Value(1, "CALCOLATO.DescrizioneClassificazioneBilancio"), "") << "a missing item prints blank";

    char buffer[400] = "kept";
    EXPECT_TRUE(accounts.FormatPrintLine(buffer, 2));
    EXPECT_STREQ(buffer, "") << "another print kind gives an empty line";
}

TEST_P(AccountsTest, RangeKeepsTheTypologyFilterAndIgnoresTheCurrencySwitch) {
    Db()->EnableOrderBy(true);
    ASSERT_TRUE(Add("100.001", "Clienti A", "C", "A", "D", "", "N"));
    ASSERT_TRUE(Add("100.002", "Fornitori B", "F", "P", "A", "", "S"));
    ASSERT_TRUE(Add("100.003", "Clienti C", "C", "A", "D", "", "S"));
    QVObjTACONTI accounts(Db());
    accounts.SetTypologyFilter("Clienti");
    EXPECT_EQ(Keys(accounts, 1, accounts.BrowseRange("100.000", "100.999", 1)), (List{"100.001", "100.003"}));
    EXPECT_EQ(Keys(accounts, 0, accounts.BrowseRange("A", "Z", 0)), (List{"100.001", "100.003"}));
    std::snprintf(accounts.CurrencyOnly, sizeof accounts.CurrencyOnly, "S");
    EXPECT_EQ(Keys(accounts, 1, accounts.BrowseRange("100.000", "100.999", 1)), (List{"100.001", "100.003"}));
    EXPECT_EQ(Keys(accounts, 1, accounts.BrowseFrom("100", 1)), (List{"100.003"}));
    accounts.SetTypologyFilter("X");
    EXPECT_EQ(Keys(accounts, 1, accounts.BrowseRange("100.000", "100.999", 1)), (List{"100.001", "100.002", "100.003"}));
    accounts.ClearRecord();
    EXPECT_EQ(Keys(accounts, 1, accounts.BrowseFrom("100", 1)), (List{"100.002", "100.003"}))
        << "clearing the row keeps the switches";
}

TEST_P(AccountsTest, SubAccountCheckReadsGroupAndAccountAndRefusesWhenItCannotLook) {
    ASSERT_TRUE(Db()->ExecuteDirect("INSERT INTO PIACON (GRUPPO, CONTO, SOTTOCONTO) VALUES ('005', '012', '0050120001')"));
    QVObjTACONTI accounts(Db());
    EXPECT_FALSE(accounts.HasNoSubAccounts("005.012"));
    EXPECT_TRUE(accounts.HasNoSubAccounts("005.013"));
    EXPECT_TRUE(accounts.HasNoSubAccounts("5.12")) << "the account is read from the fifth character: 000";
    ASSERT_TRUE(Db()->ExecuteDirect("INSERT INTO PIACON (GRUPPO, CONTO, SOTTOCONTO) VALUES ('005', '000', '0050000001')"));
    EXPECT_FALSE(accounts.HasNoSubAccounts("5.12"));
    ASSERT_TRUE(Db()->ExecuteDirect("DROP TABLE PIACON"));
    EXPECT_FALSE(accounts.HasNoSubAccounts("009.001")) << "a failed selection answers in use";
    Errors().clear();
}

TELVO_DB_TEST_SUITE(AccountsTest);
