#pragma once
#include "framework/QVWindow.h"

#include <array>
#include <memory>
#include <string>

class QVButton;
class QVCheckBox;
class QVNumberField;
class QVObjUTENTI;
class QVTextField;

// The users and passwords window. Without a user code it maintains every user of the installation
// (created, changed, deleted, with the cloud account of page "Mobile"); it opens so only for a
// signed-in administrator. With a code it loads that user and lets him change his own password,
// knowing the current one. The password rules and the history of the last five passwords apply
// when the application's secure-password switch is on.
class QVWUsers : public QVWindow {
public:
    static constexpr int CodeId = 1;
    static constexpr int MonthsId = 10;
    static constexpr int CloudIdId = 15;
    static constexpr int CloudNewId = 16;
    static constexpr int CloudConfirmId = 17;
    static constexpr int CloudCurrentId = 18;
    static constexpr int CurrentPasswordId = 20;
    static constexpr int NewPasswordId = 30;
    static constexpr int ConfirmId = 40;
    static constexpr int NullPasswordId = 50;
    static constexpr int SaveHookCode = 495;
    static constexpr int AfterSaveHookCode = 99;

    // The window for the user code (blank: maintenance); signedInAgain when the sign-in sent an
    // expired password here. Null, with the refusal shown, when a blank code is asked by anyone but
    // a signed-in administrator.
    static QVWUsers* Open(const std::string& userCode, bool signedInAgain);
    // Whether the signed-in user is an administrator of the installation.
    static bool SignedInAdministrator();

    ~QVWUsers() override;

    void DoCommand(int id, long argument) override;
    void ResetForm() override;
    // The secure-password rules for a new password, with the box of the broken rule.
    bool ValidatePassword(const std::string& text);

    bool MaintenanceMode() const { return maintenance_; }
    bool UserLoaded() const { return loaded_; }
    QVTextField* CodeField() const { return code_; }
    QVTextField* DescriptionField() const { return description_; }
    QVTextField* CurrentPasswordField() const { return current_; }
    QVTextField* NewPasswordField() const { return newPassword_; }
    QVTextField* ConfirmField() const { return confirm_; }
    QVNumberField* MonthsField() const { return months_; }
    QVCheckBox* AdministratorBox() const { return administrator_; }
    QVCheckBox* NullPasswordBox() const { return nullPassword_; }
    QVCheckBox* ActiveBox() const { return active_; }
    QVTextField* CloudIdField() const { return cloudId_; }
    QVTextField* CloudCurrentField() const { return cloudCurrent_; }
    QVTextField* CloudNewField() const { return cloudNew_; }
    QVTextField* CloudConfirmField() const { return cloudConfirm_; }
    QVButton* SaveButton() const { return save_; }
    QVButton* DeleteButton() const { return delete_; }
    // How many times a user was read from the database by the code field.
    int LoadCount() const { return loadCount_; }

private:
    QVWUsers(const std::string& userCode, bool signedInAgain);
    void Build();
    void BuildMobilePage();
    void CodeLeft();
    void LoadUser(const std::string& code);
    void ForgetLoadedUser();
    void MonthsLeft();
    void CloudConfirmLeft();
    void CurrentPasswordLeft();
    void NewPasswordLeft();
    void ConfirmLeft();
    void NullPasswordChanged();
    void Finish();
    void NewUser();
    void DeleteUser();
    void Save();
    bool ChoosePassword(bool& changed);
    bool PasswordHistoryAccepts();
    void FillRecord();
    bool OfferedCopyAccepted();
    bool WriteUser();
    void SaidSaved(bool passwordChanged);
    void Refuse(CView* field, const char* line1, const char* line2 = nullptr, const char* line3 = nullptr);
    bool SecurePasswords() const;

    std::unique_ptr<QVObjUTENTI> users_;
    std::string titleText_;
    std::string givenCode_;
    bool signedInAgain_;
    bool maintenance_;
    bool loaded_ = false;
    std::string lastCode_;
    std::array<std::string, 5> history_;
    std::string cloudPassword_;
    int loadCount_ = 0;

    QVTextField* code_ = nullptr;
    QVTextField* description_ = nullptr;
    QVTextField* current_ = nullptr;
    QVTextField* newPassword_ = nullptr;
    QVTextField* confirm_ = nullptr;
    QVNumberField* months_ = nullptr;
    QVCheckBox* administrator_ = nullptr;
    QVCheckBox* nullPassword_ = nullptr;
    QVCheckBox* active_ = nullptr;
    QVTextField* cloudId_ = nullptr;
    QVTextField* cloudCurrent_ = nullptr;
    QVTextField* cloudNew_ = nullptr;
    QVTextField* cloudConfirm_ = nullptr;
    QVButton* save_ = nullptr;
    QVButton* new_ = nullptr;
    QVButton* delete_ = nullptr;
    QVButton* searchPlus_ = nullptr;
    QVButton* search_ = nullptr;
    QVButton* fine_ = nullptr;
};
