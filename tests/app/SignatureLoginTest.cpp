// The sign-in through a signature device (a stand-in of its library): the device names the user and,
// when it needs no typed password, the company opens at once; a device that stands for a password
// leaves it to be typed; an unknown user is said; a failing device changes nothing.
#include "ApplicationFixture.h"
#include "admin/QVObjUTENTI.h"
#include "admin/TextFunctions.h"
#include "db/MessageCatalogue.h"
#include "db/QVDbase.h"
#include "framework/SignatureBridge.h"
#include "kit/ModalScript.h"
#include "platform/DynamicLibrary.h"

#include <cstdio>
#include <memory>
#include <string>

namespace {

std::string deviceText;
int deviceAnswer = 0;

int DeviceLogin(int, int, int, char* text) {
    std::snprintf(text, SignatureBridge::TextSize, "%s", deviceText.c_str());
    return deviceAnswer;
}

class SignatureLoginTest : public ApplicationFixture {
protected:
    void SetUp() override {
        ApplicationFixture::SetUp();
        DynamicLibrary::RegisterStandIn("QVDGTPRS", {{"QvDgtLogin", reinterpret_cast<void*>(&DeviceLogin)}});
        SignatureLoginMarker = false;
    }
    void TearDown() override {
        ApplicationFixture::TearDown();
        SignatureBridge::Unload();
        DynamicLibrary::RemoveStandIn("QVDGTPRS");
        SignatureLoginMarker = false;
    }
    static QVWLogin* OpenLogin() { return OpenWindow<QVWLogin>(); }
    void StartWithDevice() {
        Start();
        ASSERT_TRUE(SignatureBridge::IsLoaded());
    }
    // The company typed and left: the device is asked.
    void ChooseCompany() {
        QVWLogin* login = OpenLogin();
        ASSERT_NE(login, nullptr);
        login->Company()->SetText("00001");
        login->DoCommand(QVWLogin::CompanyField, 0);
        CApplication::ProcessEvents();
    }
    void EmptyAdministratorPassword() {
        QVDbase common(&environment_);
        ASSERT_TRUE(common.Connect(FileConnect(DemoSetup::CommonFile).c_str()));
        QVObjUTENTI user(&common);
        ASSERT_TRUE(user.FindByCode("ADMIN"));
        user.password[0] = '\0';
        user.EncodePassword();
        ASSERT_TRUE(user.Update(false));
    }
};

TEST_F(SignatureLoginTest, ADeviceWithoutPasswordOpensTheCompanyAtOnce) {
    EmptyAdministratorPassword();
    deviceText = "ADMIN#CHIAVE";
    deviceAnswer = 0;
    StartWithDevice();
    ChooseCompany();
    EXPECT_EQ(OpenLogin(), nullptr);
    EXPECT_TRUE(CompanyParameters::Current().CompanyOpen);
    EXPECT_TRUE(SignatureLoginMarker);
    EXPECT_EQ(ApplicationState::Current().UserCode(), "ADMIN   ");
}

TEST_F(SignatureLoginTest, ADeviceThatStandsForAPasswordLeavesItToBeTyped) {
    deviceText = "ADMIN#CHIAVE";
    deviceAnswer = 6;
    StartWithDevice();
    ChooseCompany();
    QVWLogin* login = OpenLogin();
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(TrimmedRight(login->User()->GetText()), "ADMIN");
    EXPECT_TRUE(login->Password()->HasFocus());
    EXPECT_FALSE(CompanyParameters::Current().CompanyOpen);
    EXPECT_FALSE(SignatureLoginMarker);
    login->Password()->SetText(Password);
    login->DoCommand(20001, 0);
    CApplication::ProcessEvents();
    EXPECT_TRUE(CompanyParameters::Current().CompanyOpen);
}

TEST_F(SignatureLoginTest, AnUnknownUserIsSaidAndAFailingDeviceChangesNothing) {
    deviceText = "NESSUNO#";
    deviceAnswer = 0;
    StartWithDevice();
    ChooseCompany();
    ASSERT_NE(OpenLogin(), nullptr);
    ASSERT_FALSE(ModalScript::Shown().empty());
    EXPECT_TRUE(ModalScript::Shown().back().Shows(GetMessageText(1149)));
    EXPECT_FALSE(CompanyParameters::Current().CompanyOpen);

    deviceText = "ADMIN#";
    deviceAnswer = -1;
    OpenLogin()->User()->SetText("");
    ChooseCompany();
    EXPECT_EQ(TrimmedRight(OpenLogin()->User()->GetText()), "");
    EXPECT_FALSE(CompanyParameters::Current().CompanyOpen);
}

}  // namespace
