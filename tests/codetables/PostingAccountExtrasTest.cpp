// The extra commands of the posting accounts window follow the user's rights and the company's
// goods-group switches: groups, families and sub-families each open their own window.
#include "CodeTableFixture.h"

#include "coretables/QVObjDIRITTI.h"
#include "coretables/QVObjGRUPMERC.h"
#include "coretables/QVObjPIACON.h"
#include "tables/QVObjTABCONT.h"
#include "tables/QVObjTIPCONTR.h"

#include <vector>

namespace {

constexpr int PostingsCommand = 5020;

class PostingAccountExtras : public CodeTableTest {};

TEST_P(PostingAccountExtras, EachCommandNeedsItsRightAndItsGoodsGroupSwitch) {
    ASSERT_TRUE(QVObjTABCONT(Company()).CreateTable(0));
    ASSERT_TRUE(QVObjTIPCONTR(Company()).CreateTable(0));
    ASSERT_TRUE(QVObjGRUPMERC(Company(), true, 6, "A").CreateTable(0));
    ASSERT_TRUE(QVObjPIACON(Company(), true, 6, "", false).CreateTable(0));
    QVObjDIRITTI rights(Company());
    ApplicationState::Current().SetRights(&rights);
    struct Case {
        std::vector<long> switches;  // goods-group switches on
        std::vector<int> granted;
        std::vector<int> commands;
    };
    const Case cases[] = {
        {{10005}, {42, 43, 56}, {5005}},
        {{10005, 10006}, {42, 43, 56}, {1009, 1008, 5005}},
        {{10005, 10006, 10007}, {42, 43, 56}, {1009, 1008, 1010, 5005}},
        {{10005, 10006, 10007}, {43}, {1010}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.switches.size());
        ConfigOptions& options = ApplicationState::Current().CompanyOptions();
        for (long code : {10005L, 10006L, 10007L}) options.SetFlag(code, false);
        for (long code : c.switches) options.SetFlag(code, true);
        ApplicationState::Current().SetGoodsGroupDepth(static_cast<int>(c.switches.size()) - 1);
        rights.ClearRecord();
        for (int right : c.granted) rights.SetRight(right, true);
        QVWindow* window = Registry().Launch(PostingsCommand);
        ASSERT_NE(window, nullptr);
        std::vector<int> commands;
        for (const auto& extra : window->GetExtraCommands()) commands.push_back(extra.command);
        EXPECT_EQ(commands, c.commands);
        window->Close();
    }
    ApplicationState::Current().SetRights(nullptr);
}

}  // namespace

TELVO_DB_TEST_SUITE(PostingAccountExtras);
