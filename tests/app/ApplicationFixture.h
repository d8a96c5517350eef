#pragma once
// The program on the demo the set-up makes, driven as a user would: the application started on a
// fresh copy of both databases with the user's settings beside them, its windows found among the
// open ones, and the sign-in window filled and confirmed.
#include "DemoFixture.h"
#include "app/QVApplication.h"
#include "app/QVWLogin.h"
#include "appstate/ApplicationState.h"
#include "appstate/CompanyParameters.h"
#include "framework/FormFixture.h"
#include "framework/QVTextField.h"
#include "framework/UserSettings.h"
#include "kit/CApplication.h"
#include "print/PrintContext.h"

#include <memory>
#include <string>

class ApplicationFixture : public DemoFixture {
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
    static QVApplication::Options DemoOptions() {
        return QVApplication::Options{Folder().Path(), Folder().File("KMXGENER.RCD"), false, false, false};
    }
    void Start() {
        application_ = std::make_unique<QVApplication>(environment_, DemoOptions());
        ASSERT_TRUE(application_->StartUp());
    }
    // The open program window of the class, null when there is none.
    template <typename Window>
    static Window* OpenWindow() {
        for (QVWindow* window : OpenWindowList) {
            if (window == nullptr) break;
            if (auto* found = dynamic_cast<Window*>(window)) return found;
        }
        return nullptr;
    }
    // Types into the sign-in window and leaves each field; then OK.
    static void SignIn(const char* company, const char* user, const char* password) {
        QVWLogin* login = OpenWindow<QVWLogin>();
        ASSERT_NE(login, nullptr);
        login->Company()->SetText(company);
        login->DoCommand(QVWLogin::CompanyField, 0);
        login->User()->SetText(user);
        login->DoCommand(QVWLogin::UserField, 0);
        login->Password()->SetText(password);
        login->DoCommand(20001, 0);
        CApplication::ProcessEvents();
    }

    QVDbEnvironment environment_;
    std::unique_ptr<QVApplication> application_;
};
