// The program's end: the remembered company in the user's settings and the access-log row.
#include "app/ShutDown.h"

#include "admin/QVObjLOGACCUT.h"
#include "admin/QVObjQVAPPCON.h"
#include "admin/QVObjUTENTI.h"
#include "appstate/ApplicationState.h"
#include "framework/UserSettings.h"
#include "support/DbTest.h"
#include "support/ScratchFolder.h"

#include <string>

namespace {

std::string Slot(int slot) {
    char text[UserSettingSize] = {};
    ReadUserSetting(slot, text);
    return text;
}

TEST(ShutDownTest, TheCompanyIsRememberedForgottenOrLeftAsItWas) {
    struct Case {
        const char* name;
        ShutDown::Run run;
        const char* code;
        const char* year;
    };
    const Case cases[] = {
        {"company open", {true, false, "00002", "Seconda Srl", "2026"}, "00002", "2026"},
        {"closed by the user", {false, true, "", "", ""}, "", ""},
        {"no company opened in this run", {false, false, "", "", ""}, "00001", "2025"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder folder;
        SetUserSettingsFile(folder.File("KMXGENER.INI").c_str());
        std::string before[3] = {"00001", "Demo Srl", "2025"};
        WriteUserSetting(0, before[0].data());
        WriteUserSetting(1, before[1].data());
        WriteUserSetting(3, before[2].data());
        ShutDown::RememberCompany(c.run);
        EXPECT_EQ(Slot(0), c.code);
        EXPECT_EQ(Slot(3), c.year);
        SetUserSettingsFile("");
    }
}

class ShutDownLogTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        for (QVObject* table : std::initializer_list<QVObject*>{new QVObjQVAPPCON(Db()), new QVObjLOGACCUT(Db()),
                                                                new QVObjUTENTI(Db(), true)}) {
            EXPECT_TRUE(table->CreateTable(0));
            delete table;
        }
        QueryText("INSERT INTO UTENTI (CODICE, AMMINIS_SN) VALUES ('ADMIN', 'S')");
        ApplicationState::Current().SetToday("20260105");
        ApplicationState::Current().SetCompanyCode("00001");
    }
    void TearDown() override {
        ApplicationState::Current().Reset();
        DbTest::TearDown();
    }
};

TEST_P(ShutDownLogTest, ARowOnlyWithSignInAndLoggingBlankUsersAsTheProgram) {
    struct Case {
        bool signIn, logging;
        const char* user;
        const char* row;  // empty: none written
    };
    const Case cases[] = {{false, true, "ADMIN", ""},
                          {true, false, "ADMIN", ""},
                          {true, true, "ADMIN", "ADMIN|00001|S"},
                          {true, true, "", "*KORMA*|00001|N"}};
    for (const Case& c : cases) {
        QueryText("DELETE FROM LOGACCUT");
        ApplicationState& state = ApplicationState::Current();
        state.ApplicationOptions().SetFlag(15001, c.signIn);
        state.ApplicationOptions().SetFlag(15005, c.logging);
        state.SetUserCode(c.user);
        ShutDown::LogAccess(Db());
        std::string expected = c.row;
        EXPECT_EQ(QueryNumber("SELECT COUNT(*) FROM LOGACCUT"), expected.empty() ? 0 : 1) << c.user;
        if (!expected.empty())
            EXPECT_EQ(QueryText("SELECT RTRIM(CODUTENTE) || '|' || CODDITTA || '|' || AMMINIS_SN FROM LOGACCUT"), expected);
    }
}

}  // namespace

TELVO_DB_TEST_SUITE(ShutDownLogTest);
