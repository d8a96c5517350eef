// Tax offices on both databases: two lines an office with the town looked up by its
// seven-character municipality key, the report rows with the columns of the office and of its
// town, the collectors' own lines and their record text read back whole.
#include "db/QVDbase.h"
#include "db/QVReportDataset.h"
#include "db/RecordSettings.h"
#include "support/RecordTest.h"
#include "support/ReportDatasetFile.h"
#include "tables/QVObjCOMUNI.h"
#include "tables/QVObjUFFCONC.h"
#include "tables/QVObjUFFIMDIR.h"
#include "tables/QVObjUFFREG.h"

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace {
using Lines = std::vector<std::pair<std::string, bool>>;
std::string Padded(const std::string& text, size_t width) { return text + std::string(width - text.size(), ' '); }
std::string Right(const std::string& text, size_t width) { return std::string(width - text.size(), ' ') + text; }
}  // namespace

class TaxOfficesTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        if (HasFatalFailure()) return;
        QVObjCOMUNI municipalities(Db());
        ASSERT_TRUE(municipalities.CreateTable(0));
        ASSERT_TRUE(Db()->ExecuteDirect(
            "INSERT INTO COMUNI (STATO, COM, DENCOM, PROVCOM, ATTIVO) VALUES ('  0', 'F205', 'Milano', 'MI', 'S')"));
        ASSERT_TRUE(Db()->ExecuteDirect(
            "INSERT INTO COMUNI (STATO, COM, DENCOM, PROVCOM, ATTIVO) VALUES ('087', 'H501', 'Estero', 'EE', 'S')"));
    }
};

TEST_P(TaxOfficesTest, TwoLinesAnOfficeWithItsTownAndTheTownInTheReport) {
    GraphicalReports = true;
    Db()->EnableOrderBy(true);
    QVObjUFFIMDIR offices(Db());
    ASSERT_TRUE(offices.CreateTable(0));
    for (const char* row : {"('001', 'Ufficio Milano 1', 'Via Manin', '27', 'F205', '1234567', '20121', 'S')",
                            "('002', 'Ufficio Roma', 'Via Roma', '1', 'H501', NULL, '00100', 'S')",
                            "('003', 'Ufficio senza comune', NULL, NULL, NULL, NULL, NULL, 'N')"})
        ASSERT_TRUE(Db()->ExecuteDirect(
            (std::string("INSERT INTO UFFIMDIR (CODICE, DESCRIZION, INDIRIZZO, NUMEROCIV, COMUNE, CONCORRPOS, CAP, STATO) "
                         "VALUES ") +
             row)
                .c_str()));
    Lines lines = PrintLines(offices, offices.BrowseFrom("", 1));
    const Lines expected = {
        {"  S      001    " + Padded("Ufficio Milano 1", 50) + "     1234567 ", false},
        {"  " + Padded("Via Manin", 35) + "  " + Padded("27", 10) + "   20121  " + Padded("Milano", 50) + "    MI   ", true},
        {"  S      002    " + Padded("Ufficio Roma", 50) + "     " + Right("", 8), false},
        {"", true},
        {"  N      003    " + Padded("Ufficio senza comune", 50) + "     " + Right("", 8), false},
        {"", true},
    };
    EXPECT_EQ(lines, expected) << "only Italian towns: H501 of another state is not found";

    ReportDatasetFile file = ReportDatasetFile::Assemble(*offices.GetReportDataset());
    ASSERT_EQ(file.Error(), "");
    EXPECT_EQ(file.ReportId(), 753);
    ASSERT_EQ(file.Rows().size(), 3u);
    EXPECT_EQ(file.Value(0, "UFFIMDIR.DESCRIZION"), "Ufficio Milano 1");
    EXPECT_EQ(file.Value(0, "COMUNI.DENCOM"), "Milano");
    EXPECT_EQ(file.Value(0, "COMUNI.PROVCOM"), "MI");
}

TEST_P(TaxOfficesTest, RegistryAndCollectionOfficesLinesAndRecordText) {
    QVObjUFFREG registry(Db());
    ASSERT_TRUE(registry.CreateTable(0));
    ASSERT_TRUE(Db()->ExecuteDirect("INSERT INTO UFFREG (CODICE, UFFICIO, COMUNE, STATO) VALUES ('R01', 'Registro Milano', "
                                    "'F205', 'S')"));
    EXPECT_EQ(PrintLines(registry, registry.FindByCode("R01")),
              (Lines{{"  S      R01    " + Padded("Registro Milano", 40) + "     " + Right("", 8), false},
                     {"  " + Right("", 35) + "  " + Right("", 10) + "   " + Right("", 5) + "  " + Padded("Milano", 50) + "    MI   ",
                      true}}));

    QVObjUFFCONC collectors(Db());
    ASSERT_TRUE(collectors.CreateTable(0));
    std::snprintf(collectors.CODICE, sizeof collectors.CODICE, "C01");
    std::snprintf(collectors.DESCRIZION, sizeof collectors.DESCRIZION, "Concessione Milano");
    std::snprintf(collectors.INDIRIZZO, sizeof collectors.INDIRIZZO, "Corso Italia");
    std::snprintf(collectors.COMUNE, sizeof collectors.COMUNE, "F205");
    std::snprintf(collectors.CONCORRPOS, sizeof collectors.CONCORRPOS, "11111111");
    std::snprintf(collectors.CAP, sizeof collectors.CAP, "20122");
    std::snprintf(collectors.DIZIONECON, sizeof collectors.DIZIONECON, "Esattoria Lombarda");
    std::snprintf(collectors.COCOPOSICI, sizeof collectors.COCOPOSICI, "22222222");
    ASSERT_TRUE(collectors.Append(false));
    EXPECT_EQ(PrintLines(collectors, collectors.FindByCode("C01")),
              (Lines{{"  S      C01    " + Padded("Concessione Milano", 30) + "  " + Padded("Esattoria Lombarda", 40) +
                          "    11111111         22222222",
                      false},
                     {"  " + Padded("Corso Italia", 35) + "  20122  " + Padded("Milano", 50) + "    MI   ", true}}));
    ASSERT_TRUE(collectors.FindByCode("C01"));
    std::string text = RecordText(collectors);
    QVObjUFFCONC readBack(Db());
    ASSERT_TRUE(ReadText(readBack, text));
    EXPECT_STREQ(readBack.CAP, "20122");
    EXPECT_STREQ(readBack.DIZIONECON, Padded("Esattoria Lombarda", 40).c_str());
    EXPECT_STREQ(readBack.COCOPOSICI, "22222222");
    EXPECT_STREQ(readBack.COMUNE, "F205");
    EXPECT_STREQ(readBack.STATO, "S");
}

TELVO_DB_TEST_SUITE(TaxOfficesTest);
