// The telematic file of the periodic settlement communication: its exact text for the cases that
// change which elements appear, its validity against the tax agency's schema, and the failures that
// must leave no file behind.
#include "admin/QVObjDITTE.h"
#include "einvoice/QVObjCOMLQIVA.h"
#include "support/RecordTest.h"
#include "support/ScratchFolder.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {
constexpr const char* Head =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?><iv:Fornitura"
    " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\""
    " xmlns:p=\"urn:www.agenziaentrate.gov.it:specificheTecniche:common\""
    " xmlns:iv=\"urn:www.agenziaentrate.gov.it:specificheTecniche:sco:ivp\">";

// The official schemas, looked for beside the project's root (the checkout may sit deeper).
std::filesystem::path SchemaFolder() {
    for (const std::filesystem::path& start :
         {std::filesystem::current_path(), std::filesystem::absolute(__FILE__).parent_path()}) {
        for (std::filesystem::path dir = start; dir.has_relative_path(); dir = dir.parent_path()) {
            std::filesystem::path candidate = dir / "shared" / "validation";
            if (std::filesystem::exists(candidate / "lipe" / "ivp" / "2018" / "fornituraIvp_2018_v1.xsd"))
                return candidate;
        }
    }
    return {};
}

// xmllint's verdict on the file against the supply schema; empty when valid.
std::string SchemaErrors(const std::string& file) {
    const std::filesystem::path folder = SchemaFolder();
    if (folder.empty()) return "schema folder not found";
    const std::string command = "XML_CATALOG_FILES='" + (folder / "catalog.xml").string() +
                                "' xmllint --nonet --noout --schema '" +
                                (folder / "lipe/ivp/2018/fornituraIvp_2018_v1.xsd").string() + "' '" + file +
                                "' 2>&1";
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char line[512];
        while (std::fgets(line, sizeof line, pipe)) output += line;
        if (pclose(pipe) == 0) return {};
    }
    return output.empty() ? "xmllint did not run" : output;
}

// The file checked against the supply schema. The official schemas stand beside the project's
// checkout; a checkout made elsewhere has none, and then only the exact texts are checked.
void ExpectSchemaValid(const std::string& file) {
    if (SchemaFolder().empty()) {
        std::printf("[   NOTE   ] no official schemas beside this checkout: the schema check is left out\n");
        return;
    }
    EXPECT_EQ(SchemaErrors(file), "");
}
}

class SettlementCommunicationXmlTest : public RecordTest {
protected:
    struct Module {
        const char* period;
        const char* month;
        const char* quarter;
        double active, passive, output, deducted, smallDebt, previous, previousYear, taxCredits, interest,
            advance;
        const char* method;
        const char* extraordinary;
    };

    void SetUp() override {
        RecordTest::SetUp();
        record_ = std::make_unique<QVObjCOMLQIVA>(Db());
        company_ = std::make_unique<QVObjDITTE>(Db());
        ASSERT_TRUE(record_->CreateTable(0));
        std::snprintf(company_->CODFISCALE, sizeof company_->CODFISCALE, "01234567897");
        std::snprintf(company_->PART_IVA, sizeof company_->PART_IVA, "0123456789 7");
        record_->SetCompany(company_.get());
    }

    void TearDown() override {
        record_.reset();
        company_.reset();
        RecordTest::TearDown();
    }

    void Add(const Module& m) {
        record_->ClearRecord();
        std::snprintf(record_->ANNOIVA, sizeof record_->ANNOIVA, "%s", year_);
        std::snprintf(record_->PERIODO, sizeof record_->PERIODO, "%s", m.period);
        std::snprintf(record_->MESE, sizeof record_->MESE, "%s", m.month);
        std::snprintf(record_->TRIMESTRE, sizeof record_->TRIMESTRE, "%s", m.quarter);
        record_->TOTOPATT = m.active;
        record_->TOTOPPAS = m.passive;
        record_->IVAESIGIB = m.output;
        record_->IVADETRAT = m.deducted;
        record_->DEBPRINF25 = m.smallDebt;
        record_->CREDPREC = m.previous;
        record_->CRANNOPREC = m.previousYear;
        record_->CREDIMPOS = m.taxCredits;
        record_->INTIVATRIM = m.interest;
        record_->ACCONTO = m.advance;
        std::snprintf(record_->TIPOACCONT, sizeof record_->TIPOACCONT, "%s", m.method);
        std::snprintf(record_->OPERSTRAOR, sizeof record_->OPERSTRAOR, "%s", m.extraordinary);
        ASSERT_TRUE(record_->Append(false));
    }

    // Selects the communication of the quarter and writes its file; the file's text, or the failure.
    std::string Write(const char* quarter, int expected = 0) {
        record_->BrowseRange(year_, quarter, 0);
        std::snprintf(record_->year, sizeof record_->year, "%s", year_);
        file_ = folder_.File("ivp.xml");
        EXPECT_EQ(record_->WriteXmlFile(file_.c_str(), 1), expected);
        return folder_.Read("ivp.xml");
    }

    const char* year_ = "2024";
    std::unique_ptr<QVObjCOMLQIVA> record_;
    std::unique_ptr<QVObjDITTE> company_;
    ScratchFolder folder_;
    std::string file_;
};

TEST_P(SettlementCommunicationXmlTest, MonthlyQuarterWithIntermediaryIsExactAndValid) {
    record_->monthly = true;
    Add({"2", "04", "", 45454.55, 18181.82, 10000.00, 4000.00, 0, 1000.00, 0, 0, 0, 0, "", "1"});
    Add({"2", "05", "", 0, 0, 7500.00, 10000.00, 25.82, 500.00, -12.30, 0, 0, 0, "", ""});
    Add({"2", "06", "", 0, 0, 0, 0, 0, 0, 0, 200.00, 0, 0, "", ""});
    std::snprintf(record_->declarantTaxCode, sizeof record_->declarantTaxCode, "RSSMRA80A01H501U");
    std::snprintf(record_->declarantOffice, sizeof record_->declarantOffice, "1");
    std::snprintf(record_->intermediaryTaxCode, sizeof record_->intermediaryTaxCode, "98765432109");
    std::snprintf(record_->commitmentDate, sizeof record_->commitmentDate, "20240716");
    std::snprintf(record_->softwareProducerTaxCode, sizeof record_->softwareProducerTaxCode, "12345678901");
    record_->declarationSigned = true;
    record_->intermediarySigned = true;

    const std::string text = Write("2");
    EXPECT_EQ(text,
              std::string(Head) +
                  "<iv:Intestazione><iv:CodiceFornitura>IVP18</iv:CodiceFornitura>"
                  "<iv:CodiceFiscaleDichiarante>RSSMRA80A01H501U</iv:CodiceFiscaleDichiarante>"
                  "<iv:CodiceCarica>1</iv:CodiceCarica></iv:Intestazione>"
                  "<iv:Comunicazione identificativo=\"00001\"><iv:Frontespizio>"
                  "<iv:CodiceFiscale>01234567897</iv:CodiceFiscale><iv:AnnoImposta>2024</iv:AnnoImposta>"
                  "<iv:PartitaIVA>01234567897</iv:PartitaIVA><iv:CFDichiarante>RSSMRA80A01H501U</iv:CFDichiarante>"
                  "<iv:CodiceCaricaDichiarante>1</iv:CodiceCaricaDichiarante>"
                  "<iv:FirmaDichiarazione>1</iv:FirmaDichiarazione>"
                  "<iv:CFIntermediario>98765432109</iv:CFIntermediario>"
                  "<iv:ImpegnoPresentazione>1</iv:ImpegnoPresentazione><iv:DataImpegno>16072024</iv:DataImpegno>"
                  "<iv:FirmaIntermediario>1</iv:FirmaIntermediario>"
                  "<iv:IdentificativoProdSoftware>12345678901</iv:IdentificativoProdSoftware></iv:Frontespizio>"
                  "<iv:DatiContabili>"
                  "<iv:Modulo><iv:NumeroModulo>1</iv:NumeroModulo><iv:Mese>4</iv:Mese>"
                  "<iv:OperazioniStraordinarie>1</iv:OperazioniStraordinarie>"
                  "<iv:TotaleOperazioniAttive>45454,55</iv:TotaleOperazioniAttive>"
                  "<iv:TotaleOperazioniPassive>18181,82</iv:TotaleOperazioniPassive>"
                  "<iv:IvaEsigibile>10000,00</iv:IvaEsigibile><iv:IvaDetratta>4000,00</iv:IvaDetratta>"
                  "<iv:IvaDovuta>6000,00</iv:IvaDovuta>"
                  "<iv:CreditoPeriodoPrecedente>1000,00</iv:CreditoPeriodoPrecedente>"
                  "<iv:ImportoDaVersare>5000,00</iv:ImportoDaVersare></iv:Modulo>"
                  "<iv:Modulo><iv:NumeroModulo>2</iv:NumeroModulo><iv:Mese>5</iv:Mese>"
                  "<iv:IvaEsigibile>7500,00</iv:IvaEsigibile><iv:IvaDetratta>10000,00</iv:IvaDetratta>"
                  "<iv:IvaCredito>2500,00</iv:IvaCredito><iv:DebitoPrecedente>25,82</iv:DebitoPrecedente>"
                  "<iv:CreditoPeriodoPrecedente>500,00</iv:CreditoPeriodoPrecedente>"
                  "<iv:CreditoAnnoPrecedente>-12,30</iv:CreditoAnnoPrecedente>"
                  "<iv:ImportoACredito>2961,88</iv:ImportoACredito></iv:Modulo>"
                  "<iv:Modulo><iv:NumeroModulo>3</iv:NumeroModulo><iv:Mese>6</iv:Mese>"
                  "<iv:CreditiImposta>200,00</iv:CreditiImposta>"
                  "<iv:ImportoACredito>200,00</iv:ImportoACredito></iv:Modulo>"
                  "</iv:DatiContabili></iv:Comunicazione></iv:Fornitura>");
    EXPECT_TRUE(record_->IsEOF());
    ExpectSchemaValid(file_);
}

TEST_P(SettlementCommunicationXmlTest, FourthAndFifthQuarterCarryTheAdvanceAndNoInterest) {
    Add({"4", "", "4", 1000.00, 0, 3000.00, 1000.00, 0, 0, 0, 0, 0, 600.00, "2", ""});
    Add({"4", "", "5", 0, 0, 500.00, 0, 0, 0, 0, 50.00, 10.00, 300.00, "2", ""});
    const std::string text = Write("4");
    const size_t fifth = text.find("<iv:Trimestre>5</iv:Trimestre>");
    ASSERT_NE(fifth, std::string::npos);
    const std::string fourthModule = text.substr(0, fifth);
    const std::string fifthModule = text.substr(fifth);
    EXPECT_NE(fourthModule.find("<iv:Metodo>2</iv:Metodo><iv:Acconto>600,00</iv:Acconto>"
                                "<iv:ImportoDaVersare>1400,00</iv:ImportoDaVersare>"),
              std::string::npos);
    EXPECT_EQ(fourthModule.find("InteressiDovuti"), std::string::npos);
    EXPECT_NE(fifthModule.find("<iv:IvaDovuta>500,00</iv:IvaDovuta><iv:Metodo>2</iv:Metodo>"
                               "<iv:Acconto>300,00</iv:Acconto></iv:Modulo>"),
              std::string::npos);
    for (const char* absent : {"CreditiImposta", "InteressiDovuti", "ImportoDaVersare", "ImportoACredito"})
        EXPECT_EQ(fifthModule.find(absent), std::string::npos) << absent;
    // No declarant, intermediary or producer code: those elements are left out, the file stays valid.
    EXPECT_EQ(text.find("CFDichiarante"), std::string::npos);
    EXPECT_EQ(text.find("IdentificativoProdSoftware"), std::string::npos);
    EXPECT_NE(text.find("<iv:FirmaDichiarazione>0</iv:FirmaDichiarazione></iv:Frontespizio>"), std::string::npos);
    ExpectSchemaValid(file_);
}

TEST_P(SettlementCommunicationXmlTest, YearBefore2018UsesTheOlderSupply) {
    year_ = "2017";
    Add({"1", "", "1", 0, 0, 100.00, 0, 0, 0, 0, 0, 1.00, 0, "", "1"});
    const std::string text = Write("1");
    EXPECT_NE(text.find("<iv:CodiceFornitura>IVP17</iv:CodiceFornitura>"), std::string::npos);
    EXPECT_NE(text.find("<iv:Modulo><iv:Trimestre>1</iv:Trimestre><iv:IvaEsigibile>100,00</iv:IvaEsigibile>"
                        "<iv:IvaDovuta>100,00</iv:IvaDovuta><iv:InteressiDovuti>1,00</iv:InteressiDovuti>"),
              std::string::npos);
    for (const char* absent : {"NumeroModulo", "OperazioniStraordinarie", "Metodo"})
        EXPECT_EQ(text.find(absent), std::string::npos) << absent;
}

TEST_P(SettlementCommunicationXmlTest, IntermediaryDateWithoutIntermediaryAndHostileTexts) {
    Add({"1", "", "1", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "", ""});
    std::snprintf(record_->commitmentDate, sizeof record_->commitmentDate, "20240716");
    std::snprintf(record_->declarantTaxCode, sizeof record_->declarantTaxCode, "A<b>&\"c");
    const std::string text = Write("1");
    EXPECT_EQ(text.find("DataImpegno"), std::string::npos);
    EXPECT_EQ(text.find("FirmaIntermediario"), std::string::npos);
    EXPECT_NE(text.find("<iv:CFDichiarante>A&lt;b&gt;&amp;&quot;c</iv:CFDichiarante>"), std::string::npos);
}

TEST_P(SettlementCommunicationXmlTest, FailuresWriteNoFile) {
    Add({"1", "", "1", 0, 0, 100.00, 0, 0, 0, 0, 0, 0, 0, "", ""});
    record_->BrowseRange("2024", "3", 0);
    EXPECT_EQ(record_->WriteXmlFile(folder_.File("none.xml").c_str(), 1), -1);
    EXPECT_FALSE(std::filesystem::exists(folder_.File("none.xml")));

    record_->BrowseRange("2024", "1", 0);
    EXPECT_EQ(record_->WriteXmlFile("  ", 1), -2);
    EXPECT_EQ(record_->WriteXmlFile(folder_.File("missing/ivp.xml").c_str(), 1), -3);
    EXPECT_FALSE(std::filesystem::exists(folder_.File("missing")));
    std::filesystem::create_directory(folder_.File("folder.xml"));
    record_->BrowseRange("2024", "1", 0);
    EXPECT_EQ(record_->WriteXmlFile(folder_.File("folder.xml").c_str(), 1), -3);
    EXPECT_TRUE(std::filesystem::is_directory(folder_.File("folder.xml")));
}

TEST(SettlementCommunicationXmlAmountTest, Formats) {
    const struct {
        double value;
        const char* text;
    } cases[] = {{1234.5, "1234,50"}, {-12.3, "-12,30"}, {0, "0,00"}, {1234567.895, "1234567,90"}};
    char buffer[20];
    for (const auto& c : cases) EXPECT_STREQ(QVObjCOMLQIVA::FormatXmlAmount(buffer, c.value), c.text) << c.value;
}

TELVO_DB_TEST_SUITE(SettlementCommunicationXmlTest);
