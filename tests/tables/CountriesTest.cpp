// Foreign countries on both databases: the list line with the currency's description, the report
// rows with the columns of the country and of its currency, the record text and the defaults.
#include "db/QVDbase.h"
#include "db/QVReportDataset.h"
#include "db/RecordSettings.h"
#include "support/RecordTest.h"
#include "support/ReportDatasetFile.h"
#include "tables/QVObjSTATIEST.h"
#include "vat/QVObjTABVALUT.h"

#include <string>
#include <vector>

namespace {
using List = std::vector<std::string>;
std::string Padded(const std::string& text, size_t width) { return text + std::string(width - text.size(), ' '); }
std::string Right(const std::string& text, size_t width) { return std::string(width - text.size(), ' ') + text; }
}  // namespace

class CountriesTest : public RecordTest {};

TEST_P(CountriesTest, ListLineNamesTheCurrencyAndTheReportCarriesBothRecords) {
    GraphicalReports = true;
    Db()->EnableOrderBy(true);
    QVObjSTATIEST countries(Db());
    ASSERT_TRUE(countries.CreateTable(0));
    QVObjTABVALUT currencies(Db());
    ASSERT_TRUE(currencies.CreateTable(0));
    ASSERT_TRUE(Db()->ExecuteDirect("INSERT INTO TABVALUT (CODICE, DESCRIZION, STATO) VALUES ('CHF', 'Franco svizzero', 'S')"));
    ASSERT_TRUE(Db()->ExecuteDirect("INSERT INTO STATIEST (CODICE, DENOMINAZI, VALUTA, NAZIONALIT, STATOINTRA, STATO, "
                                    "STATOCEE) VALUES ('071', 'Svizzera', 'CHF', 'Svizzera', 'CH', 'S', 'N')"));
    ASSERT_TRUE(Db()->ExecuteDirect("INSERT INTO STATIEST (CODICE, DENOMINAZI, VALUTA, NAZIONALIT, STATOINTRA, STATO, "
                                    "STATOCEE) VALUES ('072', 'Atlantide', 'XXX', 'Atlantide', 'AT', 'S', 'N')"));
    List lines;
    char buffer[300];
    for (bool more = countries.BrowseFrom("", 1); more; more = countries.Fetch()) {
        EXPECT_TRUE(countries.FormatPrintLine(buffer, 0));
        lines.emplace_back(buffer);
    }
    EXPECT_EQ(lines, (List{"  S      071   " + Padded("Svizzera", 50) + "  Svizzera     CHF " + Padded("Franco svizzero", 20) +
                               "      CH",
                           "  S      072   " + Padded("Atlantide", 50) + "  Atlantide    XXX " + Right("", 20) + "      AT"}))
        << "a missing currency prints an empty description";
    ReportDatasetFile file = ReportDatasetFile::Assemble(*countries.GetReportDataset());
    ASSERT_EQ(file.Error(), "");
    EXPECT_EQ(file.ReportId(), 757);
    ASSERT_EQ(file.Rows().size(), 2u);
    EXPECT_EQ(file.Value(0, "STATIEST.DENOMINAZI"), "Svizzera");
    EXPECT_EQ(file.Value(0, "TABVALUT.DESCRIZION"), "Franco svizzero");
    EXPECT_EQ(file.Value(1, "TABVALUT.DESCRIZION"), "");
    EXPECT_EQ(file.Value(1, "STATIEST.VALUTA"), "XXX");

    char kept[20] = "kept";
    EXPECT_TRUE(countries.FormatPrintLine(kept, 2));
    EXPECT_STREQ(kept, "kept");
}

TEST_P(CountriesTest, RecordTextDefaultsAndDescriptionKey) {
    QVObjSTATIEST countries(Db());
    ASSERT_TRUE(countries.CreateTable(0));
    EXPECT_STREQ(countries.STATOCEE, "N") << "a new country is outside the Union";
    EXPECT_STREQ(countries.STATO, "S");
    EXPECT_STREQ(countries.GetKeyMask(1), "###");
    std::snprintf(countries.CODICE, sizeof countries.CODICE, "087");
    std::snprintf(countries.DENOMINAZI, sizeof countries.DENOMINAZI, "Francia");
    std::snprintf(countries.VALUTA, sizeof countries.VALUTA, "EUR");
    std::snprintf(countries.STATOCEE, sizeof countries.STATOCEE, "S");
    std::snprintf(countries.CODISO, sizeof countries.CODISO, "FR");
    ASSERT_TRUE(countries.Append(false));
    ASSERT_TRUE(Db()->ExecuteDirect("INSERT INTO STATIEST (CODICE, DENOMINAZI, STATO) VALUES ('009', 'Belgio', 'S')"));
    Db()->EnableOrderBy(true);
    EXPECT_EQ(Keys(countries, 0, countries.BrowseFrom("C", 0)), (List{"087"}));
    EXPECT_EQ(Keys(countries, 0, countries.BrowseRange("A", "C", 0)), (List{"009"}));
    ASSERT_TRUE(countries.FindByCode("087"));
    EXPECT_EQ(RecordText(countries), "10087\n087\n" + Padded("Francia", 50) + "\nEUR\n\n\nS\n\n\nS\n")
        << "the ISO codes are not carried";
    countries.ClearRecord();
    EXPECT_STREQ(countries.STATOCEE, "N");
}

TELVO_DB_TEST_SUITE(CountriesTest);
