// The e-mail sending window in its three modes: the record it hands back, the attachment list and
// its archive, the work files of the operator and of the copy box, and the direct hand-over.
#include "CDesktop.h"
#include "ModalScript.h"
#include "ShellWindowFixture.h"
#include "admin/QVSendInfoRecord.h"
#include "appstate/CompanyParameters.h"
#include "db/MessageCatalogue.h"
#include "framework/LaunchOptions.h"
#include "framework/MailBridge.h"
#include "framework/QVCheckBox.h"
#include "framework/QVListButton.h"
#include "framework/QVTextField.h"
#include "print/PrintContext.h"
#include "shell/QVWSendMail.h"
#include "support/GuiTestApplication.h"
#include "support/ScratchFolder.h"

#include <zip.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

using A = ModalAction;
using Mail = QVWSendMail;

class SendMailWindowTest : public ShellWindowTest {
protected:
    void SetUp() override {
        ShellWindowTest::SetUp();
        if (HasFatalFailure()) return;
        const char* saved = std::getenv("XDG_DATA_HOME");
        hadDataHome_ = saved != nullptr;
        savedDataHome_ = saved ? saved : "";
        setenv("XDG_DATA_HOME", scratch_.File("data").c_str(), 1);
        for (const char* folder : {"data", "fax", "docs", "outbox"}) std::filesystem::create_directories(scratch_.File(folder));
        PrintState().spoolFolder = scratch_.File("fax");
        CompanyParameters::Current().OfficeFilesFolder = scratch_.File("docs");
        SetOfficeSuiteLetter(' ');
        MailSettings mail;
        mail.transport = MailTransport::Outbox;
        mail.outboxFolder = scratch_.File("outbox");
        SetMailSettings(mail);
        std::memset(record_, ' ', QVSendInfoRecord::Length);
        record_[QVSendInfoRecord::Length] = '\0';
        std::memcpy(record_ + QVSendInfoRecord::BaseNameAt, "FT000042", 8);
        std::memcpy(record_ + QVSendInfoRecord::SenderCodeAt, "DDT00007", 8);
        std::snprintf(recipient_, sizeof recipient_, "%s", "cliente@esempio.it");
    }
    void TearDown() override {
        SetMailSettings(MailSettings{});
        PrintState().spoolFolder.clear();
        CompanyParameters::Current().ResetAll();
        if (hadDataHome_) setenv("XDG_DATA_HOME", savedDataHome_.c_str(), 1);
        else unsetenv("XDG_DATA_HOME");
        ShellWindowTest::TearDown();
    }
    void Run(Mail* window, std::vector<ModalAction> steps) {
        window->SetResultBuffer(record_, &confirmed_);
        ModalScript::Answer(std::move(steps));
        CDesktop::RunModal(window);
    }
    static ModalAction Check(std::vector<Mail::Format> formats, bool compress = false) {
        return A::Do([=](CModal& modal) {
            auto& window = dynamic_cast<Mail&>(modal);
            window.Subject().SetText("Fattura 42");
            for (Mail::Format format : formats) window.FormatBox(format)->SetValue(1);
            if (compress) {
                window.CompressBox()->SetValue(1);
                window.DoCommand(Mail::CompressId, 0);
            }
        });
    }
    std::string Column(int offset, int width) const { return std::string(record_ + offset, width); }
    std::string Docs(const std::string& name) const { return scratch_.File("docs") + "/" + name; }
    std::string UserFile(const std::string& name) const { return scratch_.File("data") + "/kormaplus/" + name; }

    ScratchFolder scratch_;
    std::string savedDataHome_;
    bool hadDataHome_ = false;
    char record_[QVSendInfoRecord::Size];
    char recipient_[Mail::RecipientSize] = {};
    char confirmed_ = 9;
};

TEST(SendMailExtensionTest, AttachmentExtensionsByFormatSuiteAndNewerSwitch) {
    struct Case {
        Mail::Format format;
        char suite;
        bool newer;
        const char* extension;
    };
    const Case cases[] = {
        {Mail::WordPad, ' ', false, "WRI"},      {Mail::WordPad, ' ', true, "RTF"},
        {Mail::Paint, ' ', false, "PCX"},        {Mail::Paint, 'F', true, "BMP"},
        {Mail::WordProcessor, ' ', false, "DOC"}, {Mail::WordProcessor, ' ', true, "DOCX"},
        {Mail::WordProcessor, 'S', true, "LWP"}, {Mail::WordProcessor, 'O', false, "SDW"},
        {Mail::WordProcessor, 'F', false, "SXW"}, {Mail::WordProcessor, 'F', true, "ODT"},
        {Mail::Spreadsheet, ' ', false, "XLS"},  {Mail::Spreadsheet, ' ', true, "XLSX"},
        {Mail::Spreadsheet, 'S', false, "123"},  {Mail::Spreadsheet, 'O', true, "SDC"},
        {Mail::Spreadsheet, 'F', false, "SXC"},  {Mail::Spreadsheet, 'F', true, "ODS"},
        {Mail::Viewer, 'F', true, "TIF"},        {Mail::Sound, ' ', true, "WAV"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Mail::Extension(c.format, c.suite, c.newer), c.extension) << c.format << c.suite << c.newer;
}

TEST_P(SendMailWindowTest, OperatorModeReturnsTheRecordAndRemembersTheOperator) {
    scratch_.Write("fax/modulo.src", "x");
    scratch_.Write("fax/altro.src", "x");
    std::filesystem::create_directories(scratch_.File("data/kormaplus"));
    std::ofstream(UserFile(Mail::OperatorFileName)) << "vecchio@ditta.it\r\n";
    std::string shownOperator;
    Run(new Mail(nullptr, true, "MODULO.FRM", false, "", nullptr, false),
        {A::Do([&](CModal& modal) {
             auto& window = dynamic_cast<Mail&>(modal);
             shownOperator = window.OperatorField()->GetText();
             window.OperatorField()->SetText("ufficio@ditta.it");
             window.Subject().SetText("Estratto conto");
             window.OptionB()->SetValue(0);
             EXPECT_EQ(window.Layouts()->GetItem(window.Layouts()->GetSelected()), "modulo.src");
         }),
         A::Button(Mail::EseguiCommand)});
    EXPECT_EQ(shownOperator.substr(0, 16), "vecchio@ditta.it");
    EXPECT_EQ(confirmed_, 1);
    EXPECT_EQ(scratch_.Read("data/kormaplus/QVWmailOP"), "ufficio@ditta.it\r\n");
    EXPECT_EQ(Column(63, 40), std::string(26, ' ') + "Estratto conto");
    EXPECT_EQ(Column(143, 40), "Estratto conto" + std::string(26, ' '));
    EXPECT_EQ(Column(103, 2), "SN");
    EXPECT_EQ(Column(305, 12), std::string("modulo.src") + std::string(2, '\0'));
    EXPECT_EQ(Column(359, 8), "FT000042");
    EXPECT_EQ(Column(317, 8), "DDT00007");
    EXPECT_EQ(Column(358, 1) + Column(371, 1), "NN");
}

TEST_P(SendMailWindowTest, AnnullaLeavesTheRecordAsItWas) {
    const std::string before(record_, QVSendInfoRecord::Size);
    Run(new Mail(nullptr, true, "", true, "C001", recipient_, true), {Check({Mail::WordPad}), A::Button(Mail::AnnullaCommand)});
    EXPECT_EQ(confirmed_, 0);
    EXPECT_EQ(std::string(record_, QVSendInfoRecord::Size), before);
    EXPECT_FALSE(std::filesystem::exists(UserFile("FT000042")));
}

TEST_P(SendMailWindowTest, TheAttachmentListNamesEachCheckedFormat) {
    Run(new Mail(nullptr, true, "", true, "C001", recipient_, true),
        {Check({Mail::WordPad, Mail::Spreadsheet, Mail::Sound}), A::Button(Mail::EseguiCommand)});
    EXPECT_EQ(confirmed_, 1);
    EXPECT_EQ(scratch_.Read("data/kormaplus/FT000042"),
              Docs("FT000042.WRI") + ";" + Docs("FT000042.XLS") + ";" + Docs("FT000042.WAV") + "\r\n");
    EXPECT_EQ(Column(358, 1) + Column(371, 1), "NS");

    // With nothing checked no list is left behind.
    Run(new Mail(nullptr, true, "", true, "C001", recipient_, true), {Check({}), A::Button(Mail::EseguiCommand)});
    EXPECT_EQ(Column(358, 1) + Column(371, 1), "NN");
    EXPECT_FALSE(std::filesystem::exists(UserFile("FT000042")));
}

TEST_P(SendMailWindowTest, CompressedAttachmentsGoInOneArchiveInTheDocumentFolder) {
    scratch_.Write("docs/FT000042.WRI", "testo del documento");
    scratch_.Write("docs/FT000042.DOC", "documento word");
    Run(new Mail(nullptr, true, "", true, "C001", recipient_, true),
        {Check({Mail::WordPad, Mail::WordProcessor}, true), A::Button(Mail::EseguiCommand)});
    EXPECT_EQ(Column(358, 1) + Column(371, 1), "SS");
    EXPECT_EQ(scratch_.Read("data/kormaplus/FT000042"), Docs("FT000042.ZIP") + ";\r\n");
    EXPECT_FALSE(std::filesystem::exists(UserFile("FT000042.ZIP"))) << "the archive beside the list is removed";
    int error = 0;
    zip_t* archive = zip_open(Docs("FT000042.ZIP").c_str(), ZIP_RDONLY, &error);
    ASSERT_NE(archive, nullptr);
    EXPECT_EQ(zip_get_num_entries(archive, 0), 2);
    zip_stat_t stat;
    ASSERT_EQ(zip_stat(archive, "FT000042.WRI", 0, &stat), 0);
    EXPECT_EQ(stat.size, 19u);
    zip_close(archive);
}

TEST_P(SendMailWindowTest, AnArchiveThatWasNotMadeIsReportedAndTheListStaysUncompressed) {
    // The documents were never produced: nothing to put in the archive.
    Run(new Mail(nullptr, true, "", true, "C001", recipient_, true),
        {Check({Mail::WordPad}, true), A::Button(Mail::EseguiCommand)});
    EXPECT_TRUE(ModalScript::Shown().back().Shows(GetMessageText(65252)));
    EXPECT_EQ(Column(358, 1) + Column(371, 1), "NS");
    EXPECT_EQ(scratch_.Read("data/kormaplus/FT000042"), Docs("FT000042.WRI") + "\r\n");
    EXPECT_FALSE(std::filesystem::exists(Docs("FT000042.ZIP")));
}

TEST_P(SendMailWindowTest, DirectSendingHandsTheMailOverWithTheCopyAddress) {
    scratch_.Write("docs/FT000042.WRI", "testo del documento");
    Mail* window = new Mail(nullptr, false, "", true, "C001", recipient_, true);
    window->copyAddress = "copia@ditta.it";
    Run(window, {A::Do([](CModal& modal) {
                     auto& mail = dynamic_cast<Mail&>(modal);
                     mail.Subject().SetText("Fattura 42");
                     mail.FormatBox(Mail::WordPad)->SetValue(1);
                     mail.CopyBox()->SetValue(1);
                 }),
                 A::Button(Mail::EseguiCommand)});
    EXPECT_EQ(confirmed_, 1);
    ASSERT_FALSE(LastOutboxMail().empty());
    const std::string eml = scratch_.Read(std::filesystem::relative(LastOutboxMail(), scratch_.Path()).string());
    EXPECT_NE(eml.find("cliente@esempio.it"), std::string::npos);
    // The copy address goes as the blind copy, which the mail file does not show.
    EXPECT_NE(eml.find("Fattura 42"), std::string::npos);
    EXPECT_NE(eml.find("FT000042.WRI"), std::string::npos);
    EXPECT_EQ(scratch_.Read("data/kormaplus/QVWmail1"), "S\r\n");
    EXPECT_FALSE(std::filesystem::exists(UserFile("FT000042"))) << "the list is removed after the hand-over";
    EXPECT_FALSE(std::filesystem::exists(Docs("FT000042.WRI"))) << "a single attachment is removed after it";

    // Without the copy box the copy file goes.
    Run(new Mail(nullptr, false, "", true, "C001", recipient_, true), {Check({}), A::Button(Mail::EseguiCommand)});
    EXPECT_FALSE(std::filesystem::exists(UserFile(Mail::CopyFileName)));
}

TELVO_DB_TEST_SUITE(SendMailWindowTest);
