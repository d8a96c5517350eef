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

void ErrorBox::Show(const std::string& text) { Show(std::string(), text); }

void ErrorBox::Show(const std::string& caption, const std::string& text) {
    const std::string& title = caption.empty() ? boxTitle : caption;
    if (ModalScript::IsActive()) {
        ModalScript::RecordBox(title, {text});
        return;
    }
    CWindow* front = CDesktop::FrontWindow();
    EventDispatch::ModalLevel level;
    QMessageBox::critical(front ? front->Native() : nullptr, QtText::ToQt(title), QtText::ToQt(text));
}
