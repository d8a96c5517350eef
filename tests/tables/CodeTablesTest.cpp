// The code tables of the two-key pattern on both databases, one table of classes: table and
// indexes with the unique switch of each, insert, find by code, browses by both keys and by range
// (a typed quote stays a value), update and delete of the found row, the record text round trip
// and the exact browse and print lines.
#include "db/QVDbase.h"
#include "db/QVReportDataset.h"
#include "support/ReportDatasetFile.h"
#include "db/RecordSettings.h"
#include "support/RecordTest.h"
#include "tables/QVObjCODDOGAN.h"
#include "tables/QVObjIMBALLI.h"
#include "tables/QVObjSERVIZI.h"
#include "tables/QVObjTABCLABI.h"
#include "tables/QVObjTABSUDSC.h"
#include "tables/QVObjTAGLIE.h"
#include "tables/QVObjTMARCHI.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

namespace {
std::string Padded(const std::string& text, size_t width) { return text + std::string(width - text.size(), ' '); }

struct CodeTable {
    const char* table;
    std::function<std::unique_ptr<QVObject>(QVDbase*)> make;
    const char* code;
    const char* description;
    size_t codeWidth;
    size_t descriptionWidth;
    const char* title;
    const char* codeCaption;
    const char* codeIndex;
    bool* uniqueSwitch;  // null: never unique
    // The print line of the row (code "B2", description "Beta"), first printWidth characters.
    std::string printLine;
    // The record text of that row after the object id line.
    std::string recordText;
};

template <class Record>
std::function<std::unique_ptr<QVObject>(QVDbase*)> Make() {
    return [](QVDbase* db) { return std::make_unique<Record>(db); };
}

const std::string TwentyBlankLines(20, '\n');

const CodeTable Tables[] = {
    {"CODDOGAN", Make<QVObjCODDOGAN>(), "CHIAVE", "DESCR", 10, 60, "Tabella Codici Doganali", nullptr, "CCODDOGA",
     &UniqueCodeIndexes, "  S   " + Padded("B2", 10) + "  " + Padded("Beta", 60),
     Padded("B2", 10) + "\n" + Padded("Beta", 60) + "\nS\n\n\nN\n"},
    {"SERVIZI", Make<QVObjSERVIZI>(), "CODICE", "DESCRIZION", 8, 60, "Servizi INTRA", nullptr, "CCODSERV",
     &UniqueCodeIndexes, "  S   " + Padded("B2", 8) + "  " + Padded("Beta", 60),
     Padded("B2", 8) + "\n" + Padded("Beta", 60) + "\nS\n\n\n"},
    {"IMBALLI", Make<QVObjIMBALLI>(), "CODIMBAL", "DESIMBAL", 5, 20, "Tabella Imballi", nullptr, "CIMBALLI",
     &UniqueIndexes, "  S   " + Padded("B2", 5) + "  " + Padded("Beta", 20),
     Padded("B2", 5) + "\n" + Padded("Beta", 20) + "\n0.000000\n0.000000\n0.000000\n0.000000\nS\n\n\n"},
    {"TABSUDSC", Make<QVObjTABSUDSC>(), "CODSUDSC", "DESSUDSC", 3, 30, "Tabella Sottoclassi di Sconto", nullptr,
     "CTABSUDS", &UniqueIndexes, "  S     " + Padded("B2", 3) + "  " + Padded("Beta", 30),
     Padded("B2", 3) + "\n" + Padded("Beta", 30) + "\nS\n\n\n"},
    {"TMARCHI", Make<QVObjTMARCHI>(), "MARCHIO", "DESCRIZION", 6, 25, "Tabella Marchi", "Marchio", "MTMARCHI",
     &UniqueIndexes, "  S      " + Padded("B2", 6) + "    " + Padded("Beta", 25),
     Padded("B2", 6) + "\n" + Padded("Beta", 25) + "\nS\n\n\n"},
    {"TABCLABI", Make<QVObjTABCLABI>(), "CODICE", "DESCRIZION", 10, 40, "Tabella Classificazione Bilancio", nullptr,
     "CTABCLAB", nullptr, "  S  " + Padded("B2", 10) + " " + Padded("Beta", 75) + " " + std::string(20, ' ') + " " +
     std::string(10, ' ') + " N",
     Padded("B2", 10) + "\n" + Padded("Beta", 75) + "\n\nS\n\n\n"},
    {"TAGLIE", Make<QVObjTAGLIE>(), "CODTAGLIA", "DESCRTAG", 2, 25, "Tabella Taglie", nullptr, "CTAGLIE",
     &UniqueIndexes, "S B2  " + Padded("Beta", 25) + std::string(15, ' '),
     "B2\n" + Padded("Beta", 25) + "\n" + TwentyBlankLines + "S\n\n\n"},
};
}

class CodeTablesTest : public RecordTest {
protected:
    void TearDown() override {
        UniqueCodeIndexes = false;
        RecordTest::TearDown();
    }

    static void Set(QVObject& record, const char* column, const char* value) {
        ASSERT_TRUE(SetFieldValue(&record, column, value)) << column;
    }
    static std::string Get(QVObject& record, const char* column) {
        char value[256] = "";
        EXPECT_TRUE(GetFieldValue(&record, column, value, sizeof value)) << column;
        return value;
    }

    bool Add(const CodeTable& t, const char* code, const char* description) {
        auto row = t.make(Db());
        Set(*row, t.code, code);
        Set(*row, t.description, description);
        return row->Append(false);
    }

    std::string IndexCount(const char* table) {
        std::string lower(table);
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
        return QueryText(IsPostgres() ? "SELECT COUNT(*) FROM pg_indexes WHERE tablename='" + lower +
                                            "' AND schemaname=current_schema()"
                                      : std::string("SELECT COUNT(*) FROM sqlite_master WHERE type='index' AND tbl_name='") +
                                            table + "'");
    }
};

TEST_P(CodeTablesTest, TableAndIndexesWithTheUniqueSwitchOfEachTable) {
    for (const CodeTable& t : Tables) {
        for (bool unique : {false, true}) {
            UniqueIndexes = UniqueCodeIndexes = unique;
            Db()->ExecuteDirect((std::string("DROP TABLE ") + t.table).c_str());
            auto record = t.make(Db());
            ASSERT_TRUE(record->CreateTable(0)) << t.table;
            EXPECT_EQ(IndexCount(t.table), "2") << t.table;
            ASSERT_TRUE(Add(t, "A1", "Primo")) << t.table;
            bool expectStored = !unique || !t.uniqueSwitch;
            EXPECT_EQ(Add(t, "A1", "Doppio"), expectStored) << t.table << " unique " << unique;
            EXPECT_TRUE(record->RebuildIndexes() || unique) << t.table;
            Errors().clear();
        }
    }
}

TEST_P(CodeTablesTest, FindBrowseRangeUpdateAndDelete) {
    Db()->EnableOrderBy(true);
    using List = std::vector<std::string>;
    for (const CodeTable& t : Tables) {
        auto record = t.make(Db());
        ASSERT_TRUE(record->CreateTable(0)) << t.table;
        ASSERT_TRUE(Add(t, "C3", "Alfa"));
        ASSERT_TRUE(Add(t, "A1", "Gamma"));
        ASSERT_TRUE(Add(t, "B2", "O'Neil"));
        auto key = [&](const char* code) { return Padded(code, t.codeWidth); };
        EXPECT_EQ(Keys(*record, 1, record->BrowseFrom("B", 1)), (List{key("B2"), key("C3")})) << t.table;
        EXPECT_EQ(Keys(*record, 0, record->BrowseFrom("", 0)), (List{key("C3"), key("A1"), key("B2")})) << t.table;
        EXPECT_EQ(Keys(*record, 0, record->BrowseFrom("O'Neil", 0)), (List{key("B2")})) << t.table;
        EXPECT_EQ(Keys(*record, 1, record->BrowseRange("A1", "B2", 1)), (List{key("A1"), key("B2")})) << t.table;
        EXPECT_FALSE(record->BrowseFrom("", 2));
        EXPECT_FALSE(record->BrowseRange("", "Z", 2));
        EXPECT_EQ(record->GetKeyCaption(2), nullptr);
        EXPECT_EQ(record->GetKeyMask(2), nullptr);
        EXPECT_EQ(std::strlen(record->GetKeyMask(1)), t.codeWidth) << t.table;
        EXPECT_EQ(std::strlen(record->GetKeyMask(0)), t.descriptionWidth) << t.table;
        EXPECT_STREQ(record->GetBrowseTitle(), t.title);
        EXPECT_STREQ(record->GetKeyCaption(1), t.codeCaption ? t.codeCaption : CodeKeyCaption) << t.table;
        EXPECT_FALSE(record->FindByCode("A1' OR '1'='1"));

        ASSERT_TRUE(record->FindByCode("B2")) << t.table;
        Set(*record, t.description, "Beta");
        ASSERT_TRUE(record->Update(false)) << t.table;
        ASSERT_TRUE(record->FindByCode("A1"));
        ASSERT_TRUE(record->Delete(false));
        EXPECT_FALSE(record->FindByCode("A1"));
        ASSERT_TRUE(record->FindByCode("B2"));
        EXPECT_EQ(Get(*record, t.description), Padded("Beta", Get(*record, t.description).size())) << t.table;
        EXPECT_TRUE(record->FindByCode("C3")) << "the other rows stay";
    }
    EXPECT_TRUE(Errors().empty());
}

TEST_P(CodeTablesTest, RecordTextAndLinesOfARow) {
    for (const CodeTable& t : Tables) {
        auto record = t.make(Db());
        ASSERT_TRUE(record->CreateTable(0)) << t.table;
        ASSERT_TRUE(Add(t, "B2", "Beta"));
        ASSERT_TRUE(record->FindByCode("B2"));
        std::string text = RecordText(*record);
        EXPECT_EQ(text, std::to_string(record->GetObjectId()) + "\n" + t.recordText) << t.table;
        auto read = t.make(Db());
        ASSERT_TRUE(ReadText(*read, text));
        EXPECT_EQ(RecordText(*read), text) << t.table;
        EXPECT_FALSE(ReadText(*read, text.substr(0, text.size() / 2))) << "a cut text fails";

        auto [line, value] = BrowseLine(*record, 1);
        EXPECT_EQ(value, Padded("B2", t.codeWidth)) << t.table;
        EXPECT_EQ(line.rfind(value + " ", 0), 0u) << t.table;
        char buffer[600] = "";
        record->FormatPrintLine(buffer, 1);
        EXPECT_EQ(std::string(buffer).substr(0, t.printLine.size()), t.printLine) << t.table;
        std::strcpy(buffer, "keep");
        if (std::string(t.table) != "TAGLIE") {
            EXPECT_TRUE(record->FormatPrintLine(buffer, 5));
            EXPECT_STREQ(buffer, "keep") << "other print kinds leave the line";
        }
    }
    EXPECT_TRUE(Errors().empty());
}

TELVO_DB_TEST_SUITE(CodeTablesTest);

class CodeTableLinesTest : public RecordTest {};

TEST_P(CodeTableLinesTest, BrandRangeIsOnCodesForBothKeys) {
    QVObjTMARCHI brands(Db());
    ASSERT_TRUE(brands.CreateTable(0));
    for (auto [code, description] : {std::pair{"A", "Zeta"}, std::pair{"B", "Alfa"}, std::pair{"C", "Beta"}}) {
        QVObjTMARCHI row(Db());
        std::snprintf(row.MARCHIO, sizeof row.MARCHIO, "%s", code);
        std::snprintf(row.DESCRIZION, sizeof row.DESCRIZION, "%s", description);
        ASSERT_TRUE(row.Append(false));
    }
    Db()->EnableOrderBy(true);
    using List = std::vector<std::string>;
    EXPECT_EQ(Keys(brands, 0, brands.BrowseRange("A", "B", 0)), (List{"A     ", "B     "}));
    EXPECT_EQ(Keys(brands, 0, brands.BrowseFrom("B", 0)), (List{"C     ", "A     "})) << "the browse is on descriptions";
}

TEST_P(CodeTableLinesTest, PackagePrintFormatsDimensionsAndTare) {
    QVObjIMBALLI packages(Db());
    std::snprintf(packages.CODIMBAL, sizeof packages.CODIMBAL, "PAL");
    std::snprintf(packages.DESIMBAL, sizeof packages.DESIMBAL, "Pallet");
    std::snprintf(packages.STATO, sizeof packages.STATO, "S");
    packages.DIMXCM = 120;
    packages.DIMYCM = 80;
    packages.DIMZCM = 14.5;
    packages.TARAKG = 25.125;
    char buffer[200];
    EXPECT_TRUE(packages.FormatPrintLine(buffer, 0));
    EXPECT_EQ(std::string(buffer), "  S     PAL                Pallet     120.0    80.0         14.5    25.125");
}

TEST_P(CodeTableLinesTest, ClassificationItemPrintNamesTheTypeAndFillsTheReport) {
    GraphicalReports = true;
    QVObjTABCLABI items(Db());
    struct Case {
        const char* type;
        const char* text;
    } cases[] = {{"A", "Attivit\xE0"}, {"D", "Conti diversi"}, {"X", ""}, {"", ""}};
    for (const Case& c : cases) {
        std::snprintf(items.CODICE, sizeof items.CODICE, "CEE01");
        std::snprintf(items.DESCRIZION, sizeof items.DESCRIZION, "Cassa");
        std::snprintf(items.TIPO, sizeof items.TIPO, "%s", c.type);
        char buffer[300];
        EXPECT_TRUE(items.FormatPrintLine(buffer, 0));
        std::string line = buffer;
        ASSERT_EQ(line.size(), 2u + 1 + 2 + 10 + 1 + 75 + 1 + 20 + 1 + 10 + 1 + 1) << c.type;
        EXPECT_EQ(line.substr(92, 20), std::string(20 - std::strlen(c.text), ' ') + c.text) << c.type;
    }
    ReportDatasetFile dataset = ReportDatasetFile::Assemble(*items.GetReportDataset());
    ASSERT_EQ(dataset.Error(), "");
    EXPECT_EQ(dataset.ReportId(), 725);
    ASSERT_EQ(dataset.Rows().size(), 4u);
    EXPECT_EQ(dataset.Value(0, "CALCOLATO.TipoSottocontoBilancio"), "Attivit\xE0") << "catalogue texts are Windows-1252";
    char buffer[300];
    EXPECT_TRUE(items.FormatBrowseLine(buffer, 0));
    EXPECT_EQ(std::string(buffer), "CEE01 " + std::string(45, ' ') + "Cassa") << "the description right-aligned in 50";
}

TELVO_DB_TEST_SUITE(CodeTableLinesTest);
