#include "PrintLibrarySend.h"

#include "PrintContext.h"
#include "PrintMessages.h"
#include "PrintOutputs.h"
#include "framework/LogBridge.h"
#include "framework/MessageFunctions.h"
#include "framework/RecordDocuments.h"
#include "kit/ErrorBox.h"
#include "platform/Folders.h"
#include "platform/Path.h"
#include "platform/PrintfFormat.h"
#include "platform/TempFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {

constexpr int LineWidth = 220;

std::string StartFolder() {
    std::string folder = PrintState().startFolder;
    const size_t end = folder.find_last_not_of(' ');
    folder = Path::Native(folder.substr(0, end == std::string::npos ? 0 : end + 1));
    if (folder.empty()) {
        char current[4096];
        folder = getcwd(current, sizeof current) ? current : ".";
    }
    return folder;
}

bool IsBlank(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

// The spool records as lines of a private text file: a page end as a form feed alone.
std::string TextCopy(const PrintLibrarySend::Print& print) {
    const std::string path = TempFile::Create(Folders::Private(), "TMPKM", ".txt");
    std::FILE* in = std::fopen(print.spoolPath.c_str(), "rb");
    if (!in) ErrorBox::Show(PrintMessages::Text(PrintMessages::OpenReadError) + ": " + std::strerror(errno));
    std::FILE* out = path.empty() ? nullptr : std::fopen(path.c_str(), "wb");
    char record[LineWidth + 1];
    for (long n = 0; out && n < print.records; ++n) {
        const size_t got = in ? std::fread(record, 1, LineWidth, in) : 0;
        if (got != LineWidth) std::memset(record, ' ', LineWidth);
        const int marker = in ? std::fgetc(in) : ' ';
        if (marker == '\f') {
            std::fputs("\f\r\n", out);
        } else {
            std::fwrite(record, 1, LineWidth, out);
            std::fputs("\r\n", out);
        }
    }
    if (in) std::fclose(in);
    if (out) std::fclose(out);
    return path;
}

}  // namespace

int PrintLibrarySend::Send(const Print& print) {
    PrintFileRequest request;
    request.fontSize = print.fontSize;
    request.fontType = print.fontType;
    request.copies = print.copies;
    request.printerDialog = print.printerDialog;
    request.optionsDialog = print.optionsDialog;
    const std::string folder = StartFolder();
    if (IsBlank(print.formName)) {
        request.formPath = Path::Join(folder, "void.src");
        request.rowLength = LineWidth;
        if (print.keepSpool) {
            request.printFile = TempFile::Create(Folders::Private(), "TMPKM", ".prn");
            if (!request.printFile.empty()) CopyFileContents(print.spoolPath, request.printFile);
        } else {
            request.printFile = print.spoolPath;
        }
    } else {
        request.formPath = Path::Join(folder, Path::Native(print.formName));
        request.printFile = TextCopy(print);
        if (!print.keepSpool) std::remove(print.spoolPath.c_str());
        request.rowLength = 0;
    }
    LogEvent(request.printFile.c_str(), -10);
    LogEvent(request.formPath.c_str(), -9);
    LogEvent(PrintfFormat::Format("fontsize=<%d> fonttype=<%d> rowlen=<%d> ncop=<%d> printdlg=<%c> options=<%c>",
                                  request.fontSize, request.fontType, request.rowLength, request.copies,
                                  request.printerDialog ? 'S' : 'N', request.optionsDialog ? 'S' : 'N')
                 .c_str(),
             -8);
    const int result = PrintOutputLinks().printFile ? PrintOutputLinks().printFile(request) : -1000;
    LogEvent(PrintfFormat::Format("%d", result).c_str(), -7);
    if (result != 0 && !request.printFile.empty()) std::remove(request.printFile.c_str());
    if (result == -10) ShowMessage(nullptr, PrintMessages::Text(PrintMessages::PrintCancelled).c_str());
    else if (result != 0 && result != -1000)
        ErrorBox::Show(PrintMessages::Format(PrintMessages::PrintLibraryError, result));
    return result;
}
