#include "QVWFileListMail.h"

#include "admin/QVSendInfoRecord.h"
#include "appstate/ApplicationState.h"
#include "db/MessageCatalogue.h"
#include "framework/QVCharPoint.h"
#include "framework/QVCharRect.h"
#include "framework/QVCheckBox.h"
#include "framework/QVDateField.h"
#include "framework/QVLabel.h"
#include "framework/QVTextField.h"

#include <ctime>

namespace {
std::string Text(int number) { return GetMessageText(static_cast<unsigned short>(number)); }
}

QVWFileListMail::QVWFileListMail(CWindow* parent, const std::string& cover)
    : QVWFileList(parent, " ", "", "", 0, cover, "") {
    PresetForm();
    new QVLabel(this, QVCharPoint(3, 4), "  ");
    optionA_ = new QVCheckBox(this, QVCharRect(20, 6, 41, 7), Text(34650), 1);
    optionB_ = new QVCheckBox(this, QVCharRect(45, 6, 70, 7), Text(34651), 1);
    extendedSearch_->Hide();
    SetCurrentField(lines_[0]);
    FocusCurrentField();
}

void QVWFileListMail::PresetForm() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char time[8];
    std::strftime(time, sizeof time, "%H:%M", &local);
    time_->SetText(time);
    date_->SetDate(ApplicationState::Current().Today());
    faxNumber_->Disable();
    lines_[1]->Disable();
    lines_[1]->Hide();
}

void QVWFileListMail::SetResultBuffer(char* buffer, char* confirmed) {
    buffer_ = buffer;
    confirmed_ = confirmed;
    if (confirmed_) *confirmed_ = 0;
}

void QVWFileListMail::DoCommand(int id, long argument) {
    if (id == AnnullaCommand) {
        if (confirmed_) *confirmed_ = 0;
        Close();
        return;
    }
    if (id == EseguiCommand) {
        QVSendInfoRecord record;
        TakeFields(record, true, optionA_->GetValue() != 0, optionB_->GetValue() != 0);
        if (buffer_) record.CopyTo(buffer_);
        if (confirmed_) *confirmed_ = 1;
        Close();
        return;
    }
    QVWFileList::DoCommand(id, argument);
}
