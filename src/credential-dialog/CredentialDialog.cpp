#include "CredentialDialog.h"
#include "CDesktop.h"
#include "CPopupMenu.h"
#include "CredentialAboutBox.h"
#include "CredentialField.h"
#include "CredentialMessageBox.h"
#include "CredentialTexts.h"
#include "Key.h"
#include "MessageCatalogue.h"
#include "PrintfFormat.h"
#include "QVButton.h"
#include "QVCharPoint.h"
#include "QVCharRect.h"
#include "QVLabel.h"

namespace {
constexpr float LabelColumn = 2;
constexpr float FieldColumn = 16;
constexpr float FieldWidth = 20;
constexpr float ButtonRow = 9.5f;

QVButton* AddButton(CView* dialog, const QVCharRect& frame, unsigned short caption, int command) {
    auto* button = new QVButton(QVButtonDescription{dialog, frame, GetMessageText(caption), 0, 0});
    button->SetCommand(command);
    button->SetId(command);
    return button;
}
}  // namespace

CredentialDialog::CredentialDialog(std::string path, CredentialScrambleText scramble)
    : QVModalWindow(nullptr, QVCharRect(10, 5, 48, 17), GetMessageText(DialogCaption), CWindow::CloseBox),
      path_(std::move(path)), scramble_(std::move(scramble)) {
    SetLayoutInProgress(true);
    // Creation order is the order of the keyboard: OK, Annulla, then the four fields.
    QVButton* ok = AddButton(this, QVCharRect(2, ButtonRow, 12, ButtonRow + 2), OkCaption, OkCommand);
    AddButton(this, QVCharRect(26, ButtonRow, 36, ButtonRow + 2), CancelCaption, CancelCommand);
    AddField(CredentialForm::DataSource, DataSourceLabel, 1, false);
    AddField(CredentialForm::User, UserLabel, 3, false);
    AddField(CredentialForm::Password, PasswordLabel, 5, true);
    AddField(CredentialForm::Repetition, RepetitionLabel, 7, true);
    SetLayoutInProgress(false);
    // The focus starts on OK, the first control.
    SetFocusedView(ok);
}

void CredentialDialog::AddField(CredentialForm::Field field, unsigned short label, float row, bool masked) {
    new QVLabel(this, QVCharPoint(LabelColumn, row + 0.2f), GetMessageText(label));
    fields_[field] = new CredentialField(this, QVCharPoint(FieldColumn, row), FieldWidth, masked);
    fields_[field]->SetId(FirstFieldId + field);
}

void CredentialDialog::DoCommand(int id, long argument) {
    switch (id) {
    case OkCommand: Confirm(); return;
    case CancelCommand: Close(); return;
    default: QVModalWindow::DoCommand(id, argument); return;
    }
}

// Enter presses the focused button, else OK, the default button.
void CredentialDialog::DoKey(int key, bool shift, bool control) {
    if (key == Key::Enter) {
        CView* focused = GetFocusedView();
        const int id = focused ? focused->GetId() : 0;
        ClickButton(id == CancelCommand ? CancelCommand : OkCommand);
        return;
    }
    QVModalWindow::DoKey(key, shift, control);
}

void CredentialDialog::OnMouseDown(const CPoint& where, int button, bool shift, bool control) {
    if (button != RightButton) {
        QVModalWindow::OnMouseDown(where, button, shift, control);
        return;
    }
    if (const int command = CPopupMenu::Choose(*this, where, {{AboutCommand, GetMessageText(AboutMenuItem)}})) {
        DoMenuCommand(command);
    }
}

void CredentialDialog::DoMenuCommand(int command) {
    if ((command & ~0xF) == AboutCommand) {
        CDesktop::RunModal(new CredentialAboutBox(this));
    }
}

void CredentialDialog::Confirm() {
    CredentialForm form;
    for (size_t field = 0; field < CredentialForm::FieldCount; ++field) {
        const auto f = static_cast<CredentialForm::Field>(field);
        form.Set(f, fields_[field]->GetText());
    }
    const CredentialForm::Outcome outcome = form.Write(path_, scramble_);
    if (outcome.message == CredentialForm::FileError) {
        ShowError(PrintfFormat::Format(GetMessageText(CredentialForm::FileError), outcome.argument.c_str()));
        return;
    }
    if (outcome.message != CredentialForm::FileWritten) {
        ShowError(GetMessageText(static_cast<unsigned short>(outcome.message)));
        return;
    }
    const std::string caption = GetMessageText(CredentialForm::FileWrittenCaption);
    CredentialMessageBox::Show(this, CredentialMessageBox::Kind::Information, caption,
                               GetMessageText(CredentialForm::FileWritten));
    Close();
}

// The catalogue's texts live in a ring of lookups: the caption is copied before the text is read.
void CredentialDialog::ShowError(const std::string& text) {
    const std::string caption = GetMessageText(CredentialForm::ErrorCaption);
    CredentialMessageBox::Show(this, CredentialMessageBox::Kind::Error, caption, text);
}
