#pragma once
// The database fixture of the shell windows: a window test on both databases with the application
// state pointing both connections at the test database, the user ROSSI and a fixed launch date.
#include "appstate/ApplicationState.h"
#include "framework/FormFixture.h"
#include "support/DbTest.h"

class ShellWindowTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        if (HasFatalFailure())
            return;
        FormTest::StartWindowTest();
        ApplicationState& state = ApplicationState::Current();
        state.Reset();
        state.SetCommonConnection(Db());
        state.SetCompanyConnection(Db());
        state.SetUserCode("ROSSI");
        state.SetToday("20261218");
    }
    void TearDown() override
    {
        FormTest::EndWindowTest();
        ApplicationState::Current().Reset();
        DbTest::TearDown();
    }
};
