#include "RecordDocuments.h"
#include "LaunchOptions.h"
#include "MessageCatalogue.h"
#include "ErrorBox.h"
#include "Path.h"
#include "ProcessLauncher.h"
#include "ProgramFolders.h"
#include "QVButton.h"
#include "QVButtonPDF.h"
#include "ShellServices.h"
#include "TextAndAmount.h"
#include <cctype>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

short NewerOfficeFormats = 0;
short WordPadRtf = 0;
short PaintBmp = 0;
short ExternalViewer = 0;
short DocumentArchiveSwitch = 0;
short SuppressDocArchive = 0;
short PdfArchiving = 0;

namespace {
constexpr int RefusedLinkMessage = 54704;
std::function<void(const std::string&)> archiveHandler;

// The candidate extensions of a button's file, the preferred (newer) one first.
std::vector<std::string> Extensions(int command) {
    const bool newer = NewerOfficeFormats != 0;
    switch (command) {
    case 20014:
        if (LotusSuiteSwitch) return {"123"};
        if (StarSuiteSwitch) return {"SDC"};
        if (OpenOfficeSuiteSwitch) return newer ? std::vector<std::string>{"ODS", "SXC"} : std::vector<std::string>{"SXC"};
        return newer ? std::vector<std::string>{"XLSX", "XLS"} : std::vector<std::string>{"XLS"};
    case 20015:
        if (LotusSuiteSwitch) return {"LWP"};
        if (StarSuiteSwitch) return {"SDW"};
        if (OpenOfficeSuiteSwitch) return newer ? std::vector<std::string>{"ODT", "SXW"} : std::vector<std::string>{"SXW"};
        return newer ? std::vector<std::string>{"DOCX", "DOC"} : std::vector<std::string>{"DOC"};
    case 20016:
    case 20018: return {"TIF"};
    case 20017: return PaintBmp ? std::vector<std::string>{"BMP", "PCX"} : std::vector<std::string>{"PCX"};
    case 20019: return WordPadRtf ? std::vector<std::string>{"RTF", "WRI"} : std::vector<std::string>{"WRI"};
    case 20020: return {"WAV"};
    default: return {};
    }
}

std::string Template(const std::string& extension) {
    const std::string file = "VOID." + extension;
    return ProgramFolder.empty() ? file : Path::Join(ProgramFolder, file);
}

bool Archiving(bool noArchive) { return !noArchive && DocumentArchiveSwitch && !SuppressDocArchive; }

std::string TrimRight(std::string text) {
    const size_t end = text.find_last_not_of(' ');
    text.resize(end == std::string::npos ? 0 : end + 1);
    return text;
}

// The existing record file of a button, or empty; found tells whether one exists, newer whether
// the file found (or looked for last) is the first candidate of two.
std::string FindFile(const std::string& name, int command, bool& found, short& newer) {
    const std::vector<std::string> candidates = Extensions(command);
    found = false;
    newer = 0;
    std::string path;
    for (size_t i = 0; i < candidates.size(); ++i) {
        path = DocumentPath(name, candidates[i]);
        newer = candidates.size() > 1 && i == 0 ? 1 : 0;
        if (FileExists(path)) {
            found = true;
            return path;
        }
    }
    return path;
}

// A document name is one file name in the document folder: a name that would reach another
// folder is no document.
bool SafeName(const std::string& name) { return name.find('/') == std::string::npos && name != "." && name != ".."; }

void OpenFileOfButton(int command, const std::string& name, bool create, bool noArchive) {
    if (!SafeName(name)) {
        return;
    }
    bool found = false;
    short newer = 0;
    std::string path = FindFile(name, command, found, newer);
    if (!found) {
        if (!create) {
            return;
        }
        const std::string extension = Extensions(command).front();
        path = DocumentPath(name, extension);
        CopyFileContents(Template(extension), path);
    }
    if (Archiving(noArchive)) {
        OpenDocArchiveForCode(name);
    }
    if (command == 20017) {
        ShellExecuteVerb("edit", path.c_str());
    } else {
        ShellOpen(path.c_str());
    }
}
}  // namespace

std::string DocumentPath(const std::string& name, const std::string& extension) {
    const std::string file = extension.empty() ? name : name + "." + extension;
    return DocumentFolder.empty() ? file : Path::Join(DocumentFolder, file);
}

bool FileExists(const std::string& path) {
    FILE* file = std::fopen(path.c_str(), "r");
    if (!file) {
        return false;
    }
    std::fclose(file);
    return true;
}

bool CopyFileContents(const std::string& source, const std::string& target) {
    if (source == target) {
        return false;
    }
    const int in = open(source.c_str(), O_RDONLY);
    if (in < 0) {
        return false;
    }
    const int out = open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (out < 0) {
        close(in);
        return false;
    }
    char block[512];
    bool ok = true;
    for (ssize_t n; ok && (n = read(in, block, sizeof block)) > 0;) {
        ok = write(out, block, static_cast<size_t>(n)) == n;
    }
    close(in);
    return close(out) == 0 && ok;
}

bool IsOpenableLink(const std::string& link) {
    std::string lower;
    for (char c : link.substr(0, 8)) {
        lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    return lower.rfind("http://", 0) == 0 || lower.rfind("https://", 0) == 0 || lower.rfind("mailto:", 0) == 0;
}

// A press of the PDF button shows the record's PDF; a press with the right mouse button imports one.
static void OpenRecordPdf(QVButtonPDF& pdf, const std::string& name) {
    if (!pdf.rightButtonClick) {
        const bool exists = pdf.HasPdf(name);
        if (exists) {
            pdf.LeggiPDF(name);
        }
        pdf.SetIndicator(exists ? 1 : 0);
        return;
    }
    pdf.AcquirePdf(false, name, -1);
    const bool exists = pdf.HasPdf(name);
    pdf.SetIndicator(exists ? 1 : 0);
    if (exists && DocumentArchiveSwitch) {
        OpenDocArchiveForCode(name);
    }
}

void OpenOfficeDocument(int command, const std::string& name, bool create, bool noArchive, QVButton* button) {
    switch (command) {
    case 20014: case 20015: case 20017: case 20019: case 20020:
        OpenFileOfButton(command, name, create, noArchive);
        return;
    case 20016: {
        if (!SafeName(name)) {
            return;
        }
        const std::string path = DocumentPath(name, "TIF");
        if (ExternalViewer) {
            ProcessLauncher::Run({"viewer", path}, 0);
        } else {
            ShellOpen(path.c_str());
        }
        return;
    }
    case 20018:
        if (!SafeName(name)) {
            return;
        }
        if (Archiving(noArchive)) {
            OpenDocArchiveForCode(name);
        }
        // The scanning program writes the TIF itself, next to the path without extension.
        ProcessLauncher::Run({"scanins", DocumentPath(name, "")}, 0);
        return;
    case QVButtonPDF::Command:
        if (auto* pdf = dynamic_cast<QVButtonPDF*>(button)) {
            OpenRecordPdf(*pdf, TrimRight(name));
        }
        return;
    case 20071: {
        const std::string link = TrimRight(name);
        if (!IsOpenableLink(link)) {
            char text[300];
            const char* format = GetMessageText(RefusedLinkMessage);
            std::snprintf(text, sizeof text, format ? format : "%s", link.substr(0, 200).c_str());
            ErrorBox::Show(text);
            return;
        }
        ShellOpen(link.c_str());
        return;
    }
    default: return;
    }
}

void UpdateDocumentButtons(const std::string& name, QVButton* wordPad, QVButton* paint, QVButton* word, QVButton* excel,
                           QVButton* image, QVButton* sound) {
    const std::pair<QVButton*, int> buttons[] = {{wordPad, 20019}, {paint, 20017}, {word, 20015},
                                                 {excel, 20014},   {image, 20016}, {sound, 20020}};
    const bool blank = IsBlank(name.c_str()) || !SafeName(TrimRight(name));
    for (const auto& [button, command] : buttons) {
        if (!button || !button->IsEnabled()) {
            continue;
        }
        if (blank) {
            button->SetIndicator(0);
            continue;
        }
        bool found = false;
        short newer = 0;
        FindFile(TrimRight(name), command, found, newer);
        button->SetIndicator(found ? 1 : 0);
        if (Extensions(command).size() > 1) {
            button->SetNewerKind(newer);
        }
    }
}

void UpdateDocumentButtonsPdf(const std::string& name, QVButton* wordPad, QVButton* paint, QVButton* word,
                              QVButton* excel, QVButton* image, QVButton* sound, QVButtonPDF* pdf) {
    UpdateDocumentButtons(name, wordPad, paint, word, excel, image, sound);
    if (!PdfArchiving || !pdf) {
        return;
    }
    const std::string key = TrimRight(name);
    if (IsBlank(key.c_str())) {
        pdf->SetIndicator(0);
    } else if (pdf->IsEnabled()) {
        pdf->SetIndicator(SafeName(key) && pdf->HasPdf(key) ? 1 : 0);
    }
}

void SetDocArchiveHandler(std::function<void(const std::string&)> handler) { archiveHandler = std::move(handler); }

void OpenDocArchiveForCode(const std::string& name) {
    if (archiveHandler) {
        archiveHandler(name);
    }
}
