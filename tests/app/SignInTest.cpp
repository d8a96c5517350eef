// Signing in on the demo the set-up makes: the administrator opens the company; a wrong, unknown,
// disabled or expired sign-in and an unreachable company database open nothing and change nothing.
#include "app/SignIn.h"

#include "app/CompanyOpening.h"
#include "appstate/ApplicationState.h"
#include "appstate/CompanyParameters.h"
#include "db/QVDbEnvironment.h"
#include "db/QVDbase.h"
#include "print/PrintContext.h"
#include "DemoFixture.h"

#include <filesystem>
#include <memory>

namespace fs = std::filesystem;

namespace {

class SignInTest : public DemoFixture {
protected:
    void SetUp() override {
        FreshDatabases();
        common_ = std::make_unique<QVDbase>(&environment_);
        ASSERT_TRUE(common_->Connect(FileConnect(DemoSetup::CommonFile).c_str()));
        ApplicationState& state = ApplicationState::Current();
        state.SetCommonConnection(common_.get());
        state.ApplicationOptions().SetFlag(15001, true);
        state.SetToday("20260315");
        CompanyParameters::Current().ResetAll();
    }
    void TearDown() override {
        opening_.reset();
        company_.reset();
        common_.reset();
        CompanyParameters::Current().ResetAll();
        CompanyParameters::Current().Publish();
        PrintState() = PrintContext();
        ApplicationState::Current().Reset();
    }
    SignIn::Result Confirm(const std::string& company, const std::string& user, const std::string& password) {
        opening_.reset();  // its rights record lives on the previous connection
        company_ = std::make_unique<QVDbase>(&environment_);
        opening_ = std::make_unique<CompanyOpening>(CompanyParameterLoader::Outside{});
        SignIn signIn(*common_);
        SignIn::Result result = signIn.Confirm(company, user, password, *company_, *opening_);
        messages_ = signIn.Messages();
        title_ = signIn.Title();
        return result;
    }
    double Count(const std::string& sql) { return Query::QueryNumber(common_.get(), sql); }

    QVDbEnvironment environment_;
    std::unique_ptr<QVDbase> common_;
    std::unique_ptr<QVDbase> company_;
    std::unique_ptr<CompanyOpening> opening_;
    std::vector<unsigned short> messages_;
    std::string title_;
};

TEST(SignInTitle, TakesTheCompanyCodeAndTheHandOverSuffix) {
    EXPECT_EQ(SignIn::TitleWithCode("telvo [ACME] [U1      ]", "00001", "R"), "telvo [00001 ACME] [U1      ] R");
    EXPECT_EQ(SignIn::TitleWithCode("telvo", "00001", "R"), "telvo");
}

TEST_F(SignInTest, TheAdministratorOpensTheDemoCompany) {
    ApplicationState::Current().ApplicationOptions().SetFlag(15005, true);
    ASSERT_EQ(Confirm("00001", "ADMIN", Password), SignIn::Result::SignedIn);
    EXPECT_TRUE(messages_.empty());
    EXPECT_EQ(title_, "telvo [00001 DITTA DIMOSTRATIVA] [ADMIN   ] ");
    const ApplicationState& state = ApplicationState::Current();
    EXPECT_EQ(state.CompanyCode(), "00001");
    EXPECT_EQ(state.UserCode(), "ADMIN   ");
    EXPECT_EQ(state.CompanyConnection(), company_.get());
    EXPECT_TRUE(CompanyParameters::Current().CompanyOpen);
    EXPECT_TRUE(state.HasRight(563));
    ASSERT_EQ(opening_->Years().size(), 1u);
    EXPECT_EQ(opening_->Years()[0].title, "2026");
    EXPECT_EQ(Count("SELECT COUNT(*) FROM LOGACCUT WHERE ESITO='OK' AND TIPOLOG='LI' AND AMMINIS_SN='S'"), 1);
}

TEST_F(SignInTest, AFailedSignInOpensNothing) {
    struct Case {
        const char* name;
        const char* company;
        const char* user;
        const char* password;
        bool logging;
        SignIn::Result result;
        std::vector<unsigned short> messages;
        int errorRows;
    };
    Query::QueryText(common_.get(), "INSERT INTO UTENTI (CODICE, STATO) VALUES ('OFF', 'N')");
    const Case cases[] = {
        {"wrong password, logged", "00001", "ADMIN", "wrong", true, SignIn::Result::WrongPassword, {1138}, 1},
        {"wrong password, not logged", "00001", "ADMIN", "wrong", false, SignIn::Result::WrongPassword, {1138}, 0},
        {"password of another case", "00001", "ADMIN", "qz7!kpwx", false, SignIn::Result::WrongPassword, {1138}, 0},
        {"unknown user", "00001", "NESSUNO", Password, true, SignIn::Result::UserNotFound, {}, 0},
        {"disabled user", "00001", "OFF", "", true, SignIn::Result::UserDisabled, {1137}, 0},
        {"unknown company", "00009", "ADMIN", Password, true, SignIn::Result::CompanyNotFound, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Query::QueryText(common_.get(), "DELETE FROM LOGACCUT");
        ApplicationState::Current().ApplicationOptions().SetFlag(15005, c.logging);
        EXPECT_EQ(Confirm(c.company, c.user, c.password), c.result);
        EXPECT_EQ(messages_, c.messages);
        EXPECT_FALSE(CompanyParameters::Current().CompanyOpen);
        EXPECT_FALSE(company_->IsConnected());
        EXPECT_EQ(Count("SELECT COUNT(*) FROM LOGACCUT WHERE ESITO='ER'"), c.errorRows);
        EXPECT_EQ(Count("SELECT COUNT(*) FROM LOGACCUT WHERE ESITO='OK'"), 0);
    }
}

TEST_F(SignInTest, APasswordExpiresTheDayAfterItsMonthsRunOut) {
    Query::QueryText(common_.get(), "UPDATE UTENTI SET NUMMESI=3, ULT_AGG='20240115' WHERE CODICE='ADMIN'");
    ApplicationState::Current().SetToday("20240415");
    EXPECT_EQ(Confirm("00001", "ADMIN", Password), SignIn::Result::SignedIn);
    ApplicationState::Current().SetToday("20240416");
    EXPECT_EQ(Confirm("00001", "ADMIN", Password), SignIn::Result::PasswordExpired);
    EXPECT_EQ(messages_, (std::vector<unsigned short>{1150}));
}

TEST_F(SignInTest, AMissingCompanyDatabaseIsSaidAndNotMade) {
    fs::remove(Folder().File(DemoSetup::CompanyFile));
    EXPECT_EQ(Confirm("00001", "ADMIN", Password), SignIn::Result::NoConnection);
    EXPECT_EQ(messages_, (std::vector<unsigned short>{128, 129}));
    EXPECT_FALSE(fs::exists(Folder().File(DemoSetup::CompanyFile)));
    EXPECT_FALSE(CompanyParameters::Current().CompanyOpen);
    EXPECT_TRUE(ApplicationState::Current().CompanyCode().empty());
}

TEST_F(SignInTest, WithoutSignInTheProgramsUserOpensTheCompany) {
    ApplicationState::Current().ApplicationOptions().SetFlag(15001, false);
    ASSERT_EQ(Confirm("00001", "", ""), SignIn::Result::SignedIn);
    EXPECT_EQ(ApplicationState::Current().UserCode(), "KORMA   ");
    EXPECT_EQ(title_, "telvo [00001 DITTA DIMOSTRATIVA] ");
}

TEST_F(SignInTest, WithASingleDatabaseTheCommonConnectionMovesToTheCompany) {
    ApplicationState& state = ApplicationState::Current();
    state.ApplicationOptions().SetFlag(SignIn::SingleDatabaseOption, true);
    ASSERT_EQ(Confirm("00001", "ADMIN", Password), SignIn::Result::SignedIn);
    EXPECT_FALSE(company_->IsConnected());
    EXPECT_EQ(state.CompanyConnection(), common_.get());
    EXPECT_TRUE(CompanyParameters::Current().CompanyOpen);
    // The company's own tables are now read on the common connection.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ESC"), 1);
    EXPECT_NE(state.Link().commonConnect.find(DemoSetup::CompanyFile), std::string::npos);
}

TEST_F(SignInTest, WithASingleDatabaseAnUnreachableCompanyLeavesTheCommonDatabaseConnected) {
    ApplicationState::Current().ApplicationOptions().SetFlag(SignIn::SingleDatabaseOption, true);
    fs::remove(Folder().File(DemoSetup::CompanyFile));
    EXPECT_EQ(Confirm("00001", "ADMIN", Password), SignIn::Result::NoConnection);
    EXPECT_EQ(messages_, (std::vector<unsigned short>{128, 129}));
    ASSERT_TRUE(common_->IsConnected());
    EXPECT_EQ(Count("SELECT COUNT(*) FROM UTENTI WHERE CODICE='ADMIN'"), 1);
    EXPECT_FALSE(fs::exists(Folder().File(DemoSetup::CompanyFile)));
}

}  // namespace
