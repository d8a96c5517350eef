#include "SignIn.h"

#include "CommonDatabaseStart.h"
#include "CompanyOpening.h"
#include "StartupValues.h"

#include "admin/QVObjDITTE.h"
#include "admin/QVObjUTENTI.h"
#include "admin/TextFunctions.h"
#include "appstate/AccessLog.h"
#include "appstate/ApplicationState.h"
#include "db/QVDbase.h"
#include "db/TextAndAmount.h"
#include "framework/SignatureBridge.h"
#include "framework/UserSettings.h"

#include <cstdio>

namespace {

std::string Padded8(const std::string& text) {
    char padded[9];
    std::snprintf(padded, sizeof padded, "%-8.8s", text.c_str());
    return padded;
}

}  // namespace

std::string SignIn::TitleWithCode(const std::string& title, const std::string& code, const std::string& suffix) {
    size_t bracket = title.find('[');
    if (bracket == std::string::npos) return title;
    return title.substr(0, bracket + 1) + code + " " + title.substr(bracket + 1) + " " + suffix;
}

SignIn::SignIn(QVDbase& common)
    : common_(common), companies_(std::make_unique<QVObjDITTE>(&common)),
      users_(std::make_unique<QVObjUTENTI>(&common)) {}

SignIn::~SignIn() = default;

bool SignIn::UsersSignIn() {
    return ApplicationState::Current().ApplicationOptions().Flag(15001);
}

std::string SignIn::FindCompany(const std::string& code) {
    if (code.empty() || !companies_->FindByCode(code.c_str())) return {};
    return TrimmedRight(companies_->RAGSOC);
}

SignIn::Result SignIn::CheckUser(const std::string& code) {
    messages_.clear();
    if (code.empty() || !users_->FindByCode(code.c_str())) {
        users_->ClearRecord();
        return Result::UserNotFound;
    }
    if (users_->STATO[0] == 'N') {
        messages_ = {1137};
        return Result::UserDisabled;
    }
    return Result::SignedIn;
}

SignIn::Result SignIn::CheckPassword(const std::string& companyCode, const std::string& user,
                                     const std::string& password) {
    Result known = CheckUser(user);
    if (known != Result::SignedIn) return known;
    if (!users_->VerifyPassword(password.c_str())) {
        Log(companyCode, user, "ER");
        messages_ = {1138};
        return Result::WrongPassword;
    }
    // A row still in the older reversible form now holds the one-way form: keep it so.
    if (users_->PasswordUpgraded()) users_->Update(false);
    // A signature device stands for the password: its validity is the device's.
    if (!SignatureBridge::IsLoaded() && users_->IsPasswordExpired(ApplicationState::Current().Today().c_str())) {
        Log(companyCode, user, "PS");
        messages_ = {1150};
        return Result::PasswordExpired;
    }
    Log(companyCode, user, "OK");
    return Result::SignedIn;
}

void SignIn::Log(const std::string& companyCode, const std::string& user, const char* outcome) {
    if (!AccessLog::Enabled()) return;
    AccessLog::Entry entry;
    entry.user = user;
    entry.company = companyCode;
    entry.kind = "LI";
    entry.outcome = outcome;
    entry.administrator = users_->AMMINIS_SN[0] == 'S';
    AccessLog::Write(&common_, entry, ApplicationState::Current().Today());
}

void SignIn::TakeCompanyValues() {
    ApplicationState& state = ApplicationState::Current();
    state.SetCompanyCode(TrimmedRight(companies_->CODDITTA));
    state.SetCompanyName(TrimmedRight(companies_->RAGSOC));
    ApplicationState::CompanyLink& link = state.Link();
    link.invoiceFolder = TrimmedRight(companies_->DIRFILEPA);
    link.senderCountry = "IT";
    link.senderCode = TrimmedRight(IsBlank(companies_->CODFISCALE) ? companies_->PART_IVA : companies_->CODFISCALE);
    if (companies_->TRASM_SN[0] == 'S') {
        link.senderCountry = TrimmedRight(companies_->IDPAESE);
        link.senderCode = TrimmedRight(companies_->IDCODICE);
    }
    link.companyConnect = TrimmedRight(companies_->DTABASE);
}

bool SignIn::ConnectCompany(QVDbase& company) {
    // The company's own data source, which must exist: a connection never makes a database.
    std::string connect = TrimmedRight(companies_->DTABASE);
    // What the last connection completed: at the first sign-in the common database's.
    std::string previous = CompletedConnectString;
    if (!onCommon_) ApplicationState::Current().Link().commonConnect = previous;
    if (!connect.empty() && company.Connect(CommonDatabaseStart::WithoutCreation(connect).c_str())) return true;
    // The common connection is not left without a database.
    if (onCommon_ && !previous.empty()) common_.Connect(previous.c_str());
    return false;
}

SignIn::Result SignIn::Confirm(const std::string& companyCode, const std::string& user, const std::string& password,
                               QVDbase& company, CompanyOpening& opening) {
    messages_.clear();
    title_.clear();
    if (FindCompany(companyCode).empty()) return Result::CompanyNotFound;
    ApplicationState& state = ApplicationState::Current();
    std::string signedUser = DefaultUser;
    if (UsersSignIn()) {
        Result checked = CheckPassword(companyCode, user, password);
        if (checked != Result::SignedIn) return checked;
        signedUser = Padded8(user);
        if (state.ApplicationOptions().Flag(15006)) {
            char year[UserSettingSize] = {};
            ReadUserSetting(3, year);
            state.SetYear(std::atoi(year));
        }
    }
    onCommon_ = state.ApplicationOptions().Flag(SingleDatabaseOption);
    QVDbase& target = onCommon_ ? common_ : company;
    if (!ConnectCompany(target)) {
        messages_ = {128, 129};
        return Result::NoConnection;
    }
    state.SetUserCode(signedUser);
    TakeCompanyValues();
    if (onCommon_) state.Link().commonConnect = CompletedConnectString;
    state.SetCompanyConnection(&target);
    title_ = std::string(ProductTitle) + " [" + state.CompanyName() + "]";
    if (UsersSignIn()) title_ += " [" + signedUser + "]";
    if (opening.Open(target, common_) != CompanyOpening::Outcome::Opened) {
        messages_ = opening.Messages();
        // The connection is the caller's, who lets it go: nothing may point to it.
        state.SetCompanyConnection(nullptr);
        return Result::NotOpened;
    }
    title_ = TitleWithCode(title_, state.CompanyCode(), StartupValues::Current().titleSuffix);
    return Result::SignedIn;
}
