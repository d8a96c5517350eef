#pragma once
#include "QVWindow.h"
#include "SignIn.h"

#include <memory>
#include <string>

class LoginHost;
class QVButton;
class QVObjDITTE;
class QVObjUTENTI;
class QVTextField;
class SignIn;

// The sign-in window: the company to work on and, when users sign in, the user and the password.
// OK opens the company through the host; a wrong password keeps the window open for another try.
class QVWLogin : public QVWindow {
public:
    static constexpr int CompanyField = 1;
    static constexpr int UserField = 100;
    static constexpr int PasswordField = 101;
    // Arguments of this window's own events: a field left by the window itself, and OK that must
    // not close the window.
    static constexpr long OwnFieldExit = -997;
    static constexpr long OwnOk = -998;

    QVWLogin(LoginHost& host, bool withLogin);
    ~QVWLogin() override;

    void DoCommand(int id, long argument) override;
    void ResetForm() override;

    // Whether a sign-in window is open now (the command that opens one only beeps then).
    static bool IsOpen();
    // The open sign-in window; null when none is open.
    static QVWLogin* OpenWindow();
    // The argument of the field exits and the OK that another program's hand-over sends, as if the
    // user had left the field or pressed OK.
    static constexpr long HandOverEvent = -666;

    QVTextField* Company() const { return company_; }
    QVTextField* User() const { return user_; }
    QVTextField* Password() const { return password_; }

private:
    void Build();
    void CompanyLeft();
    void UserLeft(long argument);
    void SignatureLogin();
    void Confirm(long argument);

    LoginHost& host_;
    bool withLogin_;
    std::string titlePrefix_;
    std::unique_ptr<SignIn> signIn_;
    std::unique_ptr<QVObjDITTE> companies_;
    std::unique_ptr<QVObjUTENTI> users_;
    QVTextField* company_ = nullptr;
    QVTextField* name_ = nullptr;
    QVTextField* user_ = nullptr;
    QVTextField* password_ = nullptr;
    QVButton* ok_ = nullptr;
    bool userAccepted_ = true;
    SignIn::Result lastResult_ = SignIn::Result::NotOpened;
};
