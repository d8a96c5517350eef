// The users and passwords window on both databases: the maintenance by an administrator (new users,
// the password rules and history, the months), the own-password change that closes the window, and
// the refusal of the maintenance to anyone else.
#include "admin-apps/QVWUsers.h"

#include "admin/QVObjUTENTI.h"
#include "admin/TextFunctions.h"
#include "appstate/ApplicationState.h"
#include "framework/FormFixture.h"
#include "framework/QVButton.h"
#include "framework/QVButtonCancella.h"
#include "framework/QVButtonNo.h"
#include "framework/QVButtonSalva.h"
#include "framework/QVButtonSi.h"
#include "framework/QVCheckBox.h"
#include "framework/QVNumberField.h"
#include "framework/QVTextField.h"
#include "kit/CApplication.h"
#include "kit/Key.h"
#include "kit/ModalScript.h"
#include "kit/TestInput.h"
#include "support/DbTest.h"
#include "support/PluginStandIn.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr const char* Today = "20261218";

bool RefuseEverySave(void*, int code) { return code != QVWUsers::SaveHookCode; }

class UsersWindowTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        if (HasFatalFailure()) return;
        FormTest::StartWindowTest();
        QVObjUTENTI users(Db());
        ASSERT_TRUE(users.CreateTable(0));
        ApplicationState& state = ApplicationState::Current();
        state.Reset();
        state.SetCommonConnection(Db());
        state.SetCompanyConnection(Db());
        state.SetToday(Today);
        AddUser("ADMIN", "Amministratore", "Adm1n@xy", true);
        state.SetUserCode("ADMIN   ");
    }
    void TearDown() override {
        FormTest::EndWindowTest();
        ApplicationState::Current().Reset();
        QVObjUTENTI::SetUpperCaseConversion(false);
        DbTest::TearDown();
    }
    void AddUser(const char* code, const char* name, const char* password, bool administrator = false) {
        QVObjUTENTI user(Db());
        std::snprintf(user.CODICE, sizeof user.CODICE, "%s", code);
        std::snprintf(user.DESCRIZION, sizeof user.DESCRIZION, "%s", name);
        std::snprintf(user.password, sizeof user.password, "%s", password);
        std::snprintf(user.AMMINIS_SN, sizeof user.AMMINIS_SN, "%s", administrator ? "S" : "N");
        std::snprintf(user.ULT_AGG, sizeof user.ULT_AGG, "%s", "20260101");
        user.EncodePassword();
        user.AddToHistory();
        ASSERT_TRUE(user.Append(false));
    }
    static void Secure(bool on) { ApplicationState::Current().ApplicationOptions().SetFlag(15005, on); }
    // The user's row as stored, read afresh.
    std::unique_ptr<QVObjUTENTI> Stored(const char* code) {
        auto user = std::make_unique<QVObjUTENTI>(Db());
        if (!user->FindByCode(code)) return nullptr;
        return user;
    }
    static void Leave(QVWUsers& window, QVTextField* field, const std::string& text) {
        field->SetText(text);
        window.DoCommand(field->GetId(), 0);
    }
    static void TypePasswords(QVWUsers& window, const std::string& password) {
        Leave(window, window.NewPasswordField(), password);
        Leave(window, window.ConfirmField(), password);
    }
    // Types into the field and leaves it with Tab, as the user does.
    static void Enter(QVWUsers& window, QVTextField* field, const std::string& text) {
        window.SetFocusedView(nullptr);
        window.SetFocusedView(field);
        TestInput::Type(window, text);
        TestInput::PressKey(window, Key::Tab);
        CApplication::ProcessEvents();
    }
    static bool Open(const QVWindow* window) {
        for (QVWindow* open : OpenWindowList) {
            if (open == nullptr) return false;
            if (open == window) return true;
        }
        return false;
    }
    static bool LastBoxShows(const std::string& text) {
        return !ModalScript::Shown().empty() && ModalScript::Shown().back().Shows(text);
    }
};

TEST_P(UsersWindowTest, ANewPasswordIsCheckedAgainstTheRules) {
    Secure(true);
    struct Case {
        const char* candidate;
        bool accepted;
        const char* shown;  // a line of the box, none when accepted
    };
    const Case cases[] = {
        {"Ab1@", false, "8 caratteri"},
        {"Ab1@cdef", false, "uguale al codice utente"},
        {"abcdefgh", false, "carattere maiuscolo, minuscolo, numerico"},
        {"Abcdefg1", false, "@.!;*:-_$()"},
        {"Xy2!abcd", true, nullptr},
    };
    QVWUsers* window = QVWUsers::Open("", false);
    ASSERT_NE(window, nullptr);
    // A code kept from elsewhere that would itself pass the rules.
    Leave(*window, window->CodeField(), "Ab1@cdef");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.candidate);
        const size_t boxes = ModalScript::Shown().size();
        Leave(*window, window->NewPasswordField(), c.candidate);
        EXPECT_EQ(TrimmedRight(window->NewPasswordField()->GetText()), c.accepted ? c.candidate : "");
        if (c.accepted) {
            EXPECT_EQ(ModalScript::Shown().size(), boxes);
        } else {
            ASSERT_EQ(ModalScript::Shown().size(), boxes + 1);
            EXPECT_TRUE(LastBoxShows(c.shown));
            EXPECT_EQ(window->GetCurrentField(), window->NewPasswordField());
        }
    }
}

TEST_P(UsersWindowTest, ANewUserIsStoredWithItsFirstPasswordInTheHistory) {
    QVWUsers* window = QVWUsers::Open("", false);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->MaintenanceMode());
    Leave(*window, window->CodeField(), "BIANCHI");
    EXPECT_FALSE(window->UserLoaded());
    Leave(*window, window->DescriptionField(), "Anna Bianchi");
    TypePasswords(*window, "Segreto1");
    window->DoCommand(QVButtonSalva::Command, 0);
    EXPECT_TRUE(LastBoxShows("Password inserita con successo!"));
    auto stored = Stored("BIANCHI");
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(TrimmedRight(stored->DESCRIZION), "Anna Bianchi");
    EXPECT_EQ(std::string(stored->KMXPWD1), stored->KMXPWD);
    EXPECT_TRUE(std::string(stored->KMXPWD2).empty());
    EXPECT_STREQ(stored->DTCREAZ, Today);
    EXPECT_STREQ(stored->STATO, "S");
    EXPECT_STREQ(stored->AMMINIS_SN, "N");
    EXPECT_EQ(stored->NUMMESI, 0);  // no months without the secure-password switch
    EXPECT_TRUE(stored->VerifyPassword("Segreto1"));
    EXPECT_TRUE(window->CodeField()->GetText().find_first_not_of(' ') == std::string::npos);
}

TEST_P(UsersWindowTest, TheCloudAccountIsKeptWithItsPasswordReadBack) {
    QVWUsers* window = QVWUsers::Open("", false);
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->GetTabCount(), 2);
    EXPECT_EQ(window->GetTabCaption(1), "Mobile");
    Leave(*window, window->CodeField(), "VERDI");
    TypePasswords(*window, "Segreto1");
    Leave(*window, window->CloudIdField(), "verdi@example.com");
    // A cloud account without any password is refused.
    window->DoCommand(QVButtonSalva::Command, 0);
    EXPECT_TRUE(LastBoxShows("mobile, non pu\xF9 essere nulla!"));
    EXPECT_EQ(Stored("VERDI"), nullptr);
    // A confirmation that differs empties both.
    Leave(*window, window->CloudNewField(), "nuvola42");
    Leave(*window, window->CloudConfirmField(), "nuvola43");
    EXPECT_TRUE(LastBoxShows("Le password inserite sono diverse!"));
    EXPECT_EQ(TrimmedRight(window->CloudNewField()->GetText()), "");
    Leave(*window, window->CloudNewField(), "nuvola42");
    Leave(*window, window->CloudConfirmField(), "nuvola42");
    window->DoCommand(QVButtonSalva::Command, 0);
    auto stored = Stored("VERDI");
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(TrimmedRight(stored->MOBUID), "verdi@example.com");
    EXPECT_STREQ(stored->MOBTYPE, "A");
    EXPECT_NE(std::string(stored->MOBPWD).find("nuvola42"), 0u) << "the cloud password is not kept in clear";
    // Loaded again, the window shows the cloud password read back.
    Leave(*window, window->CodeField(), "VERDI");
    EXPECT_EQ(TrimmedRight(window->CloudCurrentField()->GetText()), "nuvola42");
}

TEST_P(UsersWindowTest, ANewUserNeedsAPasswordOrTheEmptyOne) {
    QVWUsers* window = QVWUsers::Open("", false);
    ASSERT_NE(window, nullptr);
    Leave(*window, window->CodeField(), "VERDI");
    window->DoCommand(QVButtonSalva::Command, 0);
    EXPECT_TRUE(LastBoxShows("selezionare 'Password nulla'."));
    EXPECT_EQ(Stored("VERDI"), nullptr);
    window->NullPasswordBox()->SetValue(1);
    window->DoCommand(QVWUsers::NullPasswordId, 0);
    EXPECT_FALSE(window->NewPasswordField()->IsEnabled());
    window->DoCommand(QVButtonSalva::Command, 0);
    auto stored = Stored("VERDI");
    ASSERT_NE(stored, nullptr);
    EXPECT_TRUE(stored->VerifyPassword(""));
}

TEST_P(UsersWindowTest, WithSecurePasswordsAUserIsSavedOnlyWithANewPassword) {
    Secure(true);
    AddUser("ROSSI", "Mario Rossi", "Vecchi1!");
    const std::string before = Stored("ROSSI")->KMXPWD;
    QVWUsers* window = QVWUsers::Open("", false);
    ASSERT_NE(window, nullptr);
    Leave(*window, window->CodeField(), "ROSSI");
    ASSERT_TRUE(window->UserLoaded());
    Leave(*window, window->DescriptionField(), "Mario Rossi jr");
    window->MonthsField()->SetNumber(6);
    window->DoCommand(QVButtonSalva::Command, 0);
    EXPECT_TRUE(LastBoxShows("essere uguale alle ultime 5"));
    EXPECT_EQ(TrimmedRight(Stored("ROSSI")->DESCRIZION), "Mario Rossi");
    // An earlier password is refused the same way; a new one is taken and kept in the history.
    TypePasswords(*window, "Vecchi1!");
    window->DoCommand(QVButtonSalva::Command, 0);
    EXPECT_TRUE(LastBoxShows("essere uguale alle ultime 5"));
    EXPECT_EQ(Stored("ROSSI")->KMXPWD, before);
    TypePasswords(*window, "Nuova@22");
    window->DoCommand(QVButtonSalva::Command, 0);
    auto stored = Stored("ROSSI");
    EXPECT_EQ(TrimmedRight(stored->DESCRIZION), "Mario Rossi jr");
    EXPECT_EQ(std::string(stored->KMXPWD1), before);
    EXPECT_EQ(std::string(stored->KMXPWD2), stored->KMXPWD);
    EXPECT_EQ(stored->NUMMESI, 6);
    EXPECT_STREQ(stored->ULT_AGG, Today);
    EXPECT_TRUE(stored->VerifyPassword("Nuova@22"));
}

TEST_P(UsersWindowTest, TheMonthsMustNotBeNegative) {
    Secure(true);
    QVWUsers* window = QVWUsers::Open("", false);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->MonthsField()->IsEnabled());
    const std::pair<double, bool> cases[] = {{-1, false}, {0, true}, {12, true}};
    for (const auto& [months, accepted] : cases) {
        const size_t boxes = ModalScript::Shown().size();
        window->SetCurrentField(nullptr);
        window->MonthsField()->SetNumber(months);
        window->DoCommand(QVWUsers::MonthsId, 0);
        EXPECT_EQ(ModalScript::Shown().size(), accepted ? boxes : boxes + 1) << months;
        if (!accepted) EXPECT_TRUE(LastBoxShows("scadenza della password."));
    }
}

TEST_P(UsersWindowTest, TheSameCodeLeftTwiceIsReadOnce) {
    AddUser("ROSSI", "Mario Rossi", "Vecchi1!");
    QVWUsers* window = QVWUsers::Open("", false);
    ASSERT_NE(window, nullptr);
    Leave(*window, window->CodeField(), "ROSSI");
    Leave(*window, window->CodeField(), "ROSSI");
    EXPECT_EQ(window->LoadCount(), 1);
    EXPECT_EQ(window->DescriptionField()->GetText().substr(0, 11), "Mario Rossi");
    EXPECT_TRUE(window->DeleteButton()->IsEnabled());
}

TEST_P(UsersWindowTest, ANewUserTakesNothingOfTheUserShownBefore) {
    AddUser("ROSSI", "Mario Rossi", "Vecchi1!");
    QVWUsers* window = QVWUsers::Open("", false);
    ASSERT_NE(window, nullptr);
    // Saved first, then a new user; then loaded and left for a code that names nobody.
    Leave(*window, window->CodeField(), "ROSSI");
    TypePasswords(*window, "Nuova@22");
    window->DoCommand(QVButtonSalva::Command, 0);
    Leave(*window, window->CodeField(), "NERI");
    TypePasswords(*window, "Primo@11");
    window->DoCommand(QVButtonSalva::Command, 0);
    Leave(*window, window->CodeField(), "ROSSI");
    Leave(*window, window->CodeField(), "GIALLI");
    EXPECT_FALSE(window->UserLoaded());
    TypePasswords(*window, "Primo@11");
    window->DoCommand(QVButtonSalva::Command, 0);
    for (const char* code : {"NERI", "GIALLI"}) {
        auto stored = Stored(code);
        ASSERT_NE(stored, nullptr) << code;
        EXPECT_EQ(std::string(stored->KMXPWD1), stored->KMXPWD) << code;
        EXPECT_TRUE(std::string(stored->KMXPWD2).empty()) << code;
    }
    EXPECT_TRUE(Stored("ROSSI")->VerifyPassword("Nuova@22"));
}

TEST_P(UsersWindowTest, AUserIsDeletedAfterTheQuestion) {
    AddUser("ROSSI", "Mario Rossi", "Vecchi1!");
    QVWUsers* window = QVWUsers::Open("", false);
    ASSERT_NE(window, nullptr);
    Leave(*window, window->CodeField(), "ROSSI");
    ModalScript::Answer({ModalAction::Button(QVButtonNo::Command)});
    window->DoCommand(QVButtonCancella::Command, 0);
    EXPECT_NE(Stored("ROSSI"), nullptr);
    ModalScript::Answer({ModalAction::Button(QVButtonSi::Command)});
    window->DoCommand(QVButtonCancella::Command, 0);
    EXPECT_EQ(Stored("ROSSI"), nullptr);
    EXPECT_FALSE(window->UserLoaded());
}

TEST_P(UsersWindowTest, TheCustomisationMayRefuseTheSave) {
    ASSERT_TRUE(LoadPluginStandIn(&RefuseEverySave));
    QVWUsers* window = QVWUsers::Open("", false);
    ASSERT_NE(window, nullptr);
    Leave(*window, window->CodeField(), "VERDI");
    TypePasswords(*window, "Segreto1");
    window->DoCommand(QVButtonSalva::Command, 0);
    UnloadPluginStandIn();
    EXPECT_EQ(Stored("VERDI"), nullptr);
    EXPECT_EQ(window->GetCurrentField(), window->SaveButton());
}

TEST_P(UsersWindowTest, TheOwnPasswordIsChangedThroughTheKeyboardAndTheWindowCloses) {
    AddUser("ROSSI", "Mario Rossi", "Vecchi1!");
    ApplicationState::Current().SetUserCode("ROSSI   ");
    QVWUsers* window = QVWUsers::Open("ROSSI", true);
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->MaintenanceMode());
    EXPECT_TRUE(window->UserLoaded());
    EXPECT_FALSE(window->CodeField()->IsEnabled());
    EXPECT_FALSE(window->DeleteButton()->IsEnabled());
    EXPECT_EQ(window->GetCurrentField(), window->CurrentPasswordField());
    // A wrong current password is refused when the field is left.
    Enter(*window, window->CurrentPasswordField(), "Sbagliat");
    EXPECT_TRUE(LastBoxShows("Password errata!"));
    EXPECT_EQ(window->GetCurrentField(), window->CurrentPasswordField());
    Enter(*window, window->CurrentPasswordField(), "Vecchi1!");
    EXPECT_TRUE(window->NewPasswordField()->HasFocus());
    Enter(*window, window->NewPasswordField(), "Nuova@22");
    Enter(*window, window->ConfirmField(), "Nuova@22");
    ASSERT_EQ(TrimmedRight(window->NewPasswordField()->GetText()), "Nuova@22");
    window->DoCommand(QVButtonSalva::Command, 0);
    ASSERT_FALSE(ModalScript::Shown().empty());
    const ShownModal& box = ModalScript::Shown().back();
    EXPECT_TRUE(box.Shows("Password modificata con successo!"));
    EXPECT_TRUE(box.Shows("Eseguire nuovamente l`accesso"));
    EXPECT_TRUE(box.Shows("dal menu` File\\Apri Ditta."));
    CApplication::ProcessEvents();
    EXPECT_FALSE(Open(window));
    auto stored = Stored("ROSSI");
    EXPECT_TRUE(stored->VerifyPassword("Nuova@22"));
    EXPECT_EQ(TrimmedRight(stored->DESCRIZION), "Mario Rossi");
}

TEST_P(UsersWindowTest, OnlyAnAdministratorMaintainsTheUsers) {
    AddUser("ROSSI", "Mario Rossi", "Vecchi1!");
    ApplicationState& state = ApplicationState::Current();
    struct Case {
        const char* signedIn;
        const char* asked;
        bool opens;
    };
    const Case cases[] = {
        {"ROSSI   ", "", false},    {"ROSSI   ", "ROSSI", true}, {"KORMA   ", "", false},
        {"NESSUNO ", "", false},    {"ADMIN   ", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.signedIn) + "/" + c.asked);
        state.SetUserCode(c.signedIn);
        const size_t boxes = ModalScript::Shown().size();
        QVWUsers* window = QVWUsers::Open(c.asked, false);
        EXPECT_EQ(window != nullptr, c.opens);
        if (window) {
            window->Close();
        } else {
            ASSERT_EQ(ModalScript::Shown().size(), boxes + 1);
        }
        CApplication::ProcessEvents();
    }
}

TELVO_DB_TEST_SUITE(UsersWindowTest);

}  // namespace
