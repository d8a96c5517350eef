#include "QVWLogin.h"

#include "CatalogueMessages.h"
#include "CompanyOpening.h"
#include "LoginHost.h"
#include "SignIn.h"

#include "Bell.h"
#include "MessageFunctions.h"
#include "QVButtonAnnulla.h"
#include "QVButtonCancella.h"
#include "QVButtonCerca.h"
#include "QVButtonCercaPlus.h"
#include "QVButtonGuida.h"
#include "QVButtonNuovo.h"
#include "QVButtonOk.h"
#include "QVCharPoint.h"
#include "QVCharRect.h"
#include "QVGroupFrame.h"
#include "QVLabel.h"
#include "QVTextField.h"
#include "admin/QVObjDITTE.h"
#include "admin/QVObjUTENTI.h"
#include "admin/TextFunctions.h"
#include "admin-apps/QVWUsers.h"
#include "appstate/ApplicationState.h"
#include "db/MessageCatalogue.h"
#include "db/QVDbase.h"
#include "framework/QVAppearance.h"
#include "framework/SignatureBridge.h"

#include <cstdio>
#include <vector>

namespace {

QVWLogin* openLogin = nullptr;
constexpr long LoginAttributes = 145;

std::string Message(int number) {
    const char* text = GetMessageText(static_cast<unsigned short>(number));
    return text ? text : "";
}

}  // namespace

bool QVWLogin::IsOpen() {
    return openLogin != nullptr;
}

QVWLogin* QVWLogin::OpenWindow() {
    return openLogin;
}

QVWLogin::QVWLogin(LoginHost& host, bool withLogin)
    : QVWindow(QVCharRect(0, 4, 79, 20), "", LoginAttributes, ProgramWindowType, ProgramMenuBar), host_(host),
      withLogin_(withLogin), signIn_(std::make_unique<SignIn>(host.Common())),
      companies_(std::make_unique<QVObjDITTE>(&host.Common())) {
    SetWindowCursor(this, 4);
    titlePrefix_ = Message(1130);
    openLogin = this;
    if (withLogin_) users_ = std::make_unique<QVObjUTENTI>(&host.Common());
    Build();
    ResetForm();
    AttachPagePanel(0, company_);
    SetCurrentField(company_);
    SetLayoutInProgress(false);
    Show();
    SetFocusedView(company_);
    SetWindowCursor(this, 0);
}

QVWLogin::~QVWLogin() {
    openLogin = nullptr;
    host_.LoginClosed();
}

void QVWLogin::Build() {
    AddTab(Message(1131));
    bool lookups = !ApplicationState::Current().CompanyOptions().Flag(10001);
    AddToPage(0, new QVLabel(this, QVCharPoint(3, 3), Message(1132)));
    company_ = new QVTextField(this, QVCharPoint(16, 3), 5, "99999");
    company_->SetId(CompanyField);
    company_->SetHelpText(Message(1133));
    if (lookups) company_->SetSearchObject(companies_.get());
    AddToPage(0, company_);
    AddToPage(0, new QVLabel(this, QVCharPoint(3, 5), Message(1134)));
    name_ = new QVTextField(this, QVCharPoint(16, 5), 40, std::string(40, 'X'));
    name_->Disable();
    AddToPage(0, name_);
    if (withLogin_) {
        AddToPage(0, new QVGroupFrame(this, QVCharRect(3, 7, 71, 10)));
        AddToPage(0, new QVLabel(this, QVCharPoint(5, 8), Message(1135)));
        user_ = new QVTextField(this, QVCharPoint(16, 8), 8, "XXXXXXXX");
        user_->SetId(UserField);
        user_->SetSearchObject(users_.get());
        AddToPage(0, user_);
        AddToPage(0, new QVLabel(this, QVCharPoint(30, 8), Message(1136)));
        password_ = new QVTextField(this, QVCharPoint(40, 8), 8, "XXXXXXXX", QVTextField::DefaultAttributes, 1000.0f,
                                    1000, true);
        password_->SetId(PasswordField);
        AddToPage(0, password_);
    }
    ok_ = new QVButtonOk(this, QVCharRect(1, 12, 11, 14));
    auto* added = new QVButtonNuovo(this, QVCharRect(14, 12, 22, 14));
    added->Disable();
    auto* removed = new QVButtonCancella(this, QVCharRect(23, 12, 33, 14));
    removed->Disable();
    new QVButtonCercaPlus(this, QVCharRect(34, 12, 44, 14));
    new QVButtonCerca(this, QVCharRect(45, 12, 55, 14));
    new QVButtonGuida(this, QVCharRect(56, 12, 66, 14));
    new QVButtonAnnulla(this, QVCharRect(67, 12, 77, 14));
}

void QVWLogin::ResetForm() {
    QVWindow::ResetForm();
    ok_->Disable();
    company_->SetText("");
    name_->SetText("");
    SetTitle(titlePrefix_ + Message(1139));
}

void QVWLogin::DoCommand(int id, long argument) {
    switch (id) {
    case CompanyField:
        CompanyLeft();
        return;
    case UserField:
        if (withLogin_) UserLeft(argument);
        return;
    case QVButtonOk::Command:
        if (ok_->IsEnabled()) Confirm(argument);
        return;
    case QVButtonAnnulla::Command:
        Close();
        return;
    case QVButtonCancella::Command:
    case QVButtonNuovo::Command:
        return;
    default:
        QVWindow::DoCommand(id, argument);
    }
}

void QVWLogin::CompanyLeft() {
    std::string code = TrimmedRight(company_->GetText());
    std::string name = signIn_->FindCompany(code);
    if (name.empty()) {
        ok_->Disable();
        name_->SetText("");
        Bell::Ring();
        SetFocusedView(company_);
        return;
    }
    name_->SetText(name);
    SetTitle(titlePrefix_ + " " + code);
    ok_->Enable();
    if (withLogin_ && SignatureBridge::IsLoaded()) {
        SignatureLogin();
        return;
    }
    SetFocusedView(withLogin_ ? static_cast<CView*>(user_) : static_cast<CView*>(ok_));
}

// The signature device names the user. When it needs no typed password the company is opened at
// once and the window closes; a device that stands for a password leaves it to be typed, since the
// password it stands for is not derived here.
void QVWLogin::SignatureLogin() {
    char text[SignatureBridge::TextSize] = {};
    const int length = SignatureBridge::Login(Appearance.GetColorSchema(), Appearance.IsFixed() ? 1 : 0,
                                              Appearance.IsBold() ? 1 : 0, text);
    if (length < 0) return;
    const std::string answer(text);
    const size_t hash = answer.find('#');
    user_->SetText(answer.substr(0, hash));
    if (length > 0 && hash != std::string::npos)
        std::snprintf(users_->V2P_KEY, sizeof users_->V2P_KEY, "%s", answer.substr(hash + 1).c_str());
    DoCommand(UserField, OwnFieldExit);
    if (!userAccepted_) return;
    if (length > 0) {
        SetFocusedView(password_);
        return;
    }
    DoCommand(QVButtonOk::Command, OwnOk);
    if (lastResult_ == SignIn::Result::SignedIn) {
        SignatureLoginMarker = true;
        Close();
        return;
    }
    SetFocusedView(lastResult_ == SignIn::Result::WrongPassword ? password_ : user_);
}

void QVWLogin::UserLeft(long argument) {
    SignIn::Result result = signIn_->CheckUser(TrimmedRight(user_->GetText()));
    userAccepted_ = result == SignIn::Result::SignedIn;
    if (userAccepted_) return;
    if (result == SignIn::Result::UserNotFound && argument == OwnFieldExit && SignatureBridge::IsLoaded())
        CatalogueMessages::Show(this, {1149});
    CatalogueMessages::Show(this, signIn_->Messages());
    if (result == SignIn::Result::UserNotFound) Bell::Ring();
    SetFocusedView(user_);
}

void QVWLogin::Confirm(long argument) {
    SetWindowCursor(this, 4);
    std::unique_ptr<QVDbase> company = host_.NewConnection();
    std::string user = withLogin_ ? TrimmedRight(user_->GetText()) : std::string();
    std::string password = withLogin_ ? password_->GetText() : std::string();
    SignIn::Result result =
        signIn_->Confirm(TrimmedRight(company_->GetText()), user, password, *company, host_.Opening());
    lastResult_ = result;
    SetWindowCursor(this, 0);
    CatalogueMessages::Show(this, signIn_->Messages());
    switch (result) {
    case SignIn::Result::SignedIn:
        if (signIn_->OnCommonConnection()) company.reset();  // unused: the company is on the common one
        host_.CompanyOpened(std::move(company), signIn_->Title());
        if (argument != OwnOk) Close();
        return;
    case SignIn::Result::WrongPassword:
        SetFocusedView(password_);
        return;
    case SignIn::Result::UserNotFound:
        Bell::Ring();
        SetFocusedView(user_);
        return;
    case SignIn::Result::UserDisabled:
        SetFocusedView(user_);
        return;
    case SignIn::Result::PasswordExpired:
        // The password is changed in the users window; the company is then opened anew.
        if (QVWUsers* users = QVWUsers::Open(user, true)) users->Show();
        Close();
        return;
    default:
        SetFocusedView(company_);
        return;
    }
}
