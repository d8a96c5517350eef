#include "CodeTableWindow.h"

#include "RecordColumns.h"

#include "appstate/ApplicationState.h"
#include "db/MessageCatalogue.h"
#include "db/QVDbase.h"
#include "db/QVObject.h"
#include "db/SqlCondition.h"
#include "db/TextAndAmount.h"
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
#include "framework/QVDisplayApplication.h"
#include "framework/QVGroupFrame.h"
#include "framework/QVLabel.h"
#include "framework/QVListButton.h"
#include "framework/QVNumberField.h"
#include "framework/QVLookupButton.h"
#include "framework/QVTextField.h"
#include "warehouse/QVObjCount.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The shown row is no longer in the table when it is to be written or deleted.
constexpr unsigned short RowGoneMessage = 19990;
// The window attributes of every code-table window.
constexpr long CodeTableAttributes = 147;
// The standard texts of the cycle (catalogue messages 3 to 7), as loaded at start-up or else from
// the catalogue.
std::string StandardText(int number) {
    const std::string& loaded = StandardTexts[number - 3];
    return loaded.empty() ? GetMessageText(static_cast<unsigned short>(number)) : loaded;
}
std::string NewModeText() { return StandardText(3); }
std::string ModifyModeText() { return StandardText(4); }
std::string StatusCaption() { return StandardText(5); }
std::string DiscardQuestion() { return StandardText(6); }
std::string DeleteQuestion() { return StandardText(7); }

QVCharRect CharRect(const CellBox& box) { return QVCharRect(box.left, box.top, box.right, box.bottom); }

std::string Message(int number) { return number > 0 ? GetMessageText(static_cast<unsigned short>(number)) : ""; }

}  // namespace

CodeTableWindow::CodeTableWindow(const CodeTableDeclaration& declaration, QVObject* record)
    : QVWindow(CharRect(declaration.window), "", CodeTableAttributes, ProgramWindowType, ProgramMenuBar),
      declaration_(declaration), record_(record) {
    baseTitle_ = Message(declaration_.titleMessage).substr(0, 63);
}

CodeTableWindow::~CodeTableWindow() = default;

void CodeTableWindow::Construct() {
    SetWindowCursor(this, 4);
    AddTab(Message(declaration_.tabMessage));
    AddLeadingControls();
    BuildHead();
    AddOwnControls();
    statusBox_ = AddCheck(declaration_.statusBox, StatusCaption(), 1);
    if (HasUserFields()) {
        LoadUserFields(declaration_.userLayout);
        AddUserFieldColumns(record_.get(), declaration_.userFieldTable, 0);
    }
    BuildButtons();
    ResetForm();
    AttachPagePanel(0, codeField_);
    SetCurrentField(codeField_);
    SetLayoutInProgress(false);
    Show();
    SetWindowCursor(this, 0);
}

void CodeTableWindow::BuildHead() {
    const CodeTableDeclaration& d = declaration_;
    if (d.frame.right > 0) Place(new QVGroupFrame(this, CharRect(d.frame)));
    AddLabel(d.codeLabel, d.codeLabelMessage);
    if (d.numericCodeDigits > 0) {
        codeNumber_ = new QVNumberField(this, QVCharPoint(d.codeField.column, d.codeField.row), d.codeWidth,
                                        d.numericCodeDigits, 0);
        codeNumber_->SetId(d.codeFieldId);
        Place(codeNumber_);
        codeField_ = codeNumber_;
    } else {
        codeField_ = AddField(d.codeField, d.codeWidth, d.codeMask, d.codeFieldId);
    }
    codeField_->SetSearchObject(record_.get());
    if (d.codeHelpMessage) codeField_->SetHelpText(Message(d.codeHelpMessage));
    codeLookup_ = new QVLookupButton(this, CharRect(d.codeLookup), codeField_, codeField_, 1, 0);
    Place(codeLookup_);
    if (d.descriptionLabelMessage != 0) AddLabel(d.descriptionLabel, d.descriptionLabelMessage);
    std::string descriptionMask =
        d.descriptionMask ? d.descriptionMask : std::string(static_cast<size_t>(d.descriptionWidth), 'X');
    descriptionField_ = AddField(d.descriptionField, d.descriptionWidth, descriptionMask);
    if (d.descriptionHelpMessage) descriptionField_->SetHelpText(Message(d.descriptionHelpMessage));
    if (d.descriptionLookup.right > 0) {
        descriptionLookup_ = new QVLookupButton(this, CharRect(d.descriptionLookup), codeField_, descriptionField_, 0, 0);
        Place(descriptionLookup_);
    }
}

void CodeTableWindow::BuildButtons() {
    const CodeTableDeclaration& d = declaration_;
    float row = d.buttonRow;
    int slot = 0;
    auto next = [&]() {
        float left = d.buttonColumn + d.buttonStep * static_cast<float>(slot++);
        return QVCharRect(left, row, left + d.buttonWidth, row + 2);
    };
    save_ = new QVButtonSalva(this, next());
    save_->Disable();
    new_ = new QVButtonNuovo(this, next());
    delete_ = new QVButtonCancella(this, next());
    delete_->Disable();
    slot += AddOwnButtons(d.buttonColumn + d.buttonStep * static_cast<float>(slot), row);
    new QVButtonCercaPlus(this, next());
    new QVButtonCerca(this, next());
    new QVButtonGuida(this, next());
    fine_ = new QVButtonFine(this, next());
}

void CodeTableWindow::Place(CView* control, int page) { AddToPage(page, control); }

QVTextField* CodeTableWindow::AddField(CellPoint at, float width, const std::string& mask, int id, int page) {
    auto* field = new QVTextField(this, QVCharPoint(at.column, at.row), width, mask);
    if (id != 0) field->SetId(id);
    Place(field, page);
    return field;
}

void CodeTableWindow::AddLabel(CellPoint at, const std::string& text, int page) {
    Place(new QVLabel(this, QVCharPoint(at.column, at.row), text), page);
}

void CodeTableWindow::AddLabel(CellPoint at, int message, int page) { AddLabel(at, Message(message), page); }

QVListButton* CodeTableWindow::AddList(CellBox box, const std::vector<std::string>& items, int id, int page) {
    auto* list = new QVListButton(this, CharRect(box), items, 0);
    if (id != 0) list->SetId(id);
    Place(list, page);
    return list;
}

QVCheckBox* CodeTableWindow::AddCheck(CellBox box, const std::string& caption, short value, int id, int page) {
    auto* check = new QVCheckBox(this, CharRect(box), caption, value);
    if (id != 0) check->SetId(id);
    Place(check, page);
    return check;
}

FieldBinding* CodeTableWindow::FindBinding(const char* column) {
    for (FieldBinding& binding : bindings_) {
        if (std::strcmp(binding.Column(), column) == 0) return &binding;
    }
    return nullptr;
}

void CodeTableWindow::DoCommand(int id, long argument) {
    if (id == declaration_.codeFieldId) {
        CodeExit(argument);
        return;
    }
    switch (id) {
    case QVButtonFine::Command:
        Finish();
        return;
    case QVButtonNuovo::Command:
        NewRecord();
        return;
    case QVButtonCancella::Command:
        Delete();
        return;
    case QVButtonSalva::Command:
        Save();
        return;
    case RecordOut:
        if (modify_ && argument != 0) record_->WriteRecord(reinterpret_cast<FILE*>(argument));
        return;
    case RecordIn:
        if (argument != 0) record_->ReadRecord(reinterpret_cast<FILE*>(argument));
        return;
    default:
        QVWindow::DoCommand(id, argument);
    }
}

bool CodeTableWindow::IsBlankCode(const std::string& code) const {
    if (codeNumber_ != nullptr) return std::strtod(code.c_str(), nullptr) == 0;
    return IsBlank(code.c_str());
}

std::string CodeTableWindow::CodeText() const {
    if (codeNumber_ == nullptr) return codeField_->GetText();
    char code[64];
    std::snprintf(code, sizeof code, "%*.0f", declaration_.numericCodeDigits, codeNumber_->GetNumber());
    return code;
}

void CodeTableWindow::CodeExit(long argument) {
    if (argument == -1) return;
    std::string code = CodeText();
    bool blank = IsBlank(code.c_str());
    if (blank && declaration_.blankExit != CodeTableDeclaration::BlankExit::LookUp) {
        switch (declaration_.blankExit) {
        case CodeTableDeclaration::BlankExit::DisableSaveAndClear:
            descriptionField_->SetText("");
            [[fallthrough]];
        case CodeTableDeclaration::BlankExit::DisableSave:
            save_->Disable();
            break;
        case CodeTableDeclaration::BlankExit::Ignore:
            break;
        case CodeTableDeclaration::BlankExit::ClearDescription:
            descriptionField_->SetText("");
            break;
        default:
            save_->Enable();
            lastCode_ = code;
            break;
        }
        return;
    }
    if (declaration_.lastCodeStopsLookUp && code == lastCode_) return;
    lastCode_ = code;
    SetWindowCursor(this, 4);
    if (record_->FindByCode(RecordKey(code).c_str()))
        ShowFoundRow();
    else
        ShowNotFound();
    if (HasUserFields()) ShowUserFieldValues(code);
    if (blank) {
        save_->Disable();
    } else {
        save_->Enable();
        lastCode_ = code;
    }
    SetWindowCursor(this, 0);
}

void CodeTableWindow::ShowFoundRow() {
    shownImage_ = record_->ShownRowImage();
    record_->Lock();
    ShowRecordInForm();
    SetModeText(ModifyModeText());
    if (declaration_.titleShowsFoundCode) {
        std::string code = RecordColumns::Get(record_.get(), declaration_.codeColumn);
        SetTitleSuffix(code.erase(code.find_last_not_of(' ') + 1));
    }
    delete_->Enable();
    SetModified(0);
    modify_ = true;
}

void CodeTableWindow::AdoptFoundRow() {
    shownImage_ = record_->ShownRowImage();
    record_->Lock();
    delete_->Enable();
    modify_ = true;
}

void CodeTableWindow::ShowNotFound() {
    // The row shown before is not this row: what the form does not show starts from the cleared
    // record, while the fields keep what they show.
    record_->ClearRecord();
    SetModeText(NewModeText());
    SetTitleSuffix(Message(declaration_.newSuffixMessage));
    delete_->Disable();
    modify_ = false;
}

void CodeTableWindow::ShowRecordInForm() {
    descriptionField_->SetText(RecordColumns::Get(record_.get(), declaration_.descriptionColumn));
    for (FieldBinding& binding : bindings_) binding.Show(record_.get());
    ShowOwnFields();
    statusBox_->SetValue(RecordColumns::Get(record_.get(), declaration_.statusColumn).substr(0, 1) == "S" ? 1 : 0);
}

void CodeTableWindow::SetTitleSuffix(const std::string& suffix) { SetTitle(baseTitle_ + suffix); }

void CodeTableWindow::FocusCode() {
    SetCurrentField(codeField_);
    FocusCurrentField();
}

void CodeTableWindow::ShowBlankCodeMessage() {
    if (declaration_.blankCodeMessage == 0) return;
    std::string text = Message(declaration_.blankCodeMessage);
    if (declaration_.blankCodeLine == 0) {
        std::string second = Message(declaration_.blankCodeSecondMessage);
        ShowMessage(this, text.c_str(), second.empty() ? nullptr : second.c_str(), nullptr);
    } else {
        ShowMessage(this, "", text.c_str(), "");
    }
}

bool CodeTableWindow::BlankTest() {
    if (!IsBlankCode(CodeText())) return true;
    if (declaration_.blankDisablesButtons) {
        save_->Disable();
        delete_->Disable();
    }
    SetWindowCursor(this, 0);
    ShowBlankCodeMessage();
    FocusCode();
    return false;
}

void CodeTableWindow::LookUpChangedCode() {
    if (CodeText() != lastCode_) DoCommand(declaration_.codeFieldId, SaveLookUp);
}

bool CodeTableWindow::LookUpAndCheckFields() {
    SetWindowCursor(this, 4);
    LookUpChangedCode();
    return CheckFields();
}

bool CodeTableWindow::CheckFields() {
    if (CheckAllFields()) return true;
    SetWindowCursor(this, 0);
    return false;
}

void CodeTableWindow::Save() {
    using Order = CodeTableDeclaration::SaveOrder;
    switch (declaration_.saveOrder) {
    case Order::BlankLookUpChecks:
        if (!BlankTest()) return;
        SetWindowCursor(this, 4);
        LookUpChangedCode();
        if (!CheckFields()) return;
        break;
    case Order::ChecksLookUpBlank:
        SetWindowCursor(this, 4);
        if (!CheckFields()) return;
        LookUpChangedCode();
        if (!BlankTest()) return;
        break;
    case Order::ChecksBlankLookUp:
        SetWindowCursor(this, 4);
        if (!CheckFields()) return;
        if (!BlankTest()) return;
        LookUpChangedCode();
        break;
    case Order::BlankChecks:
        if (!BlankTest()) return;
        SetWindowCursor(this, 4);
        if (!CheckFields()) return;
        break;
    case Order::ChecksOnly:
        // No message is declared, but a row is never written under a blank code.
        if (IsBlankCode(CodeText())) {
            save_->Disable();
            FocusCode();
            return;
        }
        SetWindowCursor(this, 4);
        if (!CheckFields()) return;
        break;
    case Order::OwnChecks:
        SetWindowCursor(this, 4);
        break;
    }
    if (WriteRow()) {
        if (HasUserFields()) NotifyUserFieldsSaved();
        if (declaration_.hookCode != 0) HookSaveObject(record_.get(), declaration_.hookCode);
        ResetForm();
    }
    FocusCode();
    SetWindowCursor(this, 0);
}

// The shown row (the one the last look-up found) read again before it is written or deleted: a
// search on the window's record (the lookup buttons, Cerca+) moves its statement to other rows and
// leaves it without the row to update, and with their values in the columns the form does not show.
// The save is still compared with the row as it was shown, not as this second read finds it.
bool CodeTableWindow::RefindShownRow() {
    if (!record_->FindByCode(RecordKey(lastCode_).c_str())) {
        SetWindowCursor(this, 0);
        ShowMessage(this, "", GetMessageText(RowGoneMessage), "");
        return false;
    }
    record_->RestoreShownRowImage(shownImage_);
    record_->Lock();
    return true;
}

bool CodeTableWindow::WriteRow() {
    QVObject* record = record_.get();
    if (modify_) {
        if (!RefindShownRow()) return false;
    } else {
        record->ClearRecord();
    }
    RecordColumns::Put(record, declaration_.codeColumn, CodeText());
    RecordColumns::Put(record, declaration_.descriptionColumn, descriptionField_->GetText());
    for (const FieldBinding& binding : bindings_) binding.Store(record);
    if (!StoreOwnFields()) return false;
    RecordColumns::Put(record, declaration_.statusColumn, statusBox_->GetValue() ? "S" : "N");
    ApplicationState& state = ApplicationState::Current();
    RecordColumns::Put(record, "UTENTE", state.UserCode());
    RecordColumns::Put(record, "ULT_AGG", state.Today());
    StartTransaction();
    if (HasUserFields()) StoreUserFieldValues();
    if (declaration_.saveVetoCode != 0 && !HookSaveObject(record, declaration_.saveVetoCode)) {
        AbandonWrite();
        return false;
    }
    bool written = modify_ ? record->Update(false) : record->Append(false);
    if (written && modify_) record->Unlock();
    if (written) written = WriteOwnRows();
    if (written && ownsTransaction_) written = record->GetConnection()->CommitTransaction();
    if (!written) AbandonWrite();
    return written;
}

void CodeTableWindow::StartTransaction() { ownsTransaction_ = record_->GetConnection()->BeginTransaction(); }

void CodeTableWindow::AbandonWrite() {
    QVDbase* connection = record_->GetConnection();
    if (ownsTransaction_ && connection->InTransaction()) connection->RollbackTransaction();
    ownsTransaction_ = false;
    // The rollback ended the row's lock with the transaction: the row stays locked as it was.
    if (modify_) record_->Lock();
}

void CodeTableWindow::Delete() {
    if (!modify_) return;
    SetWindowCursor(this, 4);
    if (!AskConfirmation(this, DeleteQuestion().c_str())) {
        SetCurrentField(delete_);
        SetWindowCursor(this, 0);
        return;
    }
    QVObject* record = record_.get();
    if (declaration_.deleteVetoCode != 0 && !HookSaveObject(record, declaration_.deleteVetoCode)) {
        SetWindowCursor(this, 0);
        return;
    }
    if (!CanDelete(CodeText())) {
        FocusCode();
        SetWindowCursor(this, 0);
        return;
    }
    if (!RefindShownRow()) return;
    StartTransaction();
    bool deleted = record->Delete(false) && DeleteOwnRows();
    bool hooked = declaration_.hookCode != 0 && !declaration_.deleteOfferedBefore;
    if (deleted && hooked && declaration_.deleteHookFirst) HookDeleteObject(record, declaration_.hookCode);
    if (deleted && ownsTransaction_) deleted = record->GetConnection()->CommitTransaction();
    if (!deleted) {
        AbandonWrite();
        SetWindowCursor(this, 0);
        return;
    }
    if (HasUserFields()) NotifyUserFieldsDeleted();
    if (hooked && !declaration_.deleteHookFirst) HookDeleteObject(record, declaration_.hookCode);
    ResetForm();
    FocusCode();
    SetWindowCursor(this, 0);
}

QVDbase* CodeTableWindow::ReferenceConnection() const {
    ApplicationState& state = ApplicationState::Current();
    return declaration_.referenceOnCommon ? state.CommonConnection() : state.CompanyConnection();
}

bool CodeTableWindow::CanDelete(const std::string& code) {
    if (declaration_.referenceTable == nullptr) return true;
    QVDbase* connection = ReferenceConnection();
    if (connection == nullptr) return false;
    std::string value = code;
    if (declaration_.referenceCodeWidth > 0) {
        char aligned[64];
        std::snprintf(aligned, sizeof aligned, "%*s", declaration_.referenceCodeWidth, code.c_str());
        value = aligned;
    }
    SqlCondition condition;
    condition.Add(declaration_.referenceCondition, value.c_str());
    long count = -1;
    if (!condition.Overflowed()) {
        QVObjCount counter(connection, declaration_.referenceTable, "*", false);
        count = counter.GetCount(condition.Text());
    }
    if (count == 0) return true;
    SetWindowCursor(this, 0);
    std::string lines[3];
    for (int i = 0; i < 3; ++i) lines[i] = Message(declaration_.usedMessages[i]);
    ShowMessage(this, lines[0].c_str(), lines[1].c_str(), lines[2].c_str());
    return false;
}

void CodeTableWindow::Finish() {
    if (IsModified() && !AskConfirmation(this, DiscardQuestion().c_str())) {
        SetCurrentField(fine_);
        return;
    }
    Close();
}

void CodeTableWindow::NewRecord() {
    if (IsModified() && !AskConfirmation(this, DiscardQuestion().c_str())) {
        SetCurrentField(new_);
        return;
    }
    ResetForm();
    FocusCode();
}

void CodeTableWindow::ResetForm() {
    delete_->Disable();
    save_->Disable();
    modify_ = false;
    SetModeText(NewModeText());
    SetTitleSuffix(Message(declaration_.newSuffixMessage));
    record_->ClearRecord();
    if (codeNumber_ != nullptr)
        codeNumber_->SetNumber(0);
    else
        codeField_->SetText(RecordColumns::Get(record_.get(), declaration_.codeColumn));
    descriptionField_->SetText(RecordColumns::Get(record_.get(), declaration_.descriptionColumn));
    for (FieldBinding& binding : bindings_) binding.Reset(record_.get());
    if (!declaration_.resetKeepsStatus)
        statusBox_->SetValue(RecordColumns::Get(record_.get(), declaration_.statusColumn).substr(0, 1) == "S" ? 1 : 0);
    ResetOwnFields();
    lastCode_.clear();
    if (HasUserFields()) NotifyUserFieldsReset();
    // The base step comes last: on a window of several pages it gives the code field the focus,
    // which must find the field's new text (a field that has the focus keeps its caret after it).
    QVWindow::ResetForm();
}
