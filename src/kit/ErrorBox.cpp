#include "ErrorBox.h"
#include "CDesktop.h"
#include "CWindow.h"
#include "EventDispatch.h"
#include "ModalScript.h"
#include "QtText.h"
#include <QMessageBox>

void ErrorBox::Show(const std::string& text) {
    if (ModalScript::IsActive()) {
        ModalScript::RecordBox("Errore", {text});
        return;
    }
    CWindow* front = CDesktop::FrontWindow();
    EventDispatch::ModalLevel level;
    QMessageBox::critical(front ? front->Native() : nullptr, QStringLiteral("Errore"), QtText::ToQt(text));
}
