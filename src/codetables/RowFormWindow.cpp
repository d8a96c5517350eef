#include "RowFormWindow.h"

#include "db/MessageCatalogue.h"
#include "db/QVDbase.h"
#include "db/QVObject.h"
#include "framework/CustomisationHooks.h"
#include "framework/MessageFunctions.h"
#include "framework/QVButtonCancella.h"
#include "framework/QVButtonCerca.h"
#include "framework/QVButtonCercaPlus.h"
#include "framework/QVButtonEsegui.h"
#include "framework/QVButtonFine.h"
#include "framework/QVButtonGuida.h"
#include "framework/QVButtonNuovo.h"
#include "framework/QVButtonSalva.h"
#include "framework/QVCharRect.h"
#include "framework/QVDisplayApplication.h"

namespace {

constexpr long WindowAttributes = 147;
// The shown row is no longer in the table when it is to be written or deleted.
constexpr int RowGoneMessage = 19990;

}  // namespace

RowFormWindow::RowFormWindow(const CRect& rect)
    : QVWindow(rect, "", WindowAttributes, ProgramWindowType, ProgramMenuBar) {}

void RowFormWindow::BuildButtonRow(float top, CView* first, bool searches) {
    BuildButtons(top, first, searches, false);
}

void RowFormWindow::BuildRunButtonRow(float top, CView* first) { BuildButtons(top, first, true, true); }

void RowFormWindow::BuildButtons(float top, CView* first, bool searches, bool run) {
    int slot = 0;
    auto next = [&]() {
        const float left = 1 + 11 * static_cast<float>(slot++);
        return QVCharRect(left, top, left + 10, top + 2);
    };
    if (run) {
        run_ = new QVButtonEsegui(this, next());
    } else {
        save_ = new QVButtonSalva(this, next());
        save_->Disable();
    }
    new_ = new QVButtonNuovo(this, next());
    delete_ = new QVButtonCancella(this, next());
    delete_->Disable();
    auto* more = new QVButtonCercaPlus(this, next());
    auto* search = new QVButtonCerca(this, next());
    if (!searches) {
        more->Disable();
        search->Disable();
    }
    new QVButtonGuida(this, next());
    fine_ = new QVButtonFine(this, next());
    first_ = first;
}

void RowFormWindow::Conclude(bool done, QVObject* record, int hookCode, bool deletion) {
    if (done) {
        if (hookCode != 0) deletion ? HookDeleteObject(record, hookCode) : HookSaveObject(record, hookCode);
        ResetForm();
        FocusField(first_);
    }
    SetWindowCursor(this, 0);
}

bool RowFormWindow::SaveForm(QVObject* record, bool update, const std::function<void()>& store) {
    if (update) {
        if (!RefindShownRow(record)) return false;
    } else {
        record->ClearRecord();
    }
    store();
    return WriteInTransaction(record, update);
}

void RowFormWindow::DoCommand(int id, long argument) {
    QVObject* record = StreamRecord();
    switch (id) {
    case QVButtonFine::Command:
        CloseUnlessKept(fine_);
        return;
    case QVButtonNuovo::Command:
        ResetUnlessKept(new_, first_);
        return;
    case QVButtonSalva::Command:
        SaveRow();
        return;
    case QVButtonCancella::Command:
        DeleteRow();
        return;
    case RecordOut:
        if (record != nullptr) {
            if (HoldsShownRow() && argument != 0) record->WriteRecord(reinterpret_cast<FILE*>(argument));
            return;
        }
        break;
    case RecordIn:
        if (record != nullptr) {
            if (argument != 0) record->ReadRecord(reinterpret_cast<FILE*>(argument));
            return;
        }
        break;
    default:
        break;
    }
    QVWindow::DoCommand(id, argument);
}

std::string RowFormWindow::Text(int number) {
    return number > 0 ? GetMessageText(static_cast<unsigned short>(number)) : "";
}

std::string RowFormWindow::StandardText(int number) {
    const std::string& loaded = StandardTexts[number - 3];
    return loaded.empty() ? Text(number) : loaded;
}

void RowFormWindow::FocusField(CView* field) {
    SetCurrentField(field);
    FocusCurrentField();
}

bool RowFormWindow::MayDropChanges(CView* button) {
    if (!IsModified() || AskConfirmation(this, StandardText(6).c_str())) return true;
    SetCurrentField(button);
    return false;
}

void RowFormWindow::CloseUnlessKept(CView* fine) {
    if (MayDropChanges(fine)) Close();
}

void RowFormWindow::ResetUnlessKept(CView* nuovo, CView* first) {
    if (!MayDropChanges(nuovo)) return;
    ResetForm();
    FocusField(first);
}

void RowFormWindow::KeepShownRow(QVObject* record, const std::string& key) {
    shownKey_ = key;
    shownImage_ = record->ShownRowImage();
}

bool RowFormWindow::RefindShownRow(QVObject* record) {
    if (!record->FindByCode(shownKey_.c_str())) {
        SetWindowCursor(this, 0);
        ShowMessage(this, "", Text(RowGoneMessage).c_str(), "");
        return false;
    }
    record->RestoreShownRowImage(shownImage_);
    record->Lock();
    return true;
}

bool RowFormWindow::RunInTransaction(QVObject* record, const std::function<bool()>& work, bool relock) {
    QVDbase* connection = record->GetConnection();
    const bool owned = connection->BeginTransaction();
    bool done = work();
    if (done && owned) done = connection->CommitTransaction();
    if (!done) {
        if (owned && connection->InTransaction()) connection->RollbackTransaction();
        // The rollback ended the row's lock with the transaction.
        if (relock) record->Lock();
    }
    return done;
}

bool RowFormWindow::WriteInTransaction(QVObject* record, bool update, const std::function<bool()>& further) {
    return RunInTransaction(
        record,
        [&]() {
            bool done = update ? record->Update(false) : record->Append(false);
            if (done && update) record->Unlock();
            return done && (!further || further());
        },
        update);
}

bool RowFormWindow::DeleteInTransaction(QVObject* record, const std::function<bool()>& further) {
    return RunInTransaction(
        record, [&]() { return record->Delete(false) && (!further || further()); }, true);
}
