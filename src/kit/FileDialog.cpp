#include "FileDialog.h"
#include "CWindow.h"
#include "EventDispatch.h"
#include "ModalScript.h"
#include "QtText.h"
#include <QFileDialog>

namespace {

using Chooser = QString (*)(QWidget*, const QString&, const QString&, const QString&, QString*, QFileDialog::Options);

bool Choose(Chooser chooser, CWindow* parent, const std::string& title, const std::string& folder,
            const std::string& filter, std::string& path) {
    if (ModalScript::IsActive()) {
        ModalScript::RecordBox(title, {folder});
        path = ModalScript::TakeFileAnswer();
        return !path.empty();
    }
    EventDispatch::ModalLevel level;
    const QString chosen = chooser(parent ? parent->Native() : nullptr, QtText::ToQt(title),
                                   QString::fromStdString(folder), QString::fromStdString(filter), nullptr,
                                   QFileDialog::Options());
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
    return Choose(&QFileDialog::getOpenFileName, parent, title, folder, filter, path);
}

bool FileDialog::Save(CWindow* parent, const std::string& title, const std::string& folder, const std::string& filter,
                      std::string& path) {
    return Choose(&QFileDialog::getSaveFileName, parent, title, folder, filter, path);
}
