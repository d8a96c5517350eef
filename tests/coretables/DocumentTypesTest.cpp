// The document types on both databases: the linked descriptions (read by the lookup, the range and
// its fetches, never by the fast lists), the five print lines with their dataset, the document
// number drawn through the type's numbering, the record text of 24 columns and the translations of
// the types by language.
#include "coretables/QVObjDESTIDOC.h"
#include "coretables/QVObjTIPODOCU.h"
#include "coretables/QVObjCAUSCONT.h"
#include "db/QVDbase.h"
#include "db/QVReportDataset.h"
#include "db/RecordSettings.h"
#include "support/RecordTest.h"
#include "support/ReportDatasetFile.h"
#include "tables/QVObjCAUTRASP.h"
#include "tables/QVObjNUMERAT.h"
#include "tables/TableOptions.h"
#include "warehouse/QVObjCAUSMAGA.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {
using List = std::vector<std::string>;
std::string Padded(const std::string& text, size_t width) { return text + std::string(width - text.size(), ' '); }
std::string Right(const std::string& text, size_t width) { return std::string(width - text.size(), ' ') + text; }
template <size_t N>
void Set(char (&field)[N], const char* text) {
    std::snprintf(field, N, "%s", text);
}
}  // namespace

class DocumentTypesTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        if (HasFatalFailure()) return;
        QVObjTIPODOCU types(Db(), Db(), "2025");
        ASSERT_TRUE(types.CreateTable(0));
        QVObjCAUSMAGA causals(Db(), false, false);
        ASSERT_TRUE(causals.CreateTable(0));
        QVObjCAUSCONT accounting(Db(), Db());
        ASSERT_TRUE(accounting.CreateTable(0));
        QVObjCAUTRASP transport(Db());
        ASSERT_TRUE(transport.CreateTable(0));
        QVObjNUMERAT numbering(Db(), "2025");
        ASSERT_TRUE(numbering.CreateTable(0));
        Set(causals.CODCAUMAG, "V01");
        Set(causals.DESCAUMAG, "Vendita");
        ASSERT_TRUE(causals.Append(false));
        ASSERT_TRUE(Db()->ExecuteDirect("INSERT INTO CAUSCONT (CODICE, DESCRIZION, STATO) VALUES ('FV ', 'Fattura vendita', 'S')"));
        ASSERT_TRUE(Db()->ExecuteDirect("INSERT INTO CAUTRASP (CODICE, DESCRIZION, STATO) VALUES ('VEN', 'Vendita merci', 'S')"));
        Set(numbering.ESERCIZIO, "2025");
        Set(numbering.CODICE, "FA");
        Set(numbering.DESCRIZION, "Fatture");
        numbering.NUMERODOCU = 41;
        ASSERT_TRUE(numbering.Append(false));
        ASSERT_TRUE(AddType("FA", "Fattura", "V01", "FV ", "VEN", "FA", "F", "01"));
        ASSERT_TRUE(AddType("BL", "Bolla", "   ", "", "", "ZZ", "B", "09"));
        ASSERT_TRUE(AddType("NC", "Nota credito", "X99", "FV ", "VEN", "FA", "N", "00"));
    }
    void TearDown() override {
        DocumentFolders = false;
        DocumentFolderCode[0] = '\0';
        RecordTest::TearDown();
    }
    bool AddType(const char* code, const char* description, const char* warehouse, const char* accounting,
                 const char* transport, const char* numbering, const char* effect, const char* layout) {
        QVObjTIPODOCU row(Db(), Db(), "2025");
        Set(row.CODICE, code);
        Set(row.DESCRIZION, description);
        Set(row.CAUSALEMAG, warehouse);
        Set(row.CAUCONTABI, accounting);
        Set(row.CAUSTRASPO, transport);
        Set(row.NUMERATORE, numbering);
        Set(row.TIPOEFFETT, effect);
        Set(row.NUMERO, layout);
        Set(row.COLLEGATO, "DT");
        Set(row.REGIVASOSP, "R1");
        Set(row.NOTA1TES, "Nota uno");
        Set(row.NOTA2PIEDE, "Nota quattro");
        return row.Append(false);
    }
};

TEST_P(DocumentTypesTest, LookupAndRangesReadTheLinkedDescriptions) {
    QVObjTIPODOCU types(Db(), Db(), "2025");
    EXPECT_STREQ(types.GetBrowseTitle(), "Tabella Tipologia Documenti");
    EXPECT_STREQ(types.GetKeyMask(1), "XX");
    ASSERT_TRUE(types.FindByCode("FA"));
    EXPECT_EQ(std::string(types.WarehouseCausalDescription), Padded("Vendita", 30));
    EXPECT_EQ(std::string(types.AccountingCausalDescription), "Fattura vendita");
    EXPECT_EQ(std::string(types.TransportCausalDescription), Padded("Vendita merci", 25));
    EXPECT_EQ(std::string(types.NumberingDescription), Padded("Fatture", 20));
    EXPECT_EQ(types.NumberingCounter, 41);
    EXPECT_TRUE(types.WarehouseCausalFound && types.AccountingCausalFound && types.TransportCausalFound &&
                types.NumberingFound);
    ASSERT_TRUE(types.FindByCode("BL")) << "blank and missing linked codes still find the type";
    EXPECT_STREQ(types.WarehouseCausalDescription, "");
    EXPECT_FALSE(types.WarehouseCausalFound);
    EXPECT_STREQ(types.NumberingDescription, "");
    EXPECT_EQ(types.NumberingCounter, 0);
    EXPECT_FALSE(types.NumberingFound);
    types.SetWarehouseCausal("V01");
    EXPECT_STREQ(types.CAUSALEMAG, "V01");
    EXPECT_FALSE(types.FindByCode("FA' OR '1'='1"));

    Db()->EnableOrderBy(true);
    types.ClearRecord();
    ASSERT_TRUE(types.BrowseFrom("", 1));
    EXPECT_STREQ(types.WarehouseCausalDescription, "") << "the fast list reads no linked row";
    ASSERT_TRUE(types.Fetch());
    EXPECT_STREQ(types.WarehouseCausalDescription, "");
    ASSERT_TRUE(types.SelectRangePlain("A", "Z", 1));
    ASSERT_TRUE(types.Fetch());
    EXPECT_STREQ(types.CODICE, "FA");
    EXPECT_STREQ(types.WarehouseCausalDescription, "");
    EXPECT_FALSE(types.SelectRangePlain("A", "Z", 2));
    List found;
    for (bool more = types.BrowseRange("A", "Z", 1); more; more = types.Fetch())
        found.push_back(std::string(types.CODICE) + ":" + std::to_string(types.WarehouseCausalFound) +
                        std::to_string(types.NumberingFound));
    EXPECT_EQ(found, (List{"BL:00", "FA:11", "NC:01"})) << "the range reads each row's linked codes";
    List effects = Keys(types, 1, types.BrowseRange("A", "F", 2));
    EXPECT_EQ(effects, (List{"BL", "FA"})) << "effect types B to F, by code";
    EXPECT_FALSE(types.BrowseRange("A", "Z", 3));
    EXPECT_TRUE(Errors().empty());
}

TEST_P(DocumentTypesTest, FiveLinesATypeWithTheirDataset) {
    GraphicalReports = true;
    DocumentFolders = true;
    Set(DocumentFolderCode, "VENDITE");
    Db()->EnableOrderBy(true);
    QVObjTIPODOCU types(Db(), Db(), "2025");
    ASSERT_TRUE(types.BrowseRange("BL", "FA", 1));
    std::vector<std::pair<std::string, bool>> lines = PrintLines(types, true);
    ASSERT_EQ(lines.size(), 10u);
    std::string bolla = "  S   BL " + Padded("Bolla", 20) + "     " + std::string(30, ' ') + " " + Right("0", 10) + "  " +
                        Padded("Bolla di entrata", 25) + "     DT       R1" + " " + Right("N", 10);
    EXPECT_EQ(lines[0], std::make_pair(bolla, false)) << "a layout outside 00-05 has no name";
    std::string fattura = "  S   FA " + Padded("Fattura", 20) + " V01 " + Padded("Vendita", 30) + " " + Right("41", 10) + "  " +
                          Padded("Fattura", 25) + "     DT       R1  TipoA" + " " + Right("N", 10);
    EXPECT_EQ(lines[5], std::make_pair(fattura, false));
    EXPECT_EQ(lines[6].first, "Caus.Trasporto VEN " + Padded("Vendita merci", 25) + "  Caus.Contabile FV  " +
                                  Padded("Fattura vendita", 50) + "  Numeratore FA " + Padded("Fatture", 20) +
                                  "  Cartella ");
    EXPECT_EQ(lines[7], std::make_pair("Descriz. Stampa 1 " + Right(Padded("Nota uno", 60), 60) + " Descriz. Stampa 2 " +
                                           std::string(60, ' ') + " ",
                                       false));
    EXPECT_EQ(lines[8].first, "Descriz. Stampa 3 " + std::string(60, ' ') + " Descriz. Stampa 4 " + Padded("Nota quattro", 60) + " ");
    EXPECT_EQ(lines[9], std::make_pair(std::string(" "), true));
    char kept[20] = "kept";
    EXPECT_TRUE(types.FormatPrintLine(kept, 2));
    EXPECT_STREQ(kept, "kept");
    ReportDatasetFile dataset = ReportDatasetFile::Assemble(*types.GetReportDataset());
    ASSERT_EQ(dataset.Error(), "");
    EXPECT_EQ(dataset.ReportId(), 756);
    EXPECT_EQ(dataset.Title(), "Stampa Tipologia Documenti");
    ASSERT_EQ(dataset.Rows().size(), 2u) << "one row a type";
    EXPECT_EQ(dataset.Value(1, "CALCOLATO.DescrTipoEffDecodificato"), "Fattura");
    EXPECT_EQ(dataset.Value(1, "CALCOLATO.DescrCausaleVavevozed"), "Vendita");
    EXPECT_EQ(dataset.Value(1, "CALCOLATO.NumeroDocumento"), "     41");
    EXPECT_EQ(dataset.Value(1, "CALCOLATO.DecodificaFincato"), "  TipoA");
    EXPECT_EQ(dataset.Value(0, "CALCOLATO.DecodificaFincato"), "");
    EXPECT_EQ(dataset.Value(1, "TIPODOCU.CODICE"), "FA");
}

TEST_P(DocumentTypesTest, DocumentNumberComesFromTheTypesNumbering) {
    QVObjTIPODOCU types(Db(), Db(), "2025");
    for (bool transactions : {false, true}) {
        Db()->EnableTransactions(transactions);
        Db()->BeginTransaction();
        EXPECT_EQ(types.GetDocumentNumber("FA"), transactions ? 42 : 41);
        Db()->CommitTransaction();
    }
    Db()->EnableTransactions(false);
    EXPECT_EQ(QueryNumber("SELECT NUMERODOCU FROM NUMERAT WHERE CODICE='FA'"), 43);
    EXPECT_EQ(types.GetDocumentNumber("BL"), -1) << "a numbering without a row in the year";
    EXPECT_EQ(types.GetDocumentNumber("XX"), -1) << "a missing type";
    EXPECT_EQ(QueryNumber("SELECT NUMERODOCU FROM NUMERAT WHERE CODICE='FA'"), 43) << "nothing written";
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM NUMERAT"), "1");
    types.SetYear("2026");
    EXPECT_EQ(types.GetDocumentNumber("FA"), -1) << "another year's counter is missing";
    EXPECT_TRUE(Errors().empty());
}

TEST_P(DocumentTypesTest, RecordTextClearAndIndex) {
    QVObjTIPODOCU types(Db(), Db(), "2025");
    ASSERT_TRUE(types.FindByCode("FA"));
    std::string text = RecordText(types);
    EXPECT_EQ(text, "10036\nFA\n" + Padded("Fattura", 20) + "\nV01\nVEN\nFV \nFA\nDT\nF\n\n\nS\nR1\n\nN\nN\nS\n\n\nN\nF\n01\nS\nS\nS\n");
    QVObjTIPODOCU copy(Db(), Db(), "2025");
    Set(copy.NOTA1TES, "resta");
    ASSERT_TRUE(ReadText(copy, text));
    EXPECT_EQ(RecordText(copy), text);
    EXPECT_STREQ(copy.NOTA1TES, "resta") << "the columns after N_FTRIEPI are not carried";
    DocumentFolders = true;
    Set(DocumentFolderCode, "VENDITE   ");
    copy.ClearRecord();
    EXPECT_STREQ(copy.CARTELLA, "VENDITE");
    EXPECT_STREQ(copy.NUMERO, "00");
    EXPECT_STREQ(copy.TIPOOPCPAS, "F");
    EXPECT_STREQ(copy.DAFATTURAR, "S");
    EXPECT_STREQ(copy.TIPDOCPA, "1");
    EXPECT_STREQ(copy.NOTA1TES, "");
    UniqueIndexes = true;
    ASSERT_TRUE(types.RebuildIndexes());
    EXPECT_FALSE(AddType("FA", "Doppio", "", "", "", "", "", "00"));
    Errors().clear();
}

TEST_P(DocumentTypesTest, TypeDescriptionsByLanguage) {
    QVObjDESTIDOC translations(Db(), Db(), "2025");
    ASSERT_TRUE(translations.CreateTable(0));
    ASSERT_TRUE(Db()->ExecuteDirect("INSERT INTO DESTIDOC (LINGUA, CODICE, DESCRIZION, STATO) VALUES ('E', 'FA', 'Invoice', 'S')"));
    ASSERT_TRUE(Db()->ExecuteDirect("INSERT INTO DESTIDOC (LINGUA, CODICE, DESCRIZION, STATO) VALUES ('E', 'BL', 'Delivery', 'S')"));
    Db()->EnableOrderBy(true);
    std::strcpy(translations.BrowseLanguage, "E");
    ASSERT_TRUE(translations.BrowseFrom("", 2));
    EXPECT_EQ(BrowseLine(translations, 2).first, "E BL " + Padded("Delivery", 20) + " " + Padded("Bolla", 20));
    ASSERT_TRUE(translations.FindByCode("EFA"));
    char line[200];
    ASSERT_TRUE(translations.FormatPrintLine(line, 0));
    EXPECT_EQ(std::string(line), "  E       FA    " + Padded("Invoice", 20) + "  " + Padded("Fattura", 20))
        << "the translation before the type's own description";
    ASSERT_TRUE(translations.BrowseFrom("", 1));
    EXPECT_EQ(Keys(translations, 1, true), (List{"BL", "FA", "NC"})) << "key 1 searches the types";
    UniqueIndexes = true;
    ASSERT_TRUE(translations.RebuildIndexes());
    EXPECT_FALSE(Db()->ExecuteDirect("INSERT INTO DESTIDOC (LINGUA, CODICE, DESCRIZION, STATO) VALUES ('E', 'FA', 'Again', 'S')"));
    Errors().clear();
}

TELVO_DB_TEST_SUITE(DocumentTypesTest);
