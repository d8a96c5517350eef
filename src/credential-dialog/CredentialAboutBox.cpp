#include "CredentialAboutBox.h"
#include "CredentialIcon.h"
#include "CredentialTexts.h"
#include "MessageCatalogue.h"
#include "QVButton.h"
#include "QVButtonOk.h"
#include "QVCharPoint.h"
#include "QVCharRect.h"
#include "QVLabel.h"

CredentialAboutBox::CredentialAboutBox(CWindow* owner)
    : QVModalWindow(owner, QVCharRect(14, 9, 56, 15), GetMessageText(AboutCaption), CWindow::CloseBox) {
    SetLayoutInProgress(true);
    new CredentialIcon(this, QVCharPoint(2, 1.5f), CredentialIcon::Picture::Program);
    new QVLabel(this, QVCharPoint(8, 1.2f), GetMessageText(AboutVersion));
    new QVLabel(this, QVCharPoint(8, 2.8f), GetMessageText(AboutNotice));
    auto* ok = new QVButton(QVButtonDescription{this, QVCharRect(34, 0.7f, 41, 2.5f), GetMessageText(OkCaption), 0, 0});
    ok->SetCommand(QVButtonOk::Command);
    ok->SetId(QVButtonOk::Command);
    SetLayoutInProgress(false);
    SetFocusedView(ok);
}

void CredentialAboutBox::DoCommand(int id, long argument) {
    if (id == QVButtonOk::Command) {
        Close();
        return;
    }
    QVModalWindow::DoCommand(id, argument);
}
