// Transport reasons, shipping modes and goods appearances on both databases: the decoded print
// lines (the 220-character line of the reasons), the computed report columns and the record texts.
#include "db/QVDbase.h"
#include "db/QVReportDataset.h"
#include "db/RecordSettings.h"
#include "support/RecordTest.h"
#include "support/ReportDatasetFile.h"
#include "tables/QVObjASPEBENI.h"
#include "tables/QVObjCAUTRASP.h"
#include "tables/QVObjMODSPEDI.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {
using List = std::vector<std::string>;
// The text cut or padded to the width, as "%-*.*s" gives it.
std::string Padded(const std::string& text, size_t width) {
    return text.size() >= width ? text.substr(0, width) : text + std::string(width - text.size(), ' ');
}

template <class Record>
List PrintAll(Record& record, bool selected) {
    List lines;
    char buffer[400];
    for (bool more = selected; more; more = record.Fetch()) {
        EXPECT_TRUE(record.FormatPrintLine(buffer, 0));
        lines.emplace_back(buffer);
    }
    return lines;
}
}  // namespace

class ShippingTablesTest : public RecordTest {};

TEST_P(ShippingTablesTest, TransportReasonsDecodeTheirNaturesOnA220CharacterLine) {
    GraphicalReports = true;
    Db()->EnableOrderBy(true);
    QVObjCAUTRASP reasons(Db());
    ASSERT_TRUE(reasons.CreateTable(0));
    ASSERT_TRUE(Db()->ExecuteDirect("INSERT INTO CAUTRASP (CODICE, DESCRIZION, NATURATRAN, NATTRA2022, BNATURATRA, DECTRANB, "
                                    "STATO) VALUES ('01', 'Vendita', '1', '6', 'B1', NULL, 'S')"));
    ASSERT_TRUE(Db()->ExecuteDirect("INSERT INTO CAUTRASP (CODICE, DESCRIZION, NATURATRAN, NATTRA2022, BNATURATRA, DECTRANB, "
                                    "STATO) VALUES ('02', 'Reso', '12', '2', 'B2', '18', 'N')"));
    List lines = PrintAll(reasons, reasons.BrowseFrom("", 1));
    const List expected = {
        Padded("  S       01     " + Padded("Vendita", 25) + " 6  " + Padded("NON DEFINITO- NON USARE", 50) + " B1 " +
                   std::string(50, ' ') + " 1  " + Padded("1 - Acquisto o vendita", 50),
               220),
        Padded("  N       02     " + Padded("Reso", 25) + " 2  " +
                   Padded("Restituzione e sostituzione di merci a titolo gratuito ...", 50) + " B2 " + Padded("Altra", 50) +
                   " 12 " + std::string(50, ' '),
               220),
    };
    EXPECT_EQ(lines, expected);
    for (const std::string& line : lines) EXPECT_EQ(line.size(), 220u);
    ReportDatasetFile file = ReportDatasetFile::Assemble(*reasons.GetReportDataset());
    ASSERT_EQ(file.Error(), "");
    EXPECT_EQ(file.ReportId(), 717);
    ASSERT_EQ(file.Rows().size(), 2u);
    EXPECT_EQ(file.Value(0, "CALCOLATO.ModoTrasporto"), "1 - Acquisto o vendita");
    EXPECT_EQ(file.Value(0, "CALCOLATO.ModoTrasB"), "");
    EXPECT_EQ(file.Value(0, "CALCOLATO.DesNatTra2022"), "NON DEFINITO- NON USARE");
    EXPECT_EQ(file.Value(1, "CALCOLATO.ModoTrasB"), "Altra");
    EXPECT_EQ(file.Value(1, "CALCOLATO.ModoTrasporto"), "");

    char buffer[300] = "kept";
    EXPECT_TRUE(reasons.FormatPrintLine(buffer, 3));
    EXPECT_STREQ(buffer, "") << "another kind empties the line";

    // The stream carries neither the 2022 nature nor column B: they stay as they were.
    ASSERT_TRUE(reasons.FindByCode("02"));
    std::string text = RecordText(reasons);
    EXPECT_EQ(text, "10052\n02 \n" + Padded("Reso", 25) + "\n12\nN\n\n\n");
    QVObjCAUTRASP readBack(Db());
    std::snprintf(readBack.NATTRA2022, sizeof readBack.NATTRA2022, "9");
    std::snprintf(readBack.DECTRANB, sizeof readBack.DECTRANB, "3");
    ASSERT_TRUE(ReadText(readBack, text));
    EXPECT_STREQ(readBack.NATURATRAN, "12");
    EXPECT_STREQ(readBack.NATTRA2022, "9");
    EXPECT_STREQ(readBack.DECTRANB, "3");
}

TEST_P(ShippingTablesTest, ShippingModesNameTheirTransportModeAndAppearancesPrintPlain) {
    GraphicalReports = true;
    Db()->EnableOrderBy(true);
    QVObjMODSPEDI modes(Db());
    ASSERT_TRUE(modes.CreateTable(0));
    EXPECT_STREQ(modes.TIPOCAMION, " ");
    std::snprintf(modes.CODICE, sizeof modes.CODICE, "CAM");
    std::snprintf(modes.DESCRIZION, sizeof modes.DESCRIZION, "Camion");
    std::snprintf(modes.TRASPORTO, sizeof modes.TRASPORTO, "3");
    ASSERT_TRUE(modes.Append(false));
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM MODSPEDI WHERE TIPOCAMION IS NULL"), "1") << "a blank is written as NULL";
    ASSERT_TRUE(Db()->ExecuteDirect("INSERT INTO MODSPEDI (CODICE, DESCRIZION, TRASPORTO, STATO) VALUES ('SEI', 'Sei', '6', 'S')"));
    List lines = PrintAll(modes, modes.BrowseFrom("", 1));
    EXPECT_EQ(lines, (List{"  S       CAM    " + Padded("Camion", 60) + " 3  Trasporto stradale",
                           "  S       SEI    " + Padded("Sei", 60) + " 6  "}));
    ReportDatasetFile file = ReportDatasetFile::Assemble(*modes.GetReportDataset());
    ASSERT_EQ(file.Error(), "");
    EXPECT_EQ(file.ReportId(), 737);
    ASSERT_EQ(file.Rows().size(), 2u);
    EXPECT_EQ(file.Value(0, "CALCOLATO.ModoTrasportoStampa"), "Trasporto stradale");
    EXPECT_EQ(file.Value(1, "CALCOLATO.ModoTrasportoStampa"), "");
    ASSERT_TRUE(modes.FindByCode("CAM"));
    EXPECT_EQ(BrowseLine(modes, 0).first, "CAM " + Padded("Camion", 40));
    EXPECT_EQ(RecordText(modes), "10054\nCAM\n" + Padded("Camion", 60) + "\n3 \nS\n\n\n");

    GraphicalReports = false;
    QVObjASPEBENI appearances(Db());
    ASSERT_TRUE(appearances.CreateTable(0));
    ASSERT_TRUE(Db()->ExecuteDirect("INSERT INTO ASPEBENI (CODICE, DESCRIZION, STATO) VALUES ('SCAT', 'Scatole', 'S')"));
    EXPECT_EQ(PrintAll(appearances, appearances.FindByCode("SCAT")), (List{"  S     SCAT      " + Padded("Scatole", 59)}))
        << "the 59-character description right-aligned in 60";
    ASSERT_TRUE(appearances.FindByCode("SCAT"));
    EXPECT_EQ(RecordText(appearances), "10051\nSCAT \n" + Padded("Scatole", 59) + "\nS\n\n\n");
}

TELVO_DB_TEST_SUITE(ShippingTablesTest);
