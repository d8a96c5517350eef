// An expired password at sign-in: the sign-in window says so and gives way to the users window,
// where the user changes his password; the company then opens with the new one.
#include "ApplicationFixture.h"
#include "admin-apps/QVWUsers.h"
#include "admin/TextFunctions.h"
#include "db/MessageCatalogue.h"
#include "db/QVDbase.h"
#include "framework/QVButtonSalva.h"
#include "kit/ModalScript.h"

namespace {

class ExpiredPasswordTest : public ApplicationFixture {
protected:
    static bool Shown(int message) {
        const char* text = GetMessageText(static_cast<unsigned short>(message));
        for (const ShownModal& box : ModalScript::Shown())
            if (text && box.Shows(text)) return true;
        return false;
    }
};

TEST_F(ExpiredPasswordTest, TheUserChangesTheExpiredPasswordAndSignsInWithTheNewOne) {
    {
        QVDbase common(&environment_);
        ASSERT_TRUE(common.Connect(FileConnect(DemoSetup::CommonFile).c_str()));
        Query::QueryText(&common, "UPDATE UTENTI SET NUMMESI=3, ULT_AGG='20200101' WHERE CODICE='ADMIN'");
    }
    Start();
    SignIn("00001", "ADMIN", Password);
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
    SignIn("00001", "ADMIN", "Nuova@22");
    EXPECT_EQ(OpenWindow<QVWLogin>(), nullptr);
    EXPECT_TRUE(CompanyParameters::Current().CompanyOpen);
}

}  // namespace
