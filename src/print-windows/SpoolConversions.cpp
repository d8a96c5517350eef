#include "SpoolConversions.h"

#include "KeptPrint.h"
#include "PdfConversion.h"
#include "PrintWindowMessages.h"
#include "SpoolRecords.h"
#include "admin/QVFile.h"
#include "framework/FolderServices.h"
#include "framework/MailBridge.h"
#include "framework/OfficeBridge.h"
#include "framework/MessageFunctions.h"
#include "kit/CWindow.h"
#include "kit/Cursor.h"
#include "kit/ErrorBox.h"
#include "kit/FileDialog.h"
#include "platform/Folders.h"
#include "platform/PrintfFormat.h"
#include "platform/TempFile.h"
#include "print/PrintContext.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

std::string Padded(const std::string& text) {
    std::string line = text.substr(0, SpoolRecords::TextWidth);
    line.resize(SpoolRecords::TextWidth, ' ');
    return line;
}

std::string CarryText(const std::string& text) {
    char carry[71];
    std::snprintf(carry, sizeof carry, "%70.70s", text.c_str());
    return carry;
}

bool IsBlank(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

std::string Subject(const KeptPrint& print) {
    return SpoolRecords::Trimmed(IsBlank(print.heading1) ? print.title : print.heading1);
}

class BusyCursor {
public:
    explicit BusyCursor(CWindow* window) : window_(window) { SetWindowCursor(window_, Cursor::Busy); }
    ~BusyCursor() { SetWindowCursor(window_, Cursor::Arrow); }

private:
    CWindow* window_;
};

}  // namespace

bool SpoolConversions::WriteText(const KeptPrint& print, const std::string& path) {
    std::remove(path.c_str());
    QVFile file(path.c_str());
    if (!file.IsOpen()) return false;
    bool ok = true;
    const bool read = SpoolRecords::Each(print.spoolPath, [&](const std::string& text, char marker) {
        const std::string line = marker == SpoolRecords::FormFeed && print.carryLineOn ? Padded("") : text;
        ok = file.WriteLine(line.c_str()) >= 0;
        return ok;
    });
    return ok && read;
}

bool SpoolConversions::SaveAsText(CWindow* parent, const KeptPrint& print) {
    char documents[4096] = "";
    GetDocumentsFolder(documents, sizeof documents);
    std::string path;
    if (!FileDialog::Save(parent, PrintWindowMessages::Text(PrintWindowMessages::SavePrompt), documents,
                          "Testo (*.txt)", path))
        return false;
    BusyCursor busy(parent);
    if (!WriteText(print, path)) {
        ErrorBox::Show(PrintWindowMessages::Format(PrintWindowMessages::SaveFailed, path, std::strerror(errno)));
        return false;
    }
    return true;
}

void SpoolConversions::WordHeader(const KeptPrint& print, const std::string& today, const std::string& companyName,
                                  std::string header[4]) {
    const PrintContext& context = PrintState();
    if (!print.fresh) {
        header[0] = print.workLines[0];
        header[1] = print.workLines[1];
    } else if (print.registerLayout || !print.headingsOn) {
        header[0] = header[1] = "  ";
    } else {
        header[0] = PrintfFormat::Format("[%5.5s:%4.4s]  %s", context.companyCode.c_str(), context.year.c_str(),
                                         print.heading1.c_str());
        const std::string day = today.size() >= 8 ? today : std::string(8, ' ');
        header[1] = PrintfFormat::Format("%2.2s/%2.2s/%4.4s    %s", day.substr(6, 2).c_str(), day.substr(4, 2).c_str(),
                                         day.substr(0, 4).c_str(), companyName.c_str());
    }
    header[2] = print.heading2;
    header[3] = print.heading3;
}

bool SpoolConversions::ToWordProcessor(const KeptPrint& print, const std::string& today, const std::string& companyName) {
    const std::string path = TempFile::Create(Folders::Private(), "KMX", ".TXT");
    if (path.empty()) return false;
    size_t longest = 0;
    bool ok = true;
    {
        QVFile file(path.c_str());
        const auto write = [&](const std::string& line) {
            longest = std::max(longest, SpoolRecords::Trimmed(line).size());
            ok = ok && file.WriteLine(line.c_str()) >= 0;
        };
        if (print.carryLineOn) write(Padded(CarryText(print.carryLine)));
        ok = SpoolRecords::Each(print.spoolPath, [&](const std::string& text, char marker) {
                 if (marker == SpoolRecords::FormFeed) {
                     if (print.carryLineOn) {
                         write("");
                         write(Padded(CarryText(text.substr(1))));
                     }
                 } else if (marker != SpoolRecords::Heading) {
                     write(text);
                 }
                 return ok;
             }) && ok;
    }
    if (ok && StartWordProcessor()) {
        SetDocumentOrientation(longest > 80 ? 1 : 0);
        SetDocumentFont("Courier New", static_cast<int>(print.fontSize), print.bold, print.italic, 0);
        std::string header[4];
        WordHeader(print, today, companyName, header);
        SetDocumentHeader(header[0].c_str(), header[1].c_str(), header[2].c_str(), header[3].c_str());
        AppendDocumentFile(path.c_str());
        ShowWordProcessor();
    } else if (!ok) {
        ErrorBox::Show(PrintWindowMessages::Format(PrintWindowMessages::SaveFailed, path, std::strerror(errno)));
    }
    std::remove(path.c_str());
    return ok;
}

bool SpoolConversions::Mail(const KeptPrint& print, bool pdf, const std::string& recipient) {
    const std::string base = TempFile::Create(Folders::Private(), "KMX", "");
    if (base.empty()) return false;
    std::string attachment = base;
    bool sent = false;
    if (pdf) {
        if (PdfConversion::Make(print, PdfConversion::ForMail, attachment) >= 0)
            sent = SendMapiMail(Subject(print).c_str(), recipient.c_str(), attachment.c_str(),
                                PrintWindowMessages::Text(PrintWindowMessages::PdfAttachment).c_str(), "", true);
    } else if (WriteText(KeptPrint{print.spoolPath}, attachment)) {
        sent = SendMapiMail(Subject(print).c_str(), "", attachment.c_str(),
                            PrintWindowMessages::Text(PrintWindowMessages::TextAttachment).c_str(), "", true);
    } else {
        ErrorBox::Show(PrintWindowMessages::Format(PrintWindowMessages::SaveFailed, attachment, std::strerror(errno)));
    }
    std::remove(attachment.c_str());
    std::remove(base.c_str());
    return sent;
}
