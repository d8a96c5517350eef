// The indexes of the document and party code tables on both databases, one table of classes: each
// index created with its exact text, UNIQUE only under the unique-index switch of its own database
// (the company's or the common one), and rebuilt in place when the switch changes.
#include "coretables/QVObjBANCHE.h"
#include "coretables/QVObjDESTIDOC.h"
#include "coretables/QVObjTIPODOCU.h"
#include "db/QVDbase.h"
#include "db/RecordSettings.h"
#include "support/RecordTest.h"
#include "tables/QVObjDESCPGLI.h"
#include "tables/QVObjDESMSPLI.h"
#include "tables/QVObjDESPORTI.h"
#include "tables/QVObjDESTRACU.h"
#include "tables/QVObjDESTRALI.h"
#include "tables/QVObjINDSPED.h"
#include "tables/QVObjINVII.h"
#include "tables/QVObjLINGUE.h"
#include "tables/QVObjNUMERAT.h"
#include "tables/QVObjVETTORI.h"
#include "warehouse/QVObjCAUSMAGA.h"
#include "warehouse/QVObjDESARTLI.h"
#include "warehouse/QVObjDESCOIVA.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {
struct IndexText {
    const char* name;
    const char* create;  // with the switch on
    bool unique;         // UNIQUE under the switch
};

struct Indexed {
    const char* table;
    std::function<std::unique_ptr<QVObject>(QVDbase*)> make;
    bool* uniqueSwitch;
    std::vector<IndexText> indexes;
};

template <class Record, class... Args>
std::function<std::unique_ptr<QVObject>(QVDbase*)> Make(Args... args) {
    return [=](QVDbase* db) { return std::make_unique<Record>(db, args...); };
}

const Indexed Tables[] = {
    {"NUMERAT", Make<QVObjNUMERAT>("2025"), &UniqueIndexes,
     {{"CENUMERA", "CREATE UNIQUE INDEX CENUMERA ON NUMERAT (CODICE, ESERCIZIO)", true},
      {"DENUMERA", "CREATE INDEX DENUMERA ON NUMERAT (DESCRIZION, ESERCIZIO)", false}}},
    {"LINGUE", Make<QVObjLINGUE>(), &UniqueCodeIndexes,
     {{"CLINGUE", "CREATE UNIQUE INDEX CLINGUE ON LINGUE (CODICE)", true},
      {"DLINGUE", "CREATE INDEX DLINGUE ON LINGUE (DESCRIZION)", false}}},
    {"TIPODOCU", [](QVDbase* db) { return std::make_unique<QVObjTIPODOCU>(db, db, "2025"); }, &UniqueIndexes,
     {{"CTIPODOC", "CREATE UNIQUE INDEX CTIPODOC ON TIPODOCU (CODICE)", true},
      {"DTIPODOC", "CREATE INDEX DTIPODOC ON TIPODOCU (DESCRIZION)", false}}},
    {"CAUSMAGA", Make<QVObjCAUSMAGA>(true, false), &UniqueIndexes,
     {{"CCAUSMAG", "CREATE UNIQUE INDEX CCAUSMAG ON CAUSMAGA (CODCAUMAG)", true},
      {"DCAUSMAG", "CREATE INDEX DCAUSMAG ON CAUSMAGA (DESCAUMAG)", false},
      {"RCAUSMAG", "CREATE INDEX RCAUSMAG ON CAUSMAGA (CODRAGCAU)", false},
      {"MCAUSMAG", "CREATE INDEX MCAUSMAG ON CAUSMAGA (CODZODARE)", false}}},
    {"INDSPED", [](QVDbase* db) { return std::make_unique<QVObjINDSPED>(db, db, true, 6); }, &UniqueIndexes,
     {{"TCCINDSP", "CREATE UNIQUE INDEX TCCINDSP ON INDSPED (TIPO,CODCF,CODIND)", true},
      {"TCRINDSP", "CREATE INDEX TCRINDSP ON INDSPED (TIPO,CODCF,RAGSOC)", false}}},
    {"BANCHE", [](QVDbase* db) { return std::make_unique<QVObjBANCHE>(db, db, true, 6, false); }, &UniqueIndexes,
     {{"SBANCHE", "CREATE UNIQUE INDEX SBANCHE ON BANCHE (SOTTOCONTO)", true}}},
    {"VETTORI", Make<QVObjVETTORI>(true, 6), &UniqueIndexes,
     {{"CVETTORI", "CREATE UNIQUE INDEX CVETTORI ON VETTORI (CODVETTORE)", true}}},
    {"INVII", Make<QVObjINVII>(true, 6, false), &UniqueIndexes,
     {{"TDINVII", "CREATE UNIQUE INDEX TDINVII ON INVII (TIPOCF, CODCF, TIPODOCUM, RIFERIMENT)", true},
      {"TFINVII", "CREATE INDEX TFINVII ON INVII (TIPOCF, CODCF, TIPOEFFETT, RIFERIMENT)", false}}},
    {"DESARTLI", [](QVDbase* db) { return std::make_unique<QVObjDESARTLI>(db, db, 6, true); }, &UniqueIndexes,
     {{"LADESART", "CREATE UNIQUE INDEX LADESART ON DESARTLI (LINGUA,ARTICOLO)", true},
      {"LDDESART", "CREATE INDEX LDDESART ON DESARTLI (LINGUA,DESCRIZION)", false}}},
    {"DESTIDOC", [](QVDbase* db) { return std::make_unique<QVObjDESTIDOC>(db, db, "2025"); }, &UniqueIndexes,
     {{"LCDESTDO", "CREATE UNIQUE INDEX LCDESTDO ON DESTIDOC (LINGUA,CODICE)", true},
      {"LDDESTDO", "CREATE INDEX LDDESTDO ON DESTIDOC (LINGUA,DESCRIZION)", false}}},
    {"DESCOIVA", Make<QVObjDESCOIVA>(), &UniqueCodeIndexes,
     {{"LCDESIVA", "CREATE UNIQUE INDEX LCDESIVA ON DESCOIVA (LINGUA,CODICE)", true},
      {"LDDESIVA", "CREATE INDEX LDDESIVA ON DESCOIVA (LINGUA,DESCRIZION)", false}}},
    {"DESPORTI", Make<QVObjDESPORTI>(), &UniqueCodeIndexes,
     {{"LCDESPOR", "CREATE UNIQUE INDEX LCDESPOR ON DESPORTI (LINGUA,CODICE)", true},
      {"LDDESPOR", "CREATE INDEX LDDESPOR ON DESPORTI (LINGUA,DESCRIZION)", false}}},
    {"DESTRALI", Make<QVObjDESTRALI>(), &UniqueCodeIndexes,
     {{"LCDESTRA", "CREATE UNIQUE INDEX LCDESTRA ON DESTRALI (LINGUA,CODICE)", true},
      {"LDDESTRA", "CREATE INDEX LDDESTRA ON DESTRALI (LINGUA,DESCRIZION)", false}}},
    {"DESMSPLI", Make<QVObjDESMSPLI>(), &UniqueCodeIndexes,
     {{"LCDESMSP", "CREATE UNIQUE INDEX LCDESMSP ON DESMSPLI (LINGUA,CODICE)", true},
      {"LDDESMSP", "CREATE INDEX LDDESMSP ON DESMSPLI (LINGUA,DESCRIZION)", false}}},
    {"DESCPGLI", Make<QVObjDESCPGLI>(true), &UniqueCodeIndexes,
     {{"LCDESCPG", "CREATE UNIQUE INDEX LCDESCPG ON DESCPGLI (LINGUA,CODICE)", true},
      {"LDDESCPG", "CREATE INDEX LDDESCPG ON DESCPGLI (LINGUA,DESCRIZION)", false}}},
    {"DESTRACU", Make<QVObjDESTRACU>(), &UniqueCodeIndexes,
     {{"LDESTRAC", "CREATE UNIQUE INDEX LDESTRAC ON DESTRACU (LINGUA)", true}}},
};

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// An index text in one form for both databases: lower case, no schema, no access method, no blank
// after a comma.
std::string Normalised(std::string text, const std::string& schema) {
    text = Lower(text);
    if (!schema.empty()) {
        for (size_t at; (at = text.find(schema + ".")) != std::string::npos;) text.erase(at, schema.size() + 1);
    }
    for (size_t at; (at = text.find(" using btree")) != std::string::npos;) text.erase(at, 12);
    for (size_t at; (at = text.find(", ")) != std::string::npos;) text.erase(at + 1, 1);
    return text;
}

std::string WithoutUnique(std::string text) {
    size_t at = text.find("UNIQUE ");
    if (at != std::string::npos) text.erase(at, 7);
    return text;
}
}  // namespace

class DocumentTableIndexesTest : public RecordTest {
protected:
    void TearDown() override {
        UniqueCodeIndexes = false;
        RecordTest::TearDown();
    }
    std::string Definition(const char* index) {
        if (!IsPostgres())
            return Normalised(QueryText(std::string("SELECT sql FROM sqlite_master WHERE type='index' AND name='") + index + "'"), "");
        std::string schema = QueryText("SELECT current_schema()");
        return Normalised(QueryText("SELECT indexdef FROM pg_indexes WHERE indexname='" + Lower(index) +
                                    "' AND schemaname=current_schema()"),
                          Lower(schema));
    }
};

TEST_P(DocumentTableIndexesTest, ExactTextsUniqueUnderTheRightSwitch) {
    for (const Indexed& t : Tables) {
        SCOPED_TRACE(t.table);
        UniqueIndexes = UniqueCodeIndexes = false;
        *t.uniqueSwitch = true;
        auto record = t.make(Db());
        ASSERT_TRUE(record->CreateTable(0));
        for (const IndexText& index : t.indexes) EXPECT_EQ(Definition(index.name), Normalised(index.create, "")) << index.name;
        // The other database's switch alone leaves every index plain.
        UniqueIndexes = UniqueCodeIndexes = true;
        *t.uniqueSwitch = false;
        ASSERT_TRUE(record->RebuildIndexes());
        for (const IndexText& index : t.indexes)
            EXPECT_EQ(Definition(index.name), Normalised(WithoutUnique(index.create), "")) << index.name;
        EXPECT_EQ(IndexCount(t.table), std::to_string(t.indexes.size()));
    }
    EXPECT_TRUE(Errors().empty());
}

TELVO_DB_TEST_SUITE(DocumentTableIndexesTest);
