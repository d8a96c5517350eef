// The deletion check on a company that has never used some modules: a reference table that the
// database does not hold names no partner, while a table that is there but cannot be counted still
// refuses the deletion.
#include "CustomerMasterFixture.h"

#include "ModalScript.h"

namespace {

void DropTables(QVDbase* db, std::initializer_list<const char*> tables) {
    for (const char* table : tables) ASSERT_TRUE(db->ExecuteDirect((std::string("DROP TABLE ") + table).c_str())) << table;
    db->CommitTransaction();
}

// A new customer 7 saved, loaded again and deleted with the confirmation.
#define SAVE_AND_DELETE_CUSTOMER()                 \
    Open();                                        \
    TypeNewCustomer("7", "Rossi");                 \
    Save();                                        \
    ASSERT_EQ(Count("CLIFO"), "1") << Boxes();     \
    Enter("Code", "7");                            \
    ASSERT_TRUE(window->IsRecordLoaded());         \
    Yes();                                         \
    DeleteKey()

TEST_P(CustomerMasterTest, AReferenceTableTheDatabaseLacksHoldsNoPartner) {
    DropTables(Db(), {"TESDOCUM", "CONPARVE", "ARTIFORN", "TAZIONI"});
    SAVE_AND_DELETE_CUSTOMER();
    EXPECT_EQ(Count("CLIFO"), "0") << Boxes();
    EXPECT_EQ(Count("CFVEN"), "0");
    EXPECT_EQ(Count("PIACON"), "0");

    // A prospect without the document and CRM tables has nothing left behind either.
    Click("RadOther");
    Enter("Code", "9");
    Enter("RAGIONESOC", "Potenziale");
    Yes();
    Save();
    ASSERT_EQ(Count("CLIFO"), "1") << Boxes();
    Enter("Code", "9");
    ASSERT_TRUE(window->IsRecordLoaded());
    Yes();
    Yes();
    DeleteKey();
    EXPECT_EQ(Count("CLIFO"), "0") << Boxes();
}

TEST_P(CustomerMasterTest, AReferenceTableThatCannotBeCountedStillRefuses) {
    // The table is there, but without the partner's column: the count fails.
    DropTables(Db(), {"CONPARVE"});
    ASSERT_TRUE(Db()->ExecuteDirect("CREATE TABLE CONPARVE (ALTRO VARCHAR(10))"));
    Db()->CommitTransaction();
    SAVE_AND_DELETE_CUSTOMER();
    EXPECT_TRUE(Shown(Text(64652))) << Boxes();
    EXPECT_EQ(Count("CLIFO"), "1");
    EXPECT_EQ(Count("PIACON"), "1");
    EXPECT_EQ(Count("CFVEN"), "1");
}

}  // namespace
