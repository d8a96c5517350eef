// The small code tables of the commercial and VAT side on both databases, one table of
// classes: indexes under the switch of each table's database, the browses on both keys, the exact
// print line and record text of a row; then the payee types' two-line print and their record text.
#include "db/QVDbase.h"
#include "db/QVReportDataset.h"
#include "db/RecordSettings.h"
#include "support/RecordTest.h"
#include "support/SmallCodeTablePattern.h"
#include "support/ReportDatasetFile.h"
#include "tables/QVObjPERIOFA.h"
#include "tables/QVObjSCONCLIE.h"
#include "tables/QVObjSEDIINPS.h"
#include "tables/QVObjTABMANS.h"
#include "tables/QVObjTATRIB.h"
#include "tables/QVObjTAZOCO.h"
#include "tables/QVObjTIDOIVA.h"
#include "tables/QVObjTIPCONTR.h"
#include "tables/QVObjTPAS770.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {
std::string Padded(const std::string& text, size_t width) { return text + std::string(width - text.size(), ' '); }

const SmallTable Tables[] = {
    {"TABMANS", MakeRecord<QVObjTABMANS>(), "CODICE", "DESCRIZION", 3, "Tabella Mansioni", &UniqueCodeIndexes, false,
     "  S     B     " + Padded("Beta", 30), "B  \n" + Padded("Beta", 30) + "\nS\n\n\n"},
    {"SCONCLIE", MakeRecord<QVObjSCONCLIE>(), "CODICE", "DESCRIZION", 3, "Tabella Sconti Clienti", &UniqueIndexes, true,
     "  S     B    " + Padded("Beta", 30), "B  \n" + Padded("Beta", 30) + "\nS\n\n\n"},
    {"PERIOFA", MakeRecord<QVObjPERIOFA>(), "CODICE", "DESCRIZION", 1, "Tabella Periodicit\xE0 di Fatturazione", &UniqueCodeIndexes,
     false, "  S      B    " + Padded("Beta", 25), "B\n" + Padded("Beta", 25) + "\nS\n\n\n"},
    {"TAZOCO", MakeRecord<QVObjTAZOCO>(), "CODICE", "DESCRIZION", 2, "Tabella Zone Commerciali", &UniqueCodeIndexes, false,
     "  S     B   " + Padded("Beta", 30), "B \n" + Padded("Beta", 30) + "\nS\n\n\n"},
    {"TIPCONTR", MakeRecord<QVObjTIPCONTR>(), "CODICE", "DESCRIZION", 3, "Tabella Tipi Contratto", &UniqueIndexes, false,
     "  S     B    " + Padded("Beta", 30), "B  \n" + Padded("Beta", 30) + "\nS\n\n\n"},
    {"TIDOIVA", MakeRecord<QVObjTIDOIVA>(), "CODICE", "DESCRIZ", 2, "Tabella Tipi Documento IVA", &UniqueCodeIndexes, false,
     "  S     B     " + Padded("Beta", 15) + std::string(37, ' '),
     "B \n" + Padded("Beta", 15) + "\n\n\n\n\nS\n\n\n"},
    {"TATRIB", MakeRecord<QVObjTATRIB>(), "CODTRIB", "DESCRTRIB", 4, "Tabella Codici Tributo", &UniqueIndexes, false,
     Padded("  S  B     " + Padded("Beta", 50) + " " + std::string(10, ' ') + " " + std::string(10, ' ') + " " +
                std::string(30, ' '),
            132),
     "B   \n" + Padded("Beta", 50) + "\n\n\n\nS\n\n\n", true},
    {"SEDIINPS", MakeRecord<QVObjSEDIINPS>(), "CODICE", "DESCRIZION", 5, "Tabella Sedi INPS", &UniqueCodeIndexes, false,
     "  S   B      " + Padded("Beta", 50), "B    \n" + Padded("Beta", 50) + "\nS\n\n\n"},
};
}  // namespace

class SmallCodeTablesTest : public SmallCodeTablePattern {};

TEST_P(SmallCodeTablesTest, PatternOnEveryTable) {
    for (const SmallTable& t : Tables) CheckPattern(t);
}

TEST_P(SmallCodeTablesTest, PayeeTypesPrintTwoLinesAndCarryEveryColumnInTheirRecordText) {
    QVObjTPAS770 types(Db());
    ASSERT_TRUE(types.CreateTable(0));
    char buffer[300];
    EXPECT_FALSE(types.FormatPrintLine(buffer, 0));
    EXPECT_EQ(std::string(buffer), Padded("  S          " + std::string(20, ' ') + "  100.00      100.00      100.00      "
                                                                                  "100.00      100.00      100.00",
                                          132));
    EXPECT_TRUE(types.FormatPrintLine(buffer, 0));
    EXPECT_EQ(std::string(buffer),
              Padded("    0.00        0.00        0.00        0.00        0.00        0.00", 132));

    // Two records in one stream read back field by field.
    QVObjTPAS770 first(Db());
    std::snprintf(first.CODICE, sizeof first.CODICE, "P");
    std::snprintf(first.DESCRIZION, sizeof first.DESCRIZION, "Professionisti");
    first.PERC_IRPEF = 12.345;
    first.IMP_INPSS = 66.6667;
    std::snprintf(first.SOTTINPSD, sizeof first.SOTTINPSD, "0500010001");
    std::snprintf(first.CODQUADRO, sizeof first.CODQUADRO, "SC");
    std::snprintf(first.ST_770, sizeof first.ST_770, "S");
    std::snprintf(first.CODTRIB, sizeof first.CODTRIB, "1040");
    std::snprintf(first.UTENTE, sizeof first.UTENTE, "ROSSI");
    QVObjTPAS770 second(Db());
    std::snprintf(second.CODICE, sizeof second.CODICE, "A");
    std::snprintf(second.DESCRIZION, sizeof second.DESCRIZION, "Agenti");
    second.PERC_ENASD = 8.5;
    std::snprintf(second.CODTRIB, sizeof second.CODTRIB, "1038");
    std::snprintf(second.ULT_AGG, sizeof second.ULT_AGG, "20240131");
    std::string text = RecordText(first) + RecordText(second);
    EXPECT_NE(text.find("\n12.345000\n"), std::string::npos) << "rates are written whole";

    FILE* stream = std::tmpfile();
    std::fputs(text.c_str(), stream);
    std::rewind(stream);
    QVObjTPAS770 readBack(Db());
    ASSERT_TRUE(readBack.ReadRecord(stream));
    EXPECT_STREQ(readBack.DESCRIZION, "Professionisti");
    EXPECT_DOUBLE_EQ(readBack.PERC_IRPEF, 12.345);
    EXPECT_DOUBLE_EQ(readBack.IMP_INPSS, 66.6667);
    EXPECT_DOUBLE_EQ(readBack.IMP_IRPEF, 100);
    EXPECT_STREQ(readBack.SOTTINPSD, "0500010001");
    EXPECT_STREQ(readBack.CODQUADRO, "SC");
    EXPECT_STREQ(readBack.ST_770, "S");
    EXPECT_STREQ(readBack.CODTRIB, "1040");
    EXPECT_STREQ(readBack.STATO, "S");
    EXPECT_STREQ(readBack.UTENTE, "ROSSI");
    ASSERT_TRUE(readBack.ReadRecord(stream));
    EXPECT_STREQ(readBack.CODICE, "A");
    EXPECT_STREQ(readBack.DESCRIZION, "Agenti");
    EXPECT_DOUBLE_EQ(readBack.PERC_ENASD, 8.5);
    EXPECT_STREQ(readBack.CODTRIB, "1038");
    EXPECT_STREQ(readBack.ULT_AGG, "20240131");
    std::fclose(stream);

    readBack.PERC_CAP = 12.5;
    EXPECT_FALSE(readBack.FormatPrintLine(buffer, 1));
    EXPECT_TRUE(readBack.FormatPrintLine(buffer, 1));
    EXPECT_EQ(std::string(buffer, 68), "    0.00        8.50        0.00        0.00        0.00       12.50");
}

TELVO_DB_TEST_SUITE(SmallCodeTablesTest);
