// The indexes of the movement-row, note, archive and dictionary tables as created, with the
// unique-index switch on: only the archive entry's code becomes unique.
#include "coretables/QVObjIMMAZIEN.h"
#include "db/QVDbase.h"
#include "db/RecordSettings.h"
#include "support/RecordTest.h"
#include "tables/QVObjDIZIONAR.h"
#include "tables/QVObjMOVITAG.h"
#include "tables/QVObjNOTE.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <vector>

class RecordIndexesTest : public RecordTest {};

TEST_P(RecordIndexesTest, CreateTextsAndUniqueness) {
    UniqueIndexes = true;
    std::vector<std::unique_ptr<QVObject>> records;
    records.push_back(std::make_unique<QVObjMOVITAG>(Db(), "2024", "20240101", "ANNA", true));
    records.push_back(std::make_unique<QVObjNOTE>(Db(), "2024"));
    records.push_back(std::make_unique<QVObjIMMAZIEN>(Db(), "1", false, false));
    records.push_back(std::make_unique<QVObjDIZIONAR>(Db()));
    for (auto& record : records) {
        ASSERT_TRUE(record->CreateTable(0)) << record->GetTableName(0);
        ASSERT_TRUE(record->RebuildIndexes()) << record->GetTableName(0);
        ASSERT_TRUE(record->RebuildIndexes()) << "again, over the indexes made: " << record->GetTableName(0);
    }
    struct Case {
        const char* index;
        const char* create;
    } cases[] = {
        {"NRMOVIT", "CREATE INDEX NRMOVIT ON MOVITAG (NUMERO,RIGA)"},
        {"ENRMOVIT", "CREATE INDEX ENRMOVIT ON MOVITAG (ESERCIZIO,NUMERO,RIGA)"},
        {"ENRPNOTE", "CREATE INDEX ENRPNOTE ON NOTE (ESERCIZIO,NUMEMOVIME,RIGAMOVIME,PROGRESSIV)"},
        {"NRPNOTE", "CREATE INDEX NRPNOTE ON NOTE (NUMEMOVIME,RIGAMOVIME,PROGRESSIV)"},
        {"CIMMAZ", "CREATE UNIQUE INDEX CIMMAZ ON IMMAZIEN (CODICE)"},
        {"DCIMMAZ", "CREATE INDEX DCIMMAZ ON IMMAZIEN (DOCUMENTO,CODICE)"},
        {"DTIMMAZ", "CREATE INDEX DTIMMAZ ON IMMAZIEN (DATA,CODICE)"},
        {"CRIMMAZ", "CREATE INDEX CRIMMAZ ON IMMAZIEN (CARTELLA,DATA,CODICE)"},
        {"KDIZION", "CREATE INDEX KDIZION ON DIZIONAR (KEYWORD,DOCUMENTO)"},
        {"DDIZION", "CREATE INDEX DDIZION ON DIZIONAR (DOCUMENTO,KEYWORD)"},
    };
    for (const Case& c : cases) {
        std::string name = c.index;
        if (IsPostgres()) {
            std::transform(name.begin(), name.end(), name.begin(), [](unsigned char ch) { return std::tolower(ch); });
            std::string unique = QueryText("SELECT indexdef FROM pg_indexes WHERE schemaname=current_schema() AND indexname='" +
                                           name + "'");
            EXPECT_EQ(unique.rfind("CREATE UNIQUE INDEX", 0) == 0, std::string(c.create).rfind("CREATE UNIQUE", 0) == 0)
                << unique;
        } else {
            EXPECT_EQ(QueryText("SELECT sql FROM sqlite_master WHERE type='index' AND name='" + name + "'"), c.create);
        }
    }
    EXPECT_TRUE(Errors().empty());
}

TELVO_DB_TEST_SUITE(RecordIndexesTest);
