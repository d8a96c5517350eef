#include "CredentialApp.h"
#include "CDesktop.h"
#include "CredentialDialog.h"
#include "CredentialFile.h"
#include "CredentialForm.h"
#include "CredentialMessageBox.h"
#include "CredentialScrambleText.h"
#include "MessageCatalogue.h"
#include <optional>

void CredentialApp::StartUp() {
    QVDisplayApplication::StartUp();
    const std::optional<CredentialScrambleText> scramble = CredentialScrambleText::FromSetting();
    if (!scramble) {
        // A file written under a text that the reader refuses could never be read: nothing to do.
        const std::string caption = GetMessageText(CredentialForm::ErrorCaption);
        CredentialMessageBox::Show(nullptr, CredentialMessageBox::Kind::Error, caption,
                                   GetMessageText(CredentialForm::ScrambleSettingInvalid));
        return;
    }
    CDesktop::RunModal(new CredentialDialog(CredentialFile::FileName, *scramble));
}
