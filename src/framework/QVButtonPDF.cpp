#include "QVButtonPDF.h"
#include "CDesktop.h"
#include "CWindow.h"
#include "LogBridge.h"
#include "MessageCatalogue.h"
#include "MessageFunctions.h"
#include "Path.h"
#include "ProgramFolders.h"
#include "QVWImPDF.h"
#include "RecordDocuments.h"
#include "ShellServices.h"
#include <cstdio>

namespace {
constexpr int DeleteQuestion = 54705;

std::string TrimRight(std::string text) {
    const size_t end = text.find_last_not_of(' ');
    text.resize(end == std::string::npos ? 0 : end + 1);
    return text;
}
}  // namespace

QVButtonPDF::QVButtonPDF(CView* parent, const CRect& rect, bool alternateImage)
    : QVButton(QVButtonDescription{parent, rect, "PDF", alternateImage ? 7181 : 7182, alternateImage ? 7181 : 7182}, Command) {
    ResetEntries();
}

int QVButtonPDF::SetFolder(const std::string& folder) {
    folder_ = TrimRight(folder).empty() ? DocumentFolder : folder;
    return static_cast<int>(folder_.size()) + 1;
}

std::string QVButtonPDF::RecordPath(const std::string& key) const {
    std::string folder = TrimRight(folder_.empty() || TrimRight(folder_).empty() ? DocumentFolder : folder_);
    const std::string file = key + (pdfExtension_ ? ".PDF" : ".DCX");
    if (folder.empty()) {
        return file;
    }
    return folder.back() == '/' ? folder + file : folder + "/" + file;
}

bool QVButtonPDF::HasPdf(const std::string& key) const { return FileExists(RecordPath(key)); }

void QVButtonPDF::LeggiPDF(const std::string& key) {
    char text[600];
    std::snprintf(text, sizeof text, "QVButtonPDF::LeggiPDF - Inizio, xfile1: %.8s", key.c_str());
    LogEvent(text, -1000);
    const std::string path = RecordPath(key);
    std::snprintf(text, sizeof text, "QVButtonPDF::LeggiPDF - Inizio, NomeFilePDF: %.450s", path.c_str());
    LogEvent(text, -1000);
    ShellOpen(path.c_str());
    LogEvent("QVButtonPDF::LeggiPDF - Fine", -1000);
}

void QVButtonPDF::ResetEntries() {
    count_ = 0;
    chosen_.clear();
    deleteRequested_ = false;
    cancelled_ = false;
    for (std::string& entry : entries_) {
        entry.clear();
    }
}

int QVButtonPDF::NextFreeEntry() const {
    if (count_ < MaxEntries) {
        return count_;
    }
    for (int i = 0; i < MaxEntries; ++i) {
        if (TrimRight(entries_[static_cast<size_t>(i)]).empty()) {
            return i;
        }
    }
    return -1;
}

int QVButtonPDF::DeleteRequested(bool collect, const std::string& key, int index) {
    deleteRequested_ = false;
    if (!collect) {
        const std::string path = RecordPath(key);
        if (!FileExists(path)) {
            SetIndicator(0);
            return Nothing;
        }
        const char* question = GetMessageText(DeleteQuestion);
        if (!AskConfirmation(this, question ? question : "", key.c_str())) {
            return Nothing;
        }
        std::remove(path.c_str());
    } else if (index >= 0 && index < MaxEntries) {
        entries_[static_cast<size_t>(index)].clear();
    }
    SetIndicator(0);
    return Nothing;
}

int QVButtonPDF::AcquirePdf(bool collect, const std::string& text, int index) {
    chosen_.clear();
    requested_ = index;
    if (collect && index == CollectAnew) {
        ResetEntries();
        entries_[0] = text;
        count_ = 1;
        return CollectAnew;
    }
    auto* dialog = new QVWImPDF(importOwner_ ? importOwner_ : GetCWindow(), *this);
    dialog->ShowCurrentFile(collect ? index : -1, text);
    CDesktop::RunModal(dialog);
    if (cancelled_) {
        cancelled_ = false;
        return Cancelled;
    }
    const int next = collect ? NextFreeEntry() : 0;
    if (deleteRequested_) {
        return DeleteRequested(collect, text, index);
    }
    if (!collect) {
        if (TrimRight(chosen_).empty()) {
            return Nothing;
        }
        if (CopyFileContents(chosen_, RecordPath(text))) {
            return Copied;
        }
        ShowSystemError("QVCopyPDF", "Errore in copia del file", chosen_.c_str());
        return Nothing;
    }
    if (next < 0 || TrimRight(chosen_).empty()) {
        return Nothing;
    }
    entries_[static_cast<size_t>(next)] = chosen_;
    if (next == count_) {
        ++count_;
    }
    SetIndicator(1);
    return next;
}

void QVButtonPDF::ShowEntry(int n) {
    if (n < 0 || n >= MaxEntries || TrimRight(entries_[static_cast<size_t>(n)]).empty()) {
        return;
    }
    ShellOpen(TrimRight(entries_[static_cast<size_t>(n)]).c_str());
}

bool QVButtonPDF::StoreEntry(int n, const std::string& key) {
    if (n < 0 || n >= MaxEntries) {
        return false;
    }
    const std::string source = TrimRight(entries_[static_cast<size_t>(n)]);
    const std::string target = RecordPath(key);
    if (source.empty() || !FileExists(source) || source == target) {
        return false;
    }
    const bool copied = CopyFileContents(source, target);
    SetIndicator(copied ? 1 : 0);
    return copied;
}

void QVButtonPDF::OnMouseDown(const CPoint& where, int button, bool shift, bool control) {
    DoubleClickFlag = 0;
    if (!IsEnabled()) {
        return;
    }
    rightButtonClick = button != LeftButton ? 1 : 0;
    leftButtonClick = button == LeftButton ? 1 : 0;
    // Both buttons press it: the right one imports.
    QVButton::OnMouseDown(where, LeftButton, shift, control);
}

void QVButtonPDF::OnDoubleClick(const CPoint&, int, bool, bool) { DoubleClickFlag = 1; }

void QVButtonPDF::OnMouseUp(const CPoint& where, int, bool shift, bool control) {
    if (DoubleClickFlag) {
        DoubleClickFlag = 0;
        return;
    }
    QVButton::OnMouseUp(where, LeftButton, shift, control);
}
