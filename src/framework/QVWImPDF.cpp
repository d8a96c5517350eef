#include "QVWImPDF.h"
#include "Bell.h"
#include "FileDialog.h"
#include "LogBridge.h"
#include "MessageCatalogue.h"
#include "MessageFunctions.h"
#include "QVButtonAnnulla.h"
#include "QVButtonC20040.h"
#include "QVButtonCancella.h"
#include "QVButtonGuida.h"
#include "QVButtonImporta.h"
#include "QVButtonPDF.h"
#include "QVCharPoint.h"
#include "QVCharRect.h"
#include "QVLabel.h"
#include "QVTextField.h"
#include "RecordDocuments.h"
#include <cstdio>

namespace {
constexpr int FileNameMessage = 59100;

std::string TrimRight(std::string text) {
    const size_t end = text.find_last_not_of(' ');
    text.resize(end == std::string::npos ? 0 : end + 1);
    return text;
}
}  // namespace

QVWImPDF::QVWImPDF(CWindow* owner, QVButtonPDF& button)
    : QVModalWindow(owner, QVCharRect(10, 10, 60, 23), "Importazione documenti PDF", 2066), button_(button) {
    const char* prompt = GetMessageText(FileNameMessage);
    new QVLabel(this, QVCharPoint(1, 1), prompt ? prompt : "");
    name_ = new QVTextField(this, QVCharPoint(2, 4), 40, std::string(128, 'X'));
    name_->SetId(NameField);
    name_->SetHelpText(prompt ? prompt : "");
    new QVButtonC20040(this, QVCharRect(44, 3, 48, 5));
    new QVLabel(this, QVCharPoint(1, 6.5f), "File attuale: ");
    currentLabel_ = new QVLabel(this, QVCharPoint(15, 6.5f), "NESSUNO");
    current_ = "NESSUNO";
    new QVButtonImporta(this, QVCharRect(3.5f, 10, 13.5f, 12));
    new QVButtonCancella(this, QVCharRect(14.5f, 10, 24.5f, 12));
    new QVButtonGuida(this, QVCharRect(25.5f, 10, 35.5f, 12));
    new QVButtonAnnulla(this, QVCharRect(36.5f, 10, 46.5f, 12));
    SetLayoutInProgress(false);
    Show();
    ClearFileName();
    SetCurrentField(name_);
    SetFocusedView(name_);
    SetWindowCursor(this, 0);
}

void QVWImPDF::ShowCurrentFile(int index, const std::string& key) {
    std::string shown = "NESSUNO";
    if (index < 0) {
        if (button_.HasPdf(key)) {
            shown = key;
        }
    } else if (index < QVButtonPDF::MaxEntries && FileExists(TrimRight(button_.GetEntry(index)))) {
        shown = button_.GetEntry(index);
    }
    current_ = shown;
    currentLabel_->SetText(shown);
}

bool QVWImPDF::Browse() {
    std::string path;
    if (!FileDialog::Open(this, "Seleziona il file", "", "PDF (*.pdf *.PDF)", path)) {
        return false;
    }
    char text[96];
    std::snprintf(text, sizeof text, "QVWImPDF::Browse - open_file_dialog OK, lunghezza nome file+nome dir: %d",
                  static_cast<int>(path.size()));
    LogEvent(text, -1000);
    if (TrimRight(path).empty()) {
        return false;
    }
    name_->SetText(path);
    return true;
}

void QVWImPDF::ClearFileName() { name_->SetText(""); }

bool QVWImPDF::TakeFileName(std::string& destination) {
    destination = TrimRight(name_->GetText());
    return FileExists(destination);
}

void QVWImPDF::DoCommand(int id, long argument) {
    switch (id) {
    case QVButtonAnnulla::Command:
        button_.RequestCancel();
        Close();
        return;
    case QVButtonCancella::Command:
        button_.RequestDelete();
        ClearFileName();
        Close();
        return;
    case QVButtonC20040::Command:
        Browse();
        SetWindowCursor(this, 0);
        return;
    case QVButtonImporta::Command:
        if (!TrimRight(name_->GetText()).empty() && TakeFileName(button_.ChosenFile())) {
            ClearFileName();
            Close();
            return;
        }
        if (!TrimRight(name_->GetText()).empty()) {
            Bell::Ring();
        }
        SetCurrentField(name_);
        SetFocusedView(name_);
        return;
    default:
        (void)argument;
        return;
    }
}
