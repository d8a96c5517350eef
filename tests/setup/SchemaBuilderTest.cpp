#include "setup/SchemaBuilder.h"

#include "admin/QVObjQVCONFIG.h"
#include "support/DbTest.h"
#include "tables/QVObjBOLLI.h"

#include <memory>

namespace {

class SchemaBuilderTest : public DbTest {};

template <class Record>
std::unique_ptr<QVObject> Make(QVDbase* connection, QVDbase*) {
    return std::make_unique<Record>(connection);
}

TEST_P(SchemaBuilderTest, MakesEveryTableOnceWithTheDefaultRows) {
    std::unique_ptr<QVDbase> company = OpenConnection();
    SchemaBuilder schema;
    ASSERT_TRUE(schema.CreateMissing(Db(), company.get())) << schema.FailedTable();
    EXPECT_EQ(schema.Created().size(), SchemaList::Entries().size());
    for (const char* table : {"QVAPPCON", "EUROFIX", "DITTE", "UTENTI", "LOGACCUT", "QVCONFIG", "DIRITTI", "ESC", "CLIFO"})
        EXPECT_TRUE(SchemaBuilder::TableExists(Db(), table)) << table;
    for (const SchemaList::Entry& entry : SchemaList::Entries()) {
        QVDbase* database = entry.database == SchemaList::Database::Common ? Db() : company.get();
        EXPECT_TRUE(SchemaBuilder::TableExists(database, entry.name)) << entry.name;
    }
    double configRows = QueryNumber("SELECT COUNT(*) FROM QVCONFIG");
    EXPECT_GT(configRows, 0);
    EXPECT_EQ(QueryNumber("SELECT COUNT(*) FROM EUROFIX"), 1);

    SchemaBuilder again;
    ASSERT_TRUE(again.CreateMissing(Db(), company.get()));
    EXPECT_TRUE(again.Created().empty());
    EXPECT_EQ(QueryNumber("SELECT COUNT(*) FROM QVCONFIG"), configRows);
    EXPECT_EQ(QueryNumber("SELECT COUNT(*) FROM EUROFIX"), 1);
}

TEST_P(SchemaBuilderTest, AClassNewToTheListGetsItsTableOnTheNextRun) {
    std::vector<SchemaList::Entry> list{{"QVCONFIG", SchemaList::Database::Company, Make<QVObjQVCONFIG>}};
    SchemaBuilder first(list);
    ASSERT_TRUE(first.CreateMissing(Db(), Db()));
    EXPECT_FALSE(SchemaBuilder::TableExists(Db(), "BOLLI"));
    list.push_back({"BOLLI", SchemaList::Database::Common, Make<QVObjBOLLI>});
    SchemaBuilder second(list);
    ASSERT_TRUE(second.CreateMissing(Db(), Db()));
    EXPECT_EQ(second.Created(), std::vector<std::string>{"BOLLI"});
    EXPECT_TRUE(SchemaBuilder::TableExists(Db(), "BOLLI"));
}

TEST_P(SchemaBuilderTest, TheCommonTablesGoToTheCommonDatabase) {
    std::unique_ptr<QVDbase> company = OpenConnection();
    for (const SchemaList::Entry& entry : SchemaList::Entries()) {
        std::string name = entry.name;
        bool common = entry.database == SchemaList::Database::Common;
        for (const char* shared : {"QVAPPCON", "EUROFIX", "DITTE", "UTENTI", "LOGACCUT", "TABIVA", "TABVALUT", "LINGUE",
                                   "TABCAMBI", "LIBRISOC", "DESTRACU", "DESCPGLI", "DESMSPLI"})
            if (name == shared) EXPECT_TRUE(common) << name;
        for (const char* own : {"QVCONFIG", "DIRITTI", "ESC", "NUMERAT", "TIPODOCU", "DESTIDOC", "BANCHE", "DESARTLI",
                                "IMMAZIEN", "TABRIAZ", "DATILIQ"})
            if (name == own) EXPECT_FALSE(common) << name;
    }
}

TELVO_DB_TEST_SUITE(SchemaBuilderTest);

}  // namespace
