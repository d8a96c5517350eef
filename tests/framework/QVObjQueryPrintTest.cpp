// The print hook request record: created on the printed record's connection with the shared
// statement of its id, cleared to no request, and offered to the save hook, which without a
// plug-in accepts and so takes no part in the print.
#include "db/QVDbase.h"
#include "framework/CustomisationHooks.h"
#include "framework/QVObjQueryPrint.h"
#include "support/DbTest.h"
#include "support/TestRecord.h"

#include <cstring>

class QVObjQueryPrintTest : public DbTest {};

TEST_P(QVObjQueryPrintTest, CarriesTheOwnerAndARequestOnTheOwnersConnection) {
    TestRecord printed(Db(), 10046);
    QVObjQueryPrint request(&printed, 12);
    EXPECT_TRUE(request.IsValid());
    EXPECT_EQ(request.GetConnection(), Db());
    EXPECT_EQ(request.GetObjectId(), 10065);
    EXPECT_EQ(Db()->GetStatementCount(10065), 1);
    EXPECT_EQ(request.owner, &printed);
    EXPECT_EQ(request.ownerId, 10046);
    EXPECT_EQ(request.value, 12);
    EXPECT_EQ(request.requestNumber, 0);
    EXPECT_STREQ(request.text, "");
    EXPECT_EQ(request.GetTableCount(), 0);
    EXPECT_EQ(request.GetColumnCount(), 0);

    request.requestNumber = 1;
    std::memset(request.text, 'x', QVObjQueryPrint::TextSize - 1);
    EXPECT_TRUE(HookSaveObject(&request, -2000)) << "without a plug-in the print runs alone";
    request.ClearRecord();
    EXPECT_EQ(request.requestNumber, 0);
    EXPECT_STREQ(request.text, "");

    char buffer[100] = "keep";
    EXPECT_TRUE(request.FormatPrintLine(buffer, 0));
    EXPECT_STREQ(buffer, "keep");
    EXPECT_TRUE(request.BrowseFrom("x", 0));
    EXPECT_TRUE(request.FindByCode("x"));
    EXPECT_TRUE(request.BrowseRange("a", "b", 0));
    EXPECT_TRUE(request.FormatBrowseLine(buffer, 0));
    EXPECT_TRUE(request.RebuildIndexes());
    EXPECT_TRUE(request.WriteRecord(nullptr));
    EXPECT_TRUE(request.ReadRecord(nullptr));
    EXPECT_EQ(request.GetKeyCount(), 0);
    EXPECT_STREQ(request.GetBrowseTitle(), "");
    EXPECT_STREQ(request.GetKeyCaption(0), "");
    EXPECT_STREQ(request.GetKeyMask(0), "");
    EXPECT_TRUE(Errors().empty());
}

TELVO_DB_TEST_SUITE(QVObjQueryPrintTest);
