#pragma once
// A preview print of prepared lines kept in its spool file, as the print dialog holds it, with the
// user's data folder, settings file, document folder and mail outbox in scratch folders.
#include "framework/MailBridge.h"
#include "framework/UserSettings.h"
#include "print-windows/KeptPrint.h"
#include "print-windows/PrintWindowLinks.h"
#include "print/PrintTestFixture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

class KeptPrintBase : protected PrintTestBase {
protected:
    void SetUpKept() {
        SetUpPrint();
        const char* data = std::getenv("XDG_DATA_HOME");
        savedData_ = data ? data : "";
        hadData_ = data != nullptr;
        setenv("XDG_DATA_HOME", userData.Path().c_str(), 1);
        SetUserSettingsFile(folder.File("UTENTE.USR").c_str());
        std::filesystem::create_directory(folder.File("documenti"));
        PrintState().documentFolder = folder.File("documenti");
        RegisterPrintWindows();
        // The preview only noted, as the capture does; the dialog tests open the dialog themselves.
        PrintOutputLinks().openPrintDialog = [this](const PreviewRequest& request) -> PrintDialogLink* {
            capture.previews.push_back(request);
            return nullptr;
        };
        MailSettings mail;
        mail.transport = MailTransport::Outbox;
        mail.outboxFolder = folder.File("posta");
        std::filesystem::create_directory(mail.outboxFolder);
        SetMailSettings(mail);
    }
    void TearDownKept() {
        SetMailSettings(MailSettings());
        PrintWindowLinks() = PrintWindowFactories();
        SetUserSettingsFile("");
        if (hadData_) setenv("XDG_DATA_HOME", savedData_.c_str(), 1);
        else unsetenv("XDG_DATA_HOME");
        TearDownPrint();
    }
    // Prints the rows to a preview and keeps the print as the dialog would.
    KeptPrint Keep(const std::vector<std::vector<std::string>>& rows, const char* heading1 = "ELENCO CLIENTI") {
        record_ = std::make_unique<PrintLinesRecord>(rows);
        capture.job.SetHeadings(1, heading1, "Intestazione 2", "");
        capture.job.SetTitle("Clienti");
        spool = capture.PreviewSpool(*record_);
        const PreviewRequest& request = capture.previews.back();
        KeptPrint print;
        print.spoolPath = request.file;
        print.records = request.records;
        print.title = request.title;
        print.heading1 = request.heading1;
        print.heading2 = request.heading2;
        print.heading3 = request.heading3;
        print.headingsOn = request.headingsOn;
        print.fixedLayout = request.fixedLayout;
        print.registerLayout = request.registerLayout;
        print.formName = request.formName;
        print.fontSizeOverride = request.fontSize;
        print.copies = request.copies;
        return print;
    }
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // The spool's records as CR LF lines of their 220 characters.
    static std::string AsTextLines(const std::string& spool) {
        std::string text;
        for (size_t at = 0; at + 221 <= spool.size(); at += 221) text += spool.substr(at, 220) + "\r\n";
        return text;
    }

    PrintCapture capture;
    ScratchFolder userData;
    std::string spool;

private:
    std::unique_ptr<PrintLinesRecord> record_;
    std::string savedData_;
    bool hadData_ = false;
};

class KeptPrintTest : public ::testing::Test, protected KeptPrintBase {
protected:
    void SetUp() override { SetUpKept(); }
    void TearDown() override { TearDownKept(); }
};
