#include "QVWVersionInfo.h"

#include "Clipboard.h"
#include "Folders.h"
#include "ModuleVersions.h"
#include "framework/FolderServices.h"
#include "framework/MessageFunctions.h"
#include "framework/QVButtonCopiaTutto.h"
#include "framework/QVButtonFine.h"
#include "framework/QVCharPoint.h"
#include "framework/QVCharRect.h"
#include "framework/QVColumnList.h"
#include "framework/QVFixedLabel.h"

#include <cstdio>
#include <cstring>

namespace {
constexpr long WindowAttributes = 147;
constexpr int BusyCursor = 4;
constexpr int NormalCursor = 0;
const char* const Title = "KORMA Info Versione";
const char* const Heading = "Versione-------- Modulo----------------------------------";
const char* const CopyHint = "Premere CopiaTutto per copiare le info negli appunti";
constexpr int LineSize = 512;

std::string& ModuleFolder() {
    static std::string folder;
    return folder;
}
}

void QVWVersionInfo::SetModuleFolder(const std::string& folder) { ModuleFolder() = folder; }

QVWVersionInfo::QVWVersionInfo(CWindow* /*parent: the main window, under which it opens*/)
    : QVWindow(QVCharRect(1, 2, 79, 23), "", WindowAttributes, ProgramWindowType, ProgramMenuBar), title_(Title) {
    SetWindowCursor(this, BusyCursor);
    SetTitle(title_);
    new QVFixedLabel(this, QVCharPoint(1, 3.8f), Heading);
    list_ = new QVColumnList(this, QVCharRect(1, 5, 76, 16), {}, false);
    LoadRows();
    new QVButtonCopiaTutto(this, QVCharRect(55, 17, 65, 19));
    auto* fine = new QVButtonFine(this, QVCharRect(66, 17, 76, 19));
    ResetForm();
    AttachPagePanel(0, fine);
    ShowHelpText(CopyHint);
    Show();
    SetWindowCursor(this, NormalCursor);
}

void QVWVersionInfo::ResetForm() {
    QVWindow::ResetForm();
    SetModeText("INFO");
    SetTitle(title_);
}

// The list goes through a temporary file, as the module writer gives it, and each line is cut to
// the row width.
void QVWVersionInfo::LoadRows() {
    char path[LineSize] = {};
    if (CreateTempFileNameIn(nullptr, "TMP", path, sizeof path) != 0) return;
    const std::string folder = ModuleFolder().empty() ? Folders::Program() : ModuleFolder();
    int written = 0;
    if (std::FILE* out = std::fopen(path, "w")) {
        written = ModuleVersions::Write(folder, out);
        if (std::fclose(out) != 0) written = 0;
    }
    if (written > 0) {
        if (std::FILE* in = std::fopen(path, "r")) {
            char line[LineSize];
            while (std::fgets(line, sizeof line, in)) {
                size_t length = std::strlen(line);
                while (length > 0 && (line[length - 1] == '\n' || line[length - 1] == '\r')) line[--length] = '\0';
                list_->InsertItem(std::string(line).substr(0, RowWidth), -1);
            }
            std::fclose(in);
        }
    }
    std::remove(path);
}

void QVWVersionInfo::CopyAll() {
    ShowHelpText(CopyHint);
    if (list_->GetCount() == 0) {
        ShowMessage(this, "Nessuna informazione da copiare nella clipboard!");
        return;
    }
    std::string text;
    for (int row = 0; row < list_->GetCount(); ++row) text += list_->GetItemText(row) + "\r\n";
    Clipboard::SetText(text);
    ShowMessage(this, "Informazioni copiate nella clipboard!");
}

void QVWVersionInfo::DoCommand(int id, long argument) {
    if (id == CopiaTuttoCommand) {
        CopyAll();
        return;
    }
    if (id == FineCommand) {
        Close();
        return;
    }
    QVWindow::DoCommand(id, argument);
}
