#pragma once
#include <memory>
#include <string>
#include <vector>

class CompanyOpening;
class QVDbase;
class QVObjDITTE;
class QVObjUTENTI;

// What the sign-in window does with what the user typed: the company looked up among the companies,
// the user and the password checked against the users (one-way form), the password's validity,
// the access-log rows, then the company's values, its connection and its opening. The window shows
// the messages and moves the focus; the steps here touch no window.
class SignIn {
public:
    static constexpr const char* ProductTitle = "telvo";
    // The user of a run without sign-in.
    static constexpr const char* DefaultUser = "KORMA   ";
    static constexpr long SingleDatabaseOption = 15000;

    enum class Result {
        SignedIn,         // the company is open
        CompanyNotFound,
        UserNotFound,     // a beep, no message
        UserDisabled,     // message 1137
        WrongPassword,    // message 1138; the window stays open
        PasswordExpired,  // message 1150; the password must be changed
        NoConnection,     // messages 128 and 129; no company opened, the window stays open
        NotOpened         // the company opening refused it (its messages are the opening's)
    };

    explicit SignIn(QVDbase& common);
    ~SignIn();

    // Whether users sign in (QVAPPCON 15001).
    static bool UsersSignIn();
    // The company's name, empty when no company has the code.
    std::string FindCompany(const std::string& code);
    // The user field left: the user exists and is active.
    Result CheckUser(const std::string& code);
    // The OK button: company (code), user and password as typed; company is a connection not yet
    // connected, which the company's data source connects; opening opens the company on it. With
    // a single database (application option 15000) the common connection itself moves to the
    // company's data source and company stays unused; should that fail, the common connection goes
    // back to where it was.
    Result Confirm(const std::string& companyCode, const std::string& user, const std::string& password,
                   QVDbase& company, CompanyOpening& opening);
    const std::vector<unsigned short>& Messages() const { return messages_; }
    // The title with the company code after its first "[" and the title suffix of a hand-over
    // start at its end: "telvo [00001 ACME] [U1      ] R".
    static std::string TitleWithCode(const std::string& title, const std::string& code, const std::string& suffix);
    // The task window's title once signed in.
    const std::string& Title() const { return title_; }
    // The company was opened on the common connection (single database).
    bool OnCommonConnection() const { return onCommon_; }

private:
    bool ConnectCompany(QVDbase& company);
    Result CheckPassword(const std::string& companyCode, const std::string& user, const std::string& password);
    void Log(const std::string& companyCode, const std::string& user, const char* outcome);
    void TakeCompanyValues();

    QVDbase& common_;
    std::unique_ptr<QVObjDITTE> companies_;
    std::unique_ptr<QVObjUTENTI> users_;
    std::vector<unsigned short> messages_;
    std::string title_;
    bool onCommon_ = false;
};
