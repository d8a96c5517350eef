// The users window's launcher hands an administrator a blank user code, so that the window opens
// in its maintenance mode; every other user gets the window of his own password.
#include "admin/QVObjUTENTI.h"
#include "app/LauncherRegistry.h"
#include "appstate/ApplicationState.h"
#include "support/DbTest.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

class UsersLauncherTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        if (HasFatalFailure()) return;
        QVObjUTENTI users(Db());
        ASSERT_TRUE(users.CreateTable(0));
        Add("ADMIN", "S");
        Add("MARIO", "N");
        ApplicationState::Current().Reset();
        ApplicationState::Current().SetCommonConnection(Db());
    }
    void TearDown() override {
        ApplicationState::Current().Reset();
        DbTest::TearDown();
    }
    void Add(const char* code, const char* administrator) {
        QVObjUTENTI users(Db());
        users.ClearRecord();
        std::snprintf(users.CODICE, sizeof users.CODICE, "%s", code);
        std::snprintf(users.AMMINIS_SN, sizeof users.AMMINIS_SN, "%s", administrator);
        ASSERT_TRUE(users.Append(false));
    }
    static std::string FirstArgument() {
        const LauncherRow* row = LauncherRegistry::Program().FindRow(5252);
        EXPECT_NE(row, nullptr);
        std::vector<LauncherValue> values = LauncherRegistry::Arguments(*row, {});
        return values.empty() ? "?" : values[0].text;
    }
};

TEST_P(UsersLauncherTest, AnAdministratorGetsTheMaintenanceMode) {
    const std::pair<const char*, const char*> cases[] = {{"ADMIN", ""}, {"MARIO", "MARIO"}, {"NESSUNO", "NESSUNO"}, {"", ""}};
    for (const auto& [user, passed] : cases) {
        ApplicationState::Current().SetUserCode(user);
        EXPECT_EQ(FirstArgument(), passed) << user;
    }
}

TELVO_DB_TEST_SUITE(UsersLauncherTest);

}  // namespace
