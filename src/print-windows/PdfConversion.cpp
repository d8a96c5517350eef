#include "PdfConversion.h"

#include "KeptPrint.h"
#include "PrintFileConverter.h"
#include "SpoolRecords.h"
#include "admin/QVFile.h"
#include "framework/FolderServices.h"
#include "framework/OfficeBridge.h"
#include "framework/RecordDocuments.h"
#include "platform/Folders.h"
#include "platform/Path.h"
#include "platform/TempFile.h"
#include "print/PrintContext.h"
#include "print/PrintMessages.h"
#include "kit/ErrorBox.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <cstdio>
#include <unistd.h>

namespace {

std::string Trim(const std::string& text) { return SpoolRecords::Trimmed(text); }

std::string FormFolder() {
    std::string folder = Path::Native(Trim(PrintState().startFolder));
    if (folder.empty()) {
        char current[4096];
        folder = getcwd(current, sizeof current) ? current : ".";
    }
    return folder;
}

// The per-user data folder, else the form folder.
std::string BaseFolder(const std::string& formFolder) {
    char userData[4096];
    if (GetUserDataFolder(userData, sizeof userData)) return userData;
    return formFolder;
}

// The spool records as text lines: the 220 characters, a page end as a form feed alone.
bool WriteTextLines(const std::string& spoolPath, const std::string& textPath) {
    std::remove(textPath.c_str());
    QVFile text(textPath.c_str());
    bool ok = text.IsOpen();
    ok = SpoolRecords::Each(spoolPath, [&](const std::string& record, char marker) {
             ok = text.WriteLine(marker == SpoolRecords::FormFeed ? "\f" : record.c_str()) >= 0;
             return ok;
         }) && ok;
    return ok;
}

}  // namespace

char PdfConversion::Orientation(const std::string& spoolPath) {
    size_t longest = 0;
    int read = 0;
    SpoolRecords::Each(spoolPath, [&](const std::string& text, char) {
        longest = std::max(longest, SpoolRecords::Trimmed(text).size());
        return ++read < 10;
    });
    return longest > 80 ? 'L' : 'P';
}

int PdfConversion::Make(const KeptPrint& print, int mode, std::string& name) {
    const PrintContext& context = PrintState();
    const std::string formFolder = FormFolder();
    std::string base = Path::Native(Trim(name));
    std::string madeBase;
    if (base.empty()) {
        base = madeBase = TempFile::Create(Folders::Private(), "TMP", "");
        if (base.empty()) return -1;
    } else if (base.find('/') == std::string::npos) {
        base = Path::Join(BaseFolder(formFolder), base);
    }
    const std::string textFile = base + ".TXT";
    std::string formPath;
    std::string orientation;
    int rowLength = 0;
    bool written = false;
    if (Trim(print.formName).empty()) {
        formPath = Path::Join(formFolder, "void.src");
        orientation.assign(1, Orientation(print.spoolPath));
        rowLength = SpoolRecords::TextWidth;
        written = CopyFileContents(print.spoolPath, textFile);
    } else {
        formPath = Path::Join(formFolder, Path::Native(Trim(print.formName)));
        written = WriteTextLines(print.spoolPath, textFile);
    }
    const std::string folder = mode == ForArchive ? Path::Native(Trim(context.documentFolder)) : std::string();
    int result = -1;
    if (!written)
        ErrorBox::Show(PrintMessages::Text(PrintMessages::OpenWriteError) + ": " + textFile + ": " + std::strerror(errno));
    else
        result = CreateOfficeFile(formPath.c_str(), textFile.c_str(), "Pdf", folder.c_str(), print.PrintFontSize(),
                                  print.FontType(), rowLength, orientation.c_str());
    std::remove(textFile.c_str());
    if (!madeBase.empty()) std::remove(madeBase.c_str());
    const std::string pdf = PrintFileConverter::PdfPath(textFile, folder);
    if (mode == Show) {
        if (result >= 0) {
            StartPdfViewer();
            ViewPdfFile(pdf.c_str(), 1);
        }
    } else if (mode == ForMail) {
        name = pdf;
    } else if (mode == ForArchive) {
        // One spelling for the file and for the name handed on.
        name = Path::Join(folder, Trim(name)) + ".pdf";
        if (result >= 0 && std::rename(pdf.c_str(), name.c_str()) != 0) result = -1;
    }
    return result;
}
