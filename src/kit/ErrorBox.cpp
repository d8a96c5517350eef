#include "ErrorBox.h"
#include "CDesktop.h"
#include "CWindow.h"
#include "EventDispatch.h"
#include "ModalScript.h"
#include "QtText.h"
#include <QMessageBox>

namespace {
std::string boxTitle;
}

void ErrorBox::SetTitle(const std::string& title) { boxTitle = title; }

void ErrorBox::Show(const std::string& text) {
    if (ModalScript::IsActive()) {
        ModalScript::RecordBox(boxTitle, {text});
        return;
    }
    CWindow* front = CDesktop::FrontWindow();
    EventDispatch::ModalLevel level;
    QMessageBox::critical(front ? front->Native() : nullptr, QtText::ToQt(boxTitle), QtText::ToQt(text));
}
