#include "FileDialog.h"
#include "CWindow.h"
#include "EventDispatch.h"
#include "ModalScript.h"
#include "QtText.h"
#include <QFileDialog>

namespace {

bool Run(bool save, CWindow* parent, const std::string& title, const std::string& folder, const std::string& filter,
         std::string& path) {
    if (ModalScript::IsActive()) {
        ModalScript::RecordBox(title, {folder});
        path = ModalScript::TakeFileAnswer();
        return !path.empty();
    }
    EventDispatch::ModalLevel level;
    QWidget* owner = parent ? parent->Native() : nullptr;
    const QString chosen =
        save ? QFileDialog::getSaveFileName(owner, QtText::ToQt(title), QString::fromStdString(folder),
                                            QString::fromStdString(filter))
             : QFileDialog::getOpenFileName(owner, QtText::ToQt(title), QString::fromStdString(folder),
                                            QString::fromStdString(filter));
    if (chosen.isEmpty()) {
        return false;
    }
    // File names are the file system's (UTF-8); the program's text is Windows-1252.
    path = QtText::FromQt(chosen);
    return true;
}

}  // namespace

bool FileDialog::Open(CWindow* parent, const std::string& title, const std::string& folder, const std::string& filter,
                      std::string& path) {
    return Run(false, parent, title, folder, filter, path);
}

bool FileDialog::Save(CWindow* parent, const std::string& title, const std::string& folder, const std::string& filter,
                      std::string& path) {
    return Run(true, parent, title, folder, filter, path);
}
