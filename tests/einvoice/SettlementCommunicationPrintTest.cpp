// The text print of the periodic settlement communication: the title page once, a numbered module
// per row opened by a form feed, and the forms of VP6, VP11, VP12 and VP14.
#include "admin/QVObjDITTE.h"
#include "db/QVReportDataset.h"
#include "db/RecordSettings.h"
#include "db/TextAndAmount.h"
#include "einvoice/QVObjCOMLQIVA.h"
#include "support/RecordTest.h"
#include "support/ReportDatasetFile.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

class SettlementCommunicationPrintTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        saved_ = ItalianNumberFormat;
        ItalianNumberFormat = true;
        record_ = std::make_unique<QVObjCOMLQIVA>(Db());
        company_ = std::make_unique<QVObjDITTE>(Db());
        ASSERT_TRUE(record_->CreateTable(0));
        std::snprintf(company_->CODFISCALE, sizeof company_->CODFISCALE, "01234567897");
        std::snprintf(company_->PART_IVA, sizeof company_->PART_IVA, "01234567897");
    }
    void TearDown() override {
        ItalianNumberFormat = saved_;
        record_.reset();
        company_.reset();
        RecordTest::TearDown();
    }

    void Add(const char* period, const char* month, const char* quarter, double output, double deducted,
             double taxCredits) {
        record_->ClearRecord();
        std::snprintf(record_->ANNOIVA, sizeof record_->ANNOIVA, "2024");
        std::snprintf(record_->PERIODO, sizeof record_->PERIODO, "%s", period);
        std::snprintf(record_->MESE, sizeof record_->MESE, "%s", month);
        std::snprintf(record_->TRIMESTRE, sizeof record_->TRIMESTRE, "%s", quarter);
        record_->IVAESIGIB = output;
        record_->IVADETRAT = deducted;
        record_->CREDIMPOS = taxCredits;
        ASSERT_TRUE(record_->Append(false));
    }

    // Every line of the print of the quarter's rows, as the print job would take them.
    std::vector<std::string> Print(const char* quarter) {
        record_->ClearRecord();
        record_->SetCompany(company_.get());
        std::snprintf(record_->year, sizeof record_->year, "2024");
        std::snprintf(record_->intermediaryTaxCode, sizeof record_->intermediaryTaxCode, "98765432109");
        std::snprintf(record_->commitmentDate, sizeof record_->commitmentDate, "20240716");
        record_->printState = 0;
        std::vector<std::string> lines;
        for (bool more = record_->BrowseRange("2024", quarter, 0); more; more = record_->Fetch()) {
            char buffer[200];
            bool last = false;
            for (int guard = 0; !last && guard < 100; ++guard) {
                last = record_->FormatPrintLine(buffer, 100);
                lines.push_back(buffer);
            }
        }
        return lines;
    }

    static std::string Pad(std::string text, size_t width = 100) {
        text.resize(width, ' ');
        return text;
    }

    bool saved_ = false;
    std::unique_ptr<QVObjCOMLQIVA> record_;
    std::unique_ptr<QVObjDITTE> company_;
};

TEST_P(SettlementCommunicationPrintTest, TitlePageOnceAndNumberedModules) {
    record_->monthly = true;
    Add("2", "04", "", 10000.00, 4000.00, 0);
    Add("2", "05", "", 7500.00, 10000.00, 0);
    Add("2", "06", "", 0, 0, 200.00);
    const std::vector<std::string> lines = Print("2");
    ASSERT_EQ(lines.size(), 28u + 3 * 22u);
    EXPECT_EQ(lines[0], Pad("                     Codice Fiscale   01234567897"));
    EXPECT_EQ(lines[4], Pad("    Anno di imposta          2024"));
    EXPECT_EQ(lines[19], std::string(50, ' ') + std::string(40, '_') + std::string(10, ' '));
    EXPECT_EQ(lines[25], Pad("    Impegno alla presentazione  1"));
    EXPECT_EQ(lines[27], Pad("    Data dell'impegno           16/07/2024   FIRMA DELL'INCARICATO _______________________"));
    for (int module = 0; module < 3; ++module) {
        const size_t at = 28 + 22 * static_cast<size_t>(module);
        EXPECT_EQ(lines[at], "\f" + std::string(99, ' '));
        EXPECT_EQ(lines[at + 5], Pad("                                                                Mod. N.   0" +
                                     std::to_string(module + 1)));
    }
    const struct {
        size_t line;
        const char* text;
    } expected[] = {
        {28 + 7, "VP1  Mese 04     Trimestre            Subforniture      Eventi eccezionali        Operazioni straordinarie  "},
        {28 + 11, "VP4  IVA esigibile                                                10.000,00"},
        {28 + 12, "VP5  IVA detratta                                                                      4.000,00"},
        {28 + 13, "VP6  IVA dovuta                                                    6.000,00"},
        {28 + 21, "VP14 IVA da versare                                                6.000,00"},
        {50 + 13, "VP6  IVA dovuta                                                  o a credito           2.500,00"},
        {50 + 21, "VP14 IVA da versare                                              o a credito           2.500,00"},
        {72 + 13, "VP6  IVA dovuta                                                  o a credito               0,00"},
        {72 + 18, "VP11 Crediti di imposta                                                                  200,00"},
    };
    for (const auto& e : expected)
        EXPECT_EQ(lines[e.line], Pad(e.text, e.line == 35 ? 132 : 100)) << e.line;
}

TEST_P(SettlementCommunicationPrintTest, FifthQuarterShowsNoFinalAmounts) {
    Add("4", "", "5", 500.00, 0, 50.00);
    const std::vector<std::string> lines = Print("4");
    ASSERT_EQ(lines.size(), 50u);
    EXPECT_EQ(lines[28 + 18], Pad("VP11 Crediti di imposta"));
    EXPECT_EQ(lines[28 + 19], Pad("VP12 Interessi dovuti per liquidazioni trimestrali"));
    EXPECT_EQ(lines[28 + 21], Pad("VP14 IVA da versare                                                   o a credito"));
    char buffer[200];
    EXPECT_TRUE(record_->FormatPrintLine(buffer, 0));
}

TEST_P(SettlementCommunicationPrintTest, DatasetHasTheTitleRowAndOneRowPerModule) {
    record_->monthly = true;
    Add("4", "10", "", 1000.00, 0, 0);
    Add("4", "11", "", 0, 300.00, 0);
    Add("4", "12", "", 0, 0, 0);
    GraphicalReports = true;
    ASSERT_NE(record_->GetReportDataset(), nullptr);
    Print("4");
    const ReportDatasetFile file = ReportDatasetFile::Assemble(*record_->GetReportDataset());
    ASSERT_EQ(file.Error(), "");
    EXPECT_EQ(file.ReportId(0), 4020);
    EXPECT_EQ(file.Title(0), "Stampa Comunicazione Dati Liquidazioni periodiche IVA");
    EXPECT_EQ(file.Title(1), "Dettaglio Moduli");
    ASSERT_EQ(file.Rows(0).size(), 1u);
    EXPECT_EQ(file.Value(0, "CALCOLATO.AnnoPeriodo"), "2024");
    EXPECT_EQ(file.Value(0, "CALCOLATO.CodiceFiscaleIntermediario"), "98765432109");
    EXPECT_EQ(file.Value(0, "CALCOLATO.ImpegnoPresentazioneTelematica"), "1");
    EXPECT_EQ(file.Value(0, "CALCOLATO.FirmaDichiarazione"), "");
    ASSERT_EQ(file.Rows(1).size(), 3u);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(file.Value(i, "CALCOLATO.Progressivo", 1), std::to_string(i + 1));
    EXPECT_EQ(file.Value(0, "COMLQIVA.MESE", 1), "10");
    EXPECT_EQ(file.Value(0, "CALCOLATO.DebitoVP6", 1), "1000.000000");
    EXPECT_EQ(file.Value(0, "CALCOLATO.DebitoVP14", 1), "1000.000000");
    EXPECT_EQ(file.Value(1, "CALCOLATO.CreditoVP6", 1), "300.000000");
    EXPECT_EQ(file.Value(1, "CALCOLATO.CreditoVP14", 1), "300.000000");
}

TELVO_DB_TEST_SUITE(SettlementCommunicationPrintTest);
