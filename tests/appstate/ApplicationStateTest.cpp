// The application state: the options read from a configuration table, the user and the common
// connection handed on to the record classes, the day taken from the clock.
#include "admin/QVObjQVCONFIG.h"
#include "appstate/ApplicationState.h"
#include "db/RecordSettings.h"
#include "support/DbTest.h"

#include <cstring>

namespace {

class ApplicationStateTest : public DbTest {
protected:
    void TearDown() override {
        ApplicationState::Current().Reset();
        DbTest::TearDown();
    }
};

TEST_P(ApplicationStateTest, CompanyOptionsAreReadFromTheConfigurationTable) {
    QVObjQVCONFIG config(Db());
    ASSERT_TRUE(config.CreateTable(0));
    ASSERT_TRUE(Db()->ExecuteDirect("DELETE FROM QVCONFIG"));
    ASSERT_TRUE(Db()->ExecuteDirect("INSERT INTO QVCONFIG (CODICE, DESCRIZION, STATO, DATA, NDATA) VALUES (10000, 'X', 'S', NULL, 0)"));
    ASSERT_TRUE(Db()->ExecuteDirect("INSERT INTO QVCONFIG (CODICE, DESCRIZION, STATO, DATA, NDATA) VALUES (10550, 'X', 'N', 'Taglie', 12)"));
    ConfigOptions& options = ApplicationState::Current().CompanyOptions();
    options.SetFlag(10001, true);
    ASSERT_TRUE(options.Load(config));
    EXPECT_TRUE(options.Flag(10000));
    EXPECT_FALSE(options.Flag(10550));
    EXPECT_FALSE(options.Flag(10001)) << "what was held before is replaced";
    EXPECT_EQ(options.Number(10550), 12);
    EXPECT_EQ(options.Text(10550), "Taglie");
    EXPECT_EQ(options.Number(77777), 0);
    EXPECT_EQ(options.Text(77777), "");
}

TEST_P(ApplicationStateTest, AMissingTableLeavesNoOptions) {
    QVObjQVCONFIG config(Db());
    ConfigOptions options;
    options.SetFlag(10000, true);
    EXPECT_FALSE(options.Load(config));
    EXPECT_FALSE(options.Flag(10000));
}

TEST_P(ApplicationStateTest, UserAndCommonConnectionReachTheRecordClasses) {
    ApplicationState& state = ApplicationState::Current();
    state.SetUserCode("UTENTELUNGO9");
    state.SetCommonConnection(Db());
    EXPECT_EQ(state.UserCode(), "UTENTELU");
    EXPECT_STREQ(CurrentUserCode, "UTENTELU");
    EXPECT_EQ(CommonConnection, Db());
    EXPECT_EQ(state.CompanyConnection(), Db()) << "a single database: the company is the common one";
    EXPECT_FALSE(state.HasRight(1)) << "no rights row, no right";
    state.TakeToday();
    EXPECT_EQ(state.Today().size(), 8u);
    state.Reset();
    EXPECT_EQ(CommonConnection, nullptr);
    EXPECT_STREQ(CurrentUserCode, "");
}

}  // namespace

TELVO_DB_TEST_SUITE(ApplicationStateTest);
