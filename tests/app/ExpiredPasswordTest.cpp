// An expired password at sign-in: the sign-in window says so and gives way to the users window,
// where the user changes his password; the company then opens with the new one.
#include "app/QVApplication.h"

#include "admin-apps/QVWUsers.h"
#include "admin/TextFunctions.h"
#include "app/QVWLogin.h"
#include "appstate/ApplicationState.h"
#include "appstate/CompanyParameters.h"
#include "db/MessageCatalogue.h"
#include "db/QVDbase.h"
#include "framework/QVButtonSalva.h"
#include "framework/QVTextField.h"
#include "framework/UserSettings.h"
#include "kit/CApplication.h"
#include "kit/ModalScript.h"
#include "print/PrintContext.h"
#include "DemoFixture.h"
#include "framework/FormFixture.h"

#include <memory>

namespace {

template <typename Window>
Window* OpenWindow() {
    for (QVWindow* window : OpenWindowList) {
        if (window == nullptr) break;
        if (auto* found = dynamic_cast<Window*>(window)) return found;
    }
    return nullptr;
}

class ExpiredPasswordTest : public DemoFixture {
protected:
    void SetUp() override {
        FreshDatabases();
        SetUserSettingsFile(Folder().File("KMXGENER.INI").c_str());
        CompanyParameters::Current().ResetAll();
        FormTest::StartWindowTest();
    }
    void TearDown() override {
        application_.reset();
        FormTest::EndWindowTest();
        SetUserSettingsFile("");
        CompanyParameters::Current().ResetAll();
        CompanyParameters::Current().Publish();
        PrintState() = PrintContext();
        ApplicationState::Current().Reset();
    }
    void Start() {
        application_ = std::make_unique<QVApplication>(
            environment_, QVApplication::Options{Folder().Path(), Folder().File("KMXGENER.RCD"), false, false, false});
        ASSERT_TRUE(application_->StartUp());
    }
    void SignIn(const char* password) {
        QVWLogin* login = OpenWindow<QVWLogin>();
        ASSERT_NE(login, nullptr);
        login->Company()->SetText("00001");
        login->DoCommand(QVWLogin::CompanyField, 0);
        login->User()->SetText("ADMIN");
        login->DoCommand(QVWLogin::UserField, 0);
        login->Password()->SetText(password);
        login->DoCommand(20001, 0);
        CApplication::ProcessEvents();
    }
    static bool Shown(int message) {
        const char* text = GetMessageText(static_cast<unsigned short>(message));
        for (const ShownModal& box : ModalScript::Shown())
            if (text && box.Shows(text)) return true;
        return false;
    }

    QVDbEnvironment environment_;
    std::unique_ptr<QVApplication> application_;
};

TEST_F(ExpiredPasswordTest, TheUserChangesTheExpiredPasswordAndSignsInWithTheNewOne) {
    {
        QVDbase common(&environment_);
        ASSERT_TRUE(common.Connect(FileConnect(DemoSetup::CommonFile).c_str()));
        Query::QueryText(&common, "UPDATE UTENTI SET NUMMESI=3, ULT_AGG='20200101' WHERE CODICE='ADMIN'");
    }
    Start();
    SignIn(Password);
    EXPECT_TRUE(Shown(1150));
    EXPECT_EQ(OpenWindow<QVWLogin>(), nullptr);
    EXPECT_FALSE(CompanyParameters::Current().CompanyOpen);
    QVWUsers* users = OpenWindow<QVWUsers>();
    ASSERT_NE(users, nullptr);
    EXPECT_FALSE(users->MaintenanceMode());
    EXPECT_EQ(TrimmedRight(users->CodeField()->GetText()), "ADMIN");

    users->CurrentPasswordField()->SetText(Password);
    users->NewPasswordField()->SetText("Nuova@22");
    users->ConfirmField()->SetText("Nuova@22");
    users->DoCommand(QVButtonSalva::Command, 0);
    ASSERT_FALSE(ModalScript::Shown().empty());
    EXPECT_TRUE(ModalScript::Shown().back().Shows("Eseguire nuovamente l`accesso"));
    CApplication::ProcessEvents();
    EXPECT_EQ(OpenWindow<QVWUsers>(), nullptr);

    application_->DoMenuCommand(1001);
    SignIn("Nuova@22");
    EXPECT_EQ(OpenWindow<QVWLogin>(), nullptr);
    EXPECT_TRUE(CompanyParameters::Current().CompanyOpen);
}

}  // namespace
