#include "CredentialApp.h"
#include "CDesktop.h"
#include "CredentialDialog.h"
#include "CredentialFile.h"
#include "CredentialForm.h"
#include "CredentialMessageBox.h"
#include "MessageCatalogue.h"

void CredentialApp::StartUp() {
    QVDisplayApplication::StartUp();
    RunDialog(CredentialScrambleText::FromSetting(), CredentialFile::FileName);
}

void CredentialApp::RunDialog(const std::optional<CredentialScrambleText>& scramble, const std::string& path) {
    if (!scramble) {
        const std::string caption = GetMessageText(CredentialForm::ErrorCaption);
        CredentialMessageBox::Show(nullptr, CredentialMessageBox::Kind::Error, caption,
                                   GetMessageText(CredentialForm::ScrambleSettingInvalid));
        return;
    }
    CDesktop::RunModal(new CredentialDialog(path, *scramble));
}
