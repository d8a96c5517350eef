#include "QVWUsers.h"

#include "PasswordRuleMessage.h"
#include "admin/QVObjUTENTI.h"
#include "admin/TextFunctions.h"
#include "appstate/ApplicationState.h"
#include "db/MessageCatalogue.h"
#include "db/TextAndAmount.h"
#include "db/TransactionScope.h"
#include "framework/CustomisationHooks.h"
#include "framework/MessageFunctions.h"
#include "framework/QVButtonCancella.h"
#include "framework/QVButtonCerca.h"
#include "framework/QVButtonCercaPlus.h"
#include "framework/QVButtonFine.h"
#include "framework/QVButtonGuida.h"
#include "framework/QVButtonNuovo.h"
#include "framework/QVButtonSalva.h"
#include "framework/QVCharPoint.h"
#include "framework/QVCharRect.h"
#include "framework/QVCheckBox.h"
#include "framework/QVGroupFrame.h"
#include "framework/QVLabel.h"
#include "framework/QVLookupButton.h"
#include "framework/QVNumberField.h"
#include "framework/QVTextField.h"
#include "framework/QVWMessageLines.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr long WindowAttributes = 145;
constexpr int TitleMessage = 21850;
constexpr int MainPageMessage = 21851;
constexpr int CurrentPasswordMessage = 21852;
constexpr int NewUserMessage = 21853;
constexpr int BlankCodeMessage = 21854;
constexpr int NotAdministratorMessage = 64950;
constexpr int NotAdministratorHint = 64951;
constexpr int CloudPasswordWidth = 32;
constexpr int DefaultMonths = 3;

std::string Message(int number) {
    const char* text = GetMessageText(static_cast<unsigned short>(number));
    return text ? text : "";
}

std::string Padded(const std::string& text, size_t width) {
    std::string padded = text.substr(0, width);
    padded.resize(width, ' ');
    return padded;
}

void Copy(char* column, size_t size, const std::string& text) {
    const size_t length = std::min(text.size(), size - 1);
    std::memcpy(column, text.data(), length);
    column[length] = '\0';
}

void SetEnabled(CView* view, bool on) {
    if (on)
        view->Enable();
    else
        view->Disable();
}

}  // namespace

bool QVWUsers::SignedInAdministrator() {
    ApplicationState& state = ApplicationState::Current();
    QVDbase* common = state.CommonConnection();
    if (common == nullptr || IsBlank(state.UserCode().c_str())) return false;
    QVObjUTENTI user(common);
    return user.FindByCode(TrimmedRight(state.UserCode()).c_str()) && user.AMMINIS_SN[0] == 'S' &&
           user.STATO[0] != 'N';
}

QVWUsers* QVWUsers::Open(const std::string& userCode, bool signedInAgain) {
    if (IsBlank(userCode.c_str()) && !SignedInAdministrator()) {
        ShowMessage(nullptr, Message(NotAdministratorMessage).c_str(), Message(NotAdministratorHint).c_str());
        return nullptr;
    }
    return new QVWUsers(userCode, signedInAgain);
}

QVWUsers::QVWUsers(const std::string& userCode, bool signedInAgain)
    : QVWindow(QVCharRect(0, 2, 79, 21), "", WindowAttributes, ProgramWindowType, ProgramMenuBar),
      users_(std::make_unique<QVObjUTENTI>(ApplicationState::Current().CommonConnection())),
      givenCode_(TrimmedRight(userCode)), signedInAgain_(signedInAgain), maintenance_(givenCode_.empty()) {
    SetWindowCursor(this, 4);
    titleText_ = Message(TitleMessage).substr(0, 63);
    Build();
    ResetForm();
    AttachPagePanel(0, code_);
    if (maintenance_) AttachPagePanel(1, cloudId_);
    SetLayoutInProgress(false);
    if (maintenance_) {
        SetCurrentField(code_);
    } else {
        code_->SetText(givenCode_);
        DoCommand(CodeId, 0);
        current_->SetText("");
        for (QVButton* button : {delete_, new_, search_, searchPlus_}) button->Disable();
        SetCurrentField(current_);
    }
    Show();
    FocusCurrentField();
    SetWindowCursor(this, 0);
}

QVWUsers::~QVWUsers() = default;

bool QVWUsers::SecurePasswords() const { return ApplicationState::Current().ApplicationOptions().Flag(15005); }

void QVWUsers::Build() {
    AddTab(Message(MainPageMessage));
    AddToPage(0, new QVGroupFrame(this, QVCharRect(1.5f, 2, 74, 12.5f)));
    AddToPage(0, new QVLabel(this, QVCharPoint(3, 3), "Codice Utente"));
    code_ = new QVTextField(this, QVCharPoint(22, 3), 8, "AAAAAAAA");
    code_->SetId(CodeId);
    code_->SetSearchObject(users_.get());
    AddToPage(0, code_);
    AddToPage(0, new QVLookupButton(this, QVCharRect(31, 3, 32, 4), code_, code_, 1, 0));
    administrator_ = new QVCheckBox(this, QVCharRect(54, 3, 68, 4), "Amministratore", 0);
    AddToPage(0, administrator_);
    AddToPage(0, new QVLabel(this, QVCharPoint(3, 5), Message(2)));
    description_ = new QVTextField(this, QVCharPoint(22, 5), 40, std::string(40, 'X'));
    AddToPage(0, description_);
    AddToPage(0, new QVLabel(this, QVCharPoint(3, 7), Message(CurrentPasswordMessage)));
    const long text = QVTextField::DefaultAttributes;
    current_ = new QVTextField(this, QVCharPoint(22, 7), 8, "XXXXXXXX", text, 1000.0f, 1000, true);
    current_->SetId(CurrentPasswordId);
    if (!maintenance_) current_->SetHelpText("Inserire la password di accesso");
    AddToPage(0, current_);
    AddToPage(0, new QVLabel(this, QVCharPoint(3, 9), "Nuova Password"));
    newPassword_ = new QVTextField(this, QVCharPoint(22, 9), 8, "XXXXXXXX", text, 1000.0f, 1000, true);
    newPassword_->SetId(NewPasswordId);
    newPassword_->SetHelpText("Inserire la nuova password di accesso");
    AddToPage(0, newPassword_);
    AddToPage(0, new QVLabel(this, QVCharPoint(3, 11), "Conferma Password"));
    confirm_ = new QVTextField(this, QVCharPoint(22, 11), 8, "XXXXXXXX", text, 1000.0f, 1000, true);
    confirm_->SetId(ConfirmId);
    confirm_->SetHelpText("Inserire la nuova password di accesso per conferma");
    AddToPage(0, confirm_);
    AddToPage(0, new QVLabel(this, QVCharPoint(35, 8), "Richiedi cambio password ogni "));
    months_ = new QVNumberField(this, QVCharPoint(65, 8), 3, 3, 0);
    months_->SetId(MonthsId);
    months_->SetHelpText("Inserire il numero dei mesi (0 nessuna scadenza password)");
    AddToPage(0, months_);
    AddToPage(0, new QVLabel(this, QVCharPoint(69, 8), "mesi"));
    nullPassword_ = new QVCheckBox(this, QVCharRect(54, 10, 68, 11), "Password nulla", 0);
    nullPassword_->SetId(NullPasswordId);
    AddToPage(0, nullPassword_);
    active_ = new QVCheckBox(this, QVCharRect(54, 11, 68, 12), Message(5), 1);
    AddToPage(0, active_);
    if (maintenance_) BuildMobilePage();

    save_ = new QVButtonSalva(this, QVCharRect(1, 15, 11, 17));
    new_ = new QVButtonNuovo(this, QVCharRect(12, 15, 22, 17));
    delete_ = new QVButtonCancella(this, QVCharRect(23, 15, 33, 17));
    searchPlus_ = new QVButtonCercaPlus(this, QVCharRect(34, 15, 44, 17));
    search_ = new QVButtonCerca(this, QVCharRect(45, 15, 55, 17));
    new QVButtonGuida(this, QVCharRect(56, 15, 66, 17));
    fine_ = new QVButtonFine(this, QVCharRect(67, 15, 77, 17));
    save_->Disable();
    delete_->Disable();

    current_->Disable();  // typed only in own-password mode (enabled below)
    if (!maintenance_) {
        current_->Enable();
        for (CView* view : {static_cast<CView*>(code_), static_cast<CView*>(description_),
                            static_cast<CView*>(administrator_), static_cast<CView*>(active_),
                            static_cast<CView*>(months_)})
            view->Disable();
    }
    if (!SecurePasswords()) months_->Disable();
}

void QVWUsers::BuildMobilePage() {
    AddTab("Mobile");
    AddToPage(1, new QVLabel(this, QVCharPoint(2, 2), "Credenziali Account Google Drive"));
    AddToPage(1, new QVGroupFrame(this, QVCharRect(2, 3, 75, 12)));
    AddToPage(1, new QVLabel(this, QVCharPoint(3, 4), "Id Utente Cloud"));
    cloudId_ = new QVTextField(this, QVCharPoint(20, 4), 50, std::string(128, 'X'));
    cloudId_->SetId(CloudIdId);
    cloudId_->SetHelpText("Indirizzo e-mail per gestione invio stampe mobile (indirizzo completo, max 128 c.)");
    AddToPage(1, cloudId_);
    const long text = QVTextField::DefaultAttributes;
    const std::string mask(CloudPasswordWidth, 'X');
    AddToPage(1, new QVLabel(this, QVCharPoint(3, 6), "Pwd Utente"));
    cloudCurrent_ = new QVTextField(this, QVCharPoint(20, 6), 32, mask, text, 1000.0f, 1000, true);
    cloudCurrent_->SetId(CloudCurrentId);
    cloudCurrent_->Disable();
    AddToPage(1, cloudCurrent_);
    AddToPage(1, new QVLabel(this, QVCharPoint(3, 8), "Nuova Pwd"));
    cloudNew_ = new QVTextField(this, QVCharPoint(20, 8), 32, mask, text, 1000.0f, 1000, true);
    cloudNew_->SetId(CloudNewId);
    cloudNew_->SetHelpText("Inserire la nuova password di accesso");
    AddToPage(1, cloudNew_);
    AddToPage(1, new QVLabel(this, QVCharPoint(3, 10), "Conferma Nuova Pwd"));
    cloudConfirm_ = new QVTextField(this, QVCharPoint(20, 10), 32, mask, text, 1000.0f, 1000, true);
    cloudConfirm_->SetId(CloudConfirmId);
    cloudConfirm_->SetHelpText("Inserire la nuova password di accesso per conferma");
    AddToPage(1, cloudConfirm_);
}

void QVWUsers::ResetForm() {
    QVWindow::ResetForm();
    delete_->Disable();
    save_->Disable();
    loaded_ = false;
    SetModeText(Message(3));
    SetTitle(titleText_ + Message(NewUserMessage));
    users_->Unlock();
    users_->ClearRecord();
    code_->SetText("");
    description_->SetText("");
    current_->SetText("");
    active_->SetValue(users_->STATO[0] == 'S' ? 1 : 0);
    newPassword_->SetText("");
    confirm_->SetText("");
    newPassword_->Enable();
    confirm_->Enable();
    nullPassword_->SetValue(0);
    administrator_->SetValue(0);
    SetEnabled(nullPassword_, !SecurePasswords());
    months_->SetNumber(DefaultMonths);
    for (QVTextField* field : {cloudId_, cloudCurrent_, cloudNew_, cloudConfirm_})
        if (field) field->SetText("");
    history_ = {};
    cloudPassword_.clear();
    lastCode_.clear();
    SetModified(0);
}

void QVWUsers::DoCommand(int id, long argument) {
    switch (id) {
    case CodeId:
        if (argument != -1) CodeLeft();
        return;
    case MonthsId:
        MonthsLeft();
        return;
    case CloudIdId:
    case CloudNewId:
        return;
    case CloudConfirmId:
        CloudConfirmLeft();
        return;
    case CurrentPasswordId:
        CurrentPasswordLeft();
        return;
    case NewPasswordId:
        NewPasswordLeft();
        return;
    case ConfirmId:
        ConfirmLeft();
        return;
    case NullPasswordId:
        NullPasswordChanged();
        return;
    case QVButtonFine::Command:
        Finish();
        return;
    case QVButtonNuovo::Command:
        NewUser();
        return;
    case QVButtonCancella::Command:
        DeleteUser();
        return;
    case QVButtonSalva::Command:
        Save();
        return;
    case 20100:
        if (loaded_) users_->WriteRecord(reinterpret_cast<FILE*>(argument));
        return;
    case 20101:
        users_->ReadRecord(reinterpret_cast<FILE*>(argument));
        return;
    default:
        QVWindow::DoCommand(id, argument);
    }
}

void QVWUsers::CodeLeft() {
    const std::string code = TrimmedRight(code_->GetText());
    if (!code.empty() && code == lastCode_) return;
    SetWindowCursor(this, 4);
    LoadUser(code);
    SetEnabled(save_, !code.empty());
    SetWindowCursor(this, 0);
}

void QVWUsers::LoadUser(const std::string& code) {
    if (code.empty() || !users_->FindByCode(code.c_str())) {
        ForgetLoadedUser();
        SetModeText(Message(3));
        SetTitle(titleText_ + Message(NewUserMessage));
        delete_->Disable();
        return;
    }
    ++loadCount_;
    lastCode_ = code;
    users_->Lock();
    description_->SetText(TrimmedRight(users_->DESCRIZION));
    current_->SetText("");
    const char* kept[5] = {users_->KMXPWD1, users_->KMXPWD2, users_->KMXPWD3, users_->KMXPWD4, users_->KMXPWD5};
    for (size_t i = 0; i < history_.size(); ++i) history_[i] = kept[i];
    administrator_->SetValue(users_->AMMINIS_SN[0] == 'S' ? 1 : 0);
    active_->SetValue(users_->STATO[0] == 'S' ? 1 : 0);
    if (SecurePasswords()) months_->SetNumber(users_->NUMMESI);
    if (maintenance_) {
        cloudId_->SetText(TrimmedRight(users_->MOBUID));
        cloudPassword_ = IsBlank(users_->MOBUID) ? std::string() : TrimmedRight(users_->DecodeMobilePassword());
        cloudCurrent_->SetText(cloudPassword_);
    }
    SetModeText(Message(4));
    SetTitle(titleText_ + users_->CODICE);
    delete_->Enable();
    SetModified(0);
    loaded_ = true;
}

// A code that names no user starts a new one: nothing of the user loaded before (his lock, his row,
// his password history) carries over to it.
void QVWUsers::ForgetLoadedUser() {
    users_->Unlock();
    users_->ClearRecord();
    history_ = {};
    cloudPassword_.clear();
    lastCode_.clear();
    loaded_ = false;
}

void QVWUsers::Refuse(CView* field, const char* line1, const char* line2, const char* line3) {
    SetWindowCursor(this, 0);
    ShowMessage(this, line1, line2, line3);
    SetCurrentField(field);
    FocusCurrentField();
}

void QVWUsers::MonthsLeft() {
    if (SecurePasswords() && months_->GetNumber() < 0)
        Refuse(months_, "Inserire un valore positivo!", "Il valore zero indica nessuna", "scadenza della password.");
}

void QVWUsers::CloudConfirmLeft() {
    if (IsBlank(cloudId_->GetText().c_str()) || cloudConfirm_->GetText() == cloudNew_->GetText()) return;
    cloudNew_->SetText("");
    cloudConfirm_->SetText("");
    Refuse(cloudNew_, "Le password inserite sono diverse!");
}

void QVWUsers::CurrentPasswordLeft() {
    if (!current_->IsEnabled()) return;
    if (users_->VerifyPassword(Padded(current_->GetText(), QVObjUTENTI::PasswordLength).c_str())) return;
    Refuse(current_, "Password errata!");
}

bool QVWUsers::ValidatePassword(const std::string& text) {
    const int rule = users_->CheckPasswordRules(text.c_str());
    if (rule == QVObjUTENTI::Valid) return true;
    const bool capitals = ApplicationState::Current().ApplicationOptions().Flag(15004);
    const std::vector<std::string> lines = PasswordRuleMessage(rule, capitals);
    if (lines.size() > 2) {
        const char* shown[10] = {};
        for (size_t i = 0; i < lines.size() && i < 10; ++i) shown[i] = lines[i].c_str();
        ShowMessageLines(this, nullptr, shown);
    } else if (lines.size() == 2) {
        ShowMessage(this, lines[0].c_str(), lines[1].c_str());
    }
    return false;
}

void QVWUsers::NewPasswordLeft() {
    // A blank field keeps the stored password: nothing to check.
    if (!SecurePasswords() || !newPassword_->IsEnabled() || IsBlank(newPassword_->GetText().c_str())) return;
    // The rules compare the password with the user's code: the code as it stands in the form.
    Copy(users_->CODICE, sizeof users_->CODICE, code_->GetText());
    if (ValidatePassword(newPassword_->GetText())) return;
    newPassword_->SetText("");
    SetCurrentField(newPassword_);
    FocusCurrentField();
}

void QVWUsers::ConfirmLeft() {
    if (!confirm_->IsEnabled() || confirm_->GetText() == newPassword_->GetText()) return;
    newPassword_->SetText("");
    confirm_->SetText("");
    Refuse(newPassword_, "Le password inserite sono diverse!");
}

void QVWUsers::NullPasswordChanged() {
    if (nullPassword_->GetValue()) {
        newPassword_->SetText("");
        confirm_->SetText("");
        newPassword_->Disable();
        confirm_->Disable();
    } else {
        newPassword_->Enable();
        confirm_->Enable();
    }
}

void QVWUsers::Finish() {
    if (IsModified() && !AskConfirmation(this, Message(6).c_str())) {
        SetCurrentField(fine_);
        return;
    }
    Close();
}

void QVWUsers::NewUser() {
    if (IsModified() && !AskConfirmation(this, Message(6).c_str())) {
        SetCurrentField(new_);
        return;
    }
    ResetForm();
    SetCurrentField(code_);
    FocusCurrentField();
}

void QVWUsers::DeleteUser() {
    if (!loaded_) return;
    SetWindowCursor(this, 4);
    if (!AskConfirmation(this, Message(7).c_str())) {
        SetCurrentField(delete_);
        SetWindowCursor(this, 0);
        return;
    }
    if (!HookDeleteObject(users_.get(), AfterSaveHookCode)) {
        SetCurrentField(delete_);
        SetWindowCursor(this, 0);
        return;
    }
    TransactionScope scope(users_->GetConnection());
    if (!users_->Delete(false) || !scope.Commit()) {
        scope.Rollback();
        SetCurrentField(delete_);
        SetWindowCursor(this, 0);
        return;
    }
    ResetForm();
    SetCurrentField(code_);
    FocusCurrentField();
    SetWindowCursor(this, 0);
}

// The password being saved: "Password nulla" gives the empty one, a typed one replaces the stored
// one, else the stored one stays (a new user of the maintenance must have one).
bool QVWUsers::ChoosePassword(bool& changed) {
    changed = false;
    std::string chosen;
    if (nullPassword_->GetValue()) {
        changed = true;
    } else if (!IsBlank(newPassword_->GetText().c_str())) {
        chosen = TrimmedRight(newPassword_->GetText());
        changed = true;
    } else if (maintenance_ && !loaded_) {
        Refuse(newPassword_, "Inserire una password o", "selezionare 'Password nulla'.");
        return false;
    }
    if (changed) {
        Copy(users_->password, sizeof users_->password, chosen);
        users_->EncodePassword();
    }
    return true;
}

// The password goes into the history read with the user; with the secure-password switch on, one
// of the last five is refused.
bool QVWUsers::PasswordHistoryAccepts() {
    char* columns[5] = {users_->KMXPWD1, users_->KMXPWD2, users_->KMXPWD3, users_->KMXPWD4, users_->KMXPWD5};
    for (size_t i = 0; i < history_.size(); ++i) Copy(columns[i], sizeof users_->KMXPWD1, history_[i]);
    const bool used = users_->IsInHistory();
    users_->AddToHistory();
    if (used && SecurePasswords()) {
        Refuse(newPassword_, "La nuova password non puo'", "essere uguale alle ultime 5", "utilizzate");
        return false;
    }
    return true;
}

void QVWUsers::FillRecord() {
    const std::string& today = ApplicationState::Current().Today();
    Copy(users_->STATO, sizeof users_->STATO, active_->GetValue() ? "S" : "N");
    Copy(users_->ULT_AGG, sizeof users_->ULT_AGG, today);
    if (!loaded_) Copy(users_->DTCREAZ, sizeof users_->DTCREAZ, today);
    users_->NUMMESI = SecurePasswords() ? months_->GetNumber() : 0;
    if (!maintenance_) return;
    const std::string cloudId = TrimmedRight(cloudId_->GetText());
    Copy(users_->MOBUID, sizeof users_->MOBUID, cloudId);
    if (cloudId.empty()) {
        users_->MOBPWD[0] = '\0';
        users_->MOBTYPE[0] = '\0';
        return;
    }
    const std::string typed = TrimmedRight(cloudNew_->GetText());
    users_->EncodeMobilePassword((typed.empty() ? cloudPassword_ : typed).c_str());
    Copy(users_->MOBTYPE, sizeof users_->MOBTYPE, "A");
}

// The customisation sees a copy of the row about to be written, and may refuse it.
bool QVWUsers::OfferedCopyAccepted() {
    QVObjUTENTI copy(users_->GetConnection());
    for (int i = 0; i < users_->GetColumnCount(); ++i) {
        QVObject::ColumnView from{};
        QVObject::ColumnView to{};
        if (users_->GetColumn(i, from) && copy.GetColumn(i, to) && from.bufferLength == to.bufferLength)
            std::memcpy(to.buffer, from.buffer, static_cast<size_t>(from.bufferLength));
    }
    return HookSaveObject(&copy, SaveHookCode);
}

bool QVWUsers::WriteUser() {
    TransactionScope scope(users_->GetConnection());
    bool written = loaded_ ? users_->Update(false) : users_->Append(false);
    if (written) written = scope.Commit();
    if (!written) {
        scope.Rollback();
        return false;
    }
    if (loaded_) users_->Unlock();
    return true;
}

void QVWUsers::Save() {
    if (IsBlank(code_->GetText().c_str())) {
        save_->Disable();
        delete_->Disable();
        Refuse(code_, Message(BlankCodeMessage).c_str());
        return;
    }
    if (maintenance_ && !IsBlank(cloudId_->GetText().c_str()) && cloudPassword_.empty() &&
        IsBlank(cloudNew_->GetText().c_str())) {
        Refuse(cloudNew_, "La password per la funzione", "mobile, non pu\xF9" " essere nulla!");
        return;
    }
    SetWindowCursor(this, 4);
    if (!CheckAllFields()) {
        SetWindowCursor(this, 0);
        return;
    }
    Copy(users_->CODICE, sizeof users_->CODICE, code_->GetText());
    Copy(users_->DESCRIZION, sizeof users_->DESCRIZION, description_->GetText());
    Copy(users_->AMMINIS_SN, sizeof users_->AMMINIS_SN, administrator_->GetValue() ? "S" : "N");
    bool changed = false;
    if (!ChoosePassword(changed) || !PasswordHistoryAccepts()) return;
    FillRecord();
    if (!OfferedCopyAccepted()) {
        SetCurrentField(save_);
        SetWindowCursor(this, 0);
        return;
    }
    if (!WriteUser()) {
        // The database layer has said why; the form stays as the user typed it.
        SetCurrentField(save_);
        SetWindowCursor(this, 0);
        return;
    }
    HookSaveObject(users_.get(), AfterSaveHookCode);
    ResetForm();
    SaidSaved(changed);
}

void QVWUsers::SaidSaved(bool passwordChanged) {
    SetWindowCursor(this, 0);
    if (!maintenance_) {
        if (!passwordChanged) return;
        if (signedInAgain_)
            ShowMessage(this, "Password modificata con successo!", "Eseguire nuovamente l`accesso",
                        "dal menu` File\\Apri Ditta.");
        else
            ShowMessage(this, "", "Password modificata con successo!", "");
        Close();
        return;
    }
    if (passwordChanged) ShowMessage(this, "Password inserita con successo!");
    SetCurrentField(code_);
    FocusCurrentField();
}
