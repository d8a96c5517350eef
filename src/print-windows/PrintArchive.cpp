#include "PrintArchive.h"

#include "HeldPrints.h"
#include "KeptPrint.h"
#include "PdfConversion.h"
#include "PrintWindowLinks.h"
#include "PrintWindowMessages.h"
#include "admin/CounterDraw.h"
#include "framework/FolderServices.h"
#include "framework/MessageFunctions.h"
#include "framework/RecordDocuments.h"
#include "framework/QVWindow.h"
#include "platform/Path.h"
#include "platform/PrintfFormat.h"
#include "print/PrintContext.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr long ArchiveCounter = 90000;

std::string DocumentFolder() {
    std::string folder = Path::Native(PrintState().documentFolder);
    const size_t end = folder.find_last_not_of(' ');
    folder.erase(end == std::string::npos ? 0 : end + 1);
    return folder;
}

// The next archive number on the window's counter connection, "%08ld"; empty (with the message)
// when none could be drawn.
std::string DrawNumber(DocumentArchiveLink& window) {
    QVDbase* db = window.CounterConnection();
    const long number = CounterDraw::Next(db ? db : PrintState().company, ArchiveCounter);
    if (number < 0) {
        ShowMessage(nullptr, PrintWindowMessages::Text(PrintWindowMessages::ArchiveNumberFailed).c_str());
        return std::string();
    }
    return PrintfFormat::Format("%08ld", number);
}

void AddEntry(DocumentArchiveLink& window, const std::string& title, const std::string& number,
              const std::string& suffix) {
    const std::string description =
        PrintfFormat::Format("[%4.4s] %-33.33s", PrintState().year.c_str(), title.c_str());
    const std::string row = PrintWindowMessages::Format(PrintWindowMessages::ArchiveRow, window.EntryCount() + 1,
                                                        description) +
                            suffix;
    window.AddEntry(description, row, number);
}

bool Failed(const std::string& path) {
    ShowMessage(nullptr, PrintWindowMessages::Format(PrintWindowMessages::ArchiveFailed, path, std::strerror(errno)).c_str());
    return false;
}

// A new file in the shared folder: never over an existing one, never through a link.
bool WriteNewFile(const std::string& path, const std::string& bytes) {
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    const int error = errno;
    ok = close(fd) == 0 && ok;
    if (!ok) {
        unlink(path.c_str());
        errno = error ? error : EIO;
    }
    return ok;
}

}  // namespace

bool PrintArchive::WriteCopy(const KeptPrint& print, const std::string& number) {
    const std::string folder = DocumentFolder();
    const std::string prn = Path::Join(folder, number + ".PRN");
    const std::string inf = Path::Join(folder, number + ".INF");
    if (!CopyDiskFile(print.spoolPath.c_str(), prn.c_str(), false)) return Failed(prn);
    std::string lines;
    for (const std::string& text : HeldPrints::Describe(print, std::time(nullptr))) lines += text + "\r\n";
    if (!WriteNewFile(inf, lines)) {
        const int error = errno;
        std::remove(prn.c_str());
        errno = error;
        return Failed(inf);
    }
    return true;
}

bool PrintArchive::Archive(QVWindow* parent, const KeptPrint& print, bool pdf) {
    if (!PrintWindowLinks().openDocumentArchive) return false;
    std::unique_ptr<DocumentArchiveLink> window = PrintWindowLinks().openDocumentArchive(parent);
    if (!window) return false;
    std::string number = DrawNumber(*window);
    if (number.empty()) return false;
    const std::string entry = number;
    if (pdf) {
        if (PdfConversion::Make(print, PdfConversion::ForArchive, number) < 0) return false;
        window->AcquirePdf(number);
    } else if (!WriteCopy(print, number)) {
        return false;
    }
    AddEntry(*window, print.title, entry, PrintfFormat::Format(" %30.30s%3d", " ", pdf ? -1 : 0));
    return true;
}

bool PrintArchive::ArchivePrint(const char* file, const char* title) {
    if (!PrintWindowLinks().openDocumentArchive) return false;
    std::unique_ptr<DocumentArchiveLink> window = PrintWindowLinks().openDocumentArchive(nullptr);
    if (!window) return false;
    const std::string number = DrawNumber(*window);
    if (number.empty()) return false;
    const std::string path = file ? Path::Native(file) : std::string();
    const std::string extension = path.size() >= 3 ? path.substr(path.size() - 3) : path;
    // A failed copy is not told: the entry is listed all the same.
    CopyFileContents(path, Path::Join(DocumentFolder(), number + "." + extension));
    AddEntry(*window, title ? title : "", number, "");
    return true;
}
