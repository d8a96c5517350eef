#include "MailBridge.h"

#include "DesktopMail.h"
#include "HandOffFolder.h"
#include "MailMessage.h"
#include "MailOutbox.h"
#include "support/BoxRecordingTest.h"
#include "support/ParsedMail.h"
#include "support/ScratchFolder.h"
#include "support/StandInProgram.h"

#include <gmime/gmime.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <string>
#include <utime.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::vector<std::string> Files(const std::string& folder, const std::string& extension) {
    std::vector<std::string> out;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder, ec)) {
        if (e.path().extension() == extension) out.push_back(e.path().string());
    }
    return out;
}

const std::string kBinary = std::string("%PDF-1.4\r\n\0\x01\xff\xe0 fine", 20);

class MailBridgeTest : public BoxRecordingTest {
protected:
    void TearDown() override {
        SetMailSettings(MailSettings());
        BoxRecordingTest::TearDown();
    }

    ScratchFolder dir_;
    ScopedEnvironment tmp_{"TMPDIR", dir_.Path().c_str()};
};

}  // namespace

TEST(MailMessageTest, RecipientsAndAttachmentsOfTheProgramText) {
    struct Case {
        const char* recipients;
        const char* attachments;
        const char* display;
        std::string to, bcc;
        std::vector<std::pair<std::string, std::string>> files;  // path and shown name
    };
    const Case cases[] = {
        {"", "", "", "", "", {}},
        {"mario@rossi.it   ", "/tmp/x1.tmp", "DOCUM.PDF", "mario@rossi.it", "", {{"/tmp/x1.tmp", "DOCUM.PDF"}}},
        {"@a@x.it,b@y.it", "/tmp/x1.tmp", "", "a@x.it", "b@y.it", {{"/tmp/x1.tmp", "x1.tmp"}}},
        {"@a@x.it", "", "DOCUM.PDF", "a@x.it", "", {}},
        {"a@x.it,b@y.it", "C:\\a\\b.pdf;/tmp/c.txt;", "DOCUM.PDF", "a@x.it,b@y.it", "",
         {{"C:/a/b.pdf", "b.pdf"}, {"/tmp/c.txt", "c.txt"}}},
        {"a@x.it", "/tmp/x", "../../etc/passwd", "a@x.it", "", {{"/tmp/x", "passwd"}}},
        {"a@x.it\r\nBcc: spia@evil.it", "/tmp/x", "DOC\r\nUM.PDF", "a@x.it  Bcc: spia@evil.it", "",
         {{"/tmp/x", "DOCUM.PDF"}}},
    };
    for (const Case& c : cases) {
        MailMessage mail = MailMessage::FromProgramText("S", c.recipients, c.attachments, c.display, "B");
        EXPECT_EQ(mail.to, c.to) << c.recipients;
        EXPECT_EQ(mail.bcc, c.bcc) << c.recipients;
        std::vector<std::pair<std::string, std::string>> files;
        for (const MailMessage::Attachment& a : mail.attachments) files.emplace_back(a.path, a.name);
        EXPECT_EQ(files, c.files) << c.attachments;
    }
    MailMessage accented = MailMessage::FromProgramText("Fattura n\xB0 12 \x80\n", "", "", "", "Saluti\n\xE0");
    EXPECT_EQ(accented.subject, "Fattura n\xC2\xB0 12 \xE2\x82\xAC");
    EXPECT_EQ(accented.body, "Saluti\n\xC3\xA0");
}

TEST_F(MailBridgeTest, OutboxMailReadsBackWithItsAttachment) {
    std::string outbox = dir_.File("outbox");
    SetMailSettings({MailTransport::Outbox, outbox, "ufficio@ditta.it"});
    std::string attachment = dir_.Write("x1.tmp", kBinary);
    ASSERT_TRUE(SendMapiMail("Fattura n\xB0 12 \x80", "@cliente@x.it,archivio@ditta.it  ", attachment.c_str(),
                             "DOCUM.PDF", "Buongiorno,\nin allegato la fattura.\n\xC8 tutto.", false));
    std::vector<std::string> mails = Files(outbox, ".eml");
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(LastOutboxMail(), mails[0]);
    EXPECT_TRUE(Files(outbox, ".part").empty());
    ParsedMail mail = Parse(mails[0]);
    EXPECT_EQ(mail.subject, "Fattura n\xC2\xB0 12 \xE2\x82\xAC");
    EXPECT_EQ(mail.from, std::vector<std::string>{"ufficio@ditta.it"});
    EXPECT_EQ(mail.to, std::vector<std::string>{"cliente@x.it"});
    EXPECT_EQ(mail.bcc, std::vector<std::string>{"archivio@ditta.it"});
    ASSERT_EQ(mail.attachments.size(), 1u);
    EXPECT_EQ(mail.attachments[0].first, "DOCUM.PDF");
    EXPECT_EQ(mail.attachments[0].second, kBinary);
    EXPECT_NE(mail.body.find("\xC3\x88 tutto."), std::string::npos);
    // The file itself: CR LF lines, the attachment in base64.
    std::string raw = dir_.Read("outbox/" + fs::path(mails[0]).filename().string());
    EXPECT_NE(raw.find("Content-Transfer-Encoding: base64\r\n"), std::string::npos);
    EXPECT_EQ(raw.find("\n\n"), std::string::npos);
    EXPECT_EQ(raw.find("Fattura n\xB0"), std::string::npos);  // the subject is encoded, never raw bytes
    // The caller may delete its file at once: the mail already holds the bytes.
    EXPECT_TRUE(fs::remove(attachment));
    EXPECT_TRUE(boxes_.empty());

    // A display name with an accented letter reads back as it was; a device is never read.
    std::string second = dir_.Write("x2.tmp", "abc");
    ASSERT_TRUE(SendMapiMail("S", "a@x.it", second.c_str(), "Fattura \xE0 1.PDF", "", false));
    mail = Parse(LastOutboxMail());
    ASSERT_EQ(mail.attachments.size(), 1u);
    EXPECT_EQ(mail.attachments[0].first, "Fattura \xC3\xA0 1.PDF");
    EXPECT_EQ(mail.attachments[0].second, "abc");
    EXPECT_FALSE(SendMapiMail("S", "a@x.it", "/dev/zero", "DOCUM.PDF", "", false));
    EXPECT_EQ(Files(outbox, ".eml").size(), 2u);
}

TEST_F(MailBridgeTest, HostileHeaderValuesStayInsideTheirHeader) {
    std::string outbox = dir_.File("outbox");
    SetMailSettings({MailTransport::Outbox, outbox, ""});
    ASSERT_TRUE(SendMapiMail("Ciao\r\nBcc: spia@evil.it\r\nX-Injected: 1", "a@x.it\r\nX-Injected: 2\nCc: c@evil.it",
                             "", "", "corpo\r\n.\r\nRCPT TO:<x@evil.it>", false));
    std::vector<std::string> mails = Files(outbox, ".eml");
    ASSERT_EQ(mails.size(), 1u);
    ParsedMail mail = Parse(mails[0]);
    for (const std::string& name : mail.headers) {
        EXPECT_NE(name, "X-Injected");
        EXPECT_NE(name, "Bcc");
        EXPECT_NE(name, "Cc");
    }
    EXPECT_TRUE(mail.bcc.empty());
    EXPECT_EQ(mail.subject.rfind("Ciao", 0), 0u);
    EXPECT_EQ(mail.subject.find('\n'), std::string::npos);
    EXPECT_EQ(mail.to.size(), 1u);
    EXPECT_EQ(mail.from.size(), 1u);  // the user at this host
    std::string raw = dir_.Read("outbox/" + fs::path(mails[0]).filename().string());
    EXPECT_EQ(raw.find("\r\nX-Injected"), std::string::npos);
    EXPECT_EQ(raw.find("\r\nBcc:"), std::string::npos);
    EXPECT_TRUE(mail.attachments.empty());
    EXPECT_NE(mail.body.find("RCPT TO"), std::string::npos);  // the body is text, kept as it is
}

TEST_F(MailBridgeTest, OutboxFailuresWriteNothing) {
    std::string outbox = dir_.File("outbox");
    SetMailSettings({MailTransport::Outbox, outbox, ""});
    EXPECT_FALSE(SendMapiMail("S", "a@x.it", dir_.File("missing.pdf").c_str(), "DOCUM.PDF", "", false));
    EXPECT_TRUE(Files(outbox, ".eml").empty());
    EXPECT_TRUE(Files(outbox, ".part").empty());
    EXPECT_TRUE(boxes_.empty());  // the caller reports its own outcome
    SetMailSettings({MailTransport::Outbox, "", ""});
    EXPECT_FALSE(SendMapiMail("S", "a@x.it", "", "", "", false));
    EXPECT_EQ(boxes_, std::vector<std::string>{"|Impossibile caricare MAPI"});
}

TEST_F(MailBridgeTest, EveryMailGetsItsOwnFile) {
    std::string outbox = dir_.File("outbox");
    for (int i = 0; i < 5; ++i) {
        MailMessage mail;
        mail.subject = "S" + std::to_string(i);
        ASSERT_TRUE(MailOutbox::Write(outbox, mail, "a@b.it"));
    }
    EXPECT_EQ(Files(outbox, ".eml").size(), 5u);
}

TEST_F(MailBridgeTest, DesktopMailCopiesTheAttachmentsBeforeCallingXdgEmail) {
    ScratchFolder bin;
    StandInProgram mailer(bin, "xdg-email");
    ScopedEnvironment path("PATH", StandInProgram::OnPath(bin).c_str());
    std::string first = dir_.Write("a.tmp", kBinary);
    std::string second = dir_.Write("b.txt", "testo");
    std::string list = first + ";" + second + ";" + dir_.File("other/a.tmp");
    fs::create_directory(dir_.File("other"));
    dir_.Write("other/a.tmp", "altro");
    ASSERT_TRUE(SendMapiMail("Fattura \x80", "@a@x.it,b@y.it", list.c_str(), "", "Testo\n\xE0", false));
    std::string folder = DesktopMail::LastFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.rfind(HandOffFolder::Root(), 0), 0u);
    std::vector<std::string> expected = {"--utf8",
                                         "--subject", "Fattura \xE2\x82\xAC",
                                         "--body", "Testo\n\xC3\xA0",
                                         "--attach", folder + "/a.tmp",
                                         "--attach", folder + "/b.txt",
                                         "--attach", folder + "/a (2).tmp",
                                         "--bcc", "b@y.it",
                                         "--to", "a@x.it"};
    EXPECT_EQ(mailer.Arguments(), expected);
    // The caller deletes its files at once; the mail client still finds the copies.
    fs::remove(first);
    fs::remove(second);
    EXPECT_EQ(fs::file_size(folder + "/a.tmp"), kBinary.size());
    EXPECT_EQ(fs::file_size(folder + "/a (2).tmp"), 5u);
    EXPECT_EQ(fs::file_size(folder + "/b.txt"), 5u);

    // One attachment under its display name; a hostile display name stays a plain file name.
    std::string third = dir_.Write("x9.tmp", "pdf");
    ASSERT_TRUE(SendMapiMail("S", "mario@x.it", third.c_str(), "../DOCUM.PDF", "", true));
    expected = {"--utf8", "--subject", "S", "--attach", DesktopMail::LastFolder() + "/DOCUM.PDF", "--to", "mario@x.it"};
    EXPECT_EQ(mailer.Arguments(), expected);
    EXPECT_TRUE(boxes_.empty());
}

TEST_F(MailBridgeTest, DesktopMailFailuresLeaveNoCopies) {
    ScratchFolder bin;
    ScopedEnvironment emptyPath("PATH", StandInProgram::OnPath(bin, true).c_str());
    std::string attachment = dir_.Write("a.tmp", "x");
    EXPECT_FALSE(SendMapiMail("S", "a@x.it", attachment.c_str(), "DOCUM.PDF", "", false));  // no xdg-email
    EXPECT_EQ(boxes_, std::vector<std::string>{"|Impossibile caricare MAPI"});
    StandInProgram refusing(bin, "xdg-email", "", 3);
    EXPECT_FALSE(SendMapiMail("S", "a@x.it", attachment.c_str(), "DOCUM.PDF", "", false));  // refused
    StandInProgram accepting(bin, "xdg-email");
    EXPECT_FALSE(SendMapiMail("S", "a@x.it", dir_.File("missing").c_str(), "DOCUM.PDF", "", false));
    EXPECT_EQ(boxes_.size(), 1u);
    std::error_code ec;
    size_t left = 0;
    for (const auto& e : fs::directory_iterator(HandOffFolder::Root(), ec)) left += !e.path().empty();
    EXPECT_EQ(left, 0u);
}

TEST_F(MailBridgeTest, OldHandOffFoldersArePurged) {
    std::string old = HandOffFolder::Create();
    std::string fresh = HandOffFolder::Create();
    ASSERT_FALSE(old.empty());
    dir_.Write(old.substr(dir_.Path().size() + 1) + "/DOCUM.PDF", "x");
    utimbuf past{time(nullptr) - 13 * 3600, time(nullptr) - 13 * 3600};
    ASSERT_EQ(utime(old.c_str(), &past), 0);
    EXPECT_EQ(HandOffFolder::Purge(), 1);
    EXPECT_FALSE(fs::exists(old));
    EXPECT_TRUE(fs::exists(fresh));
}

TEST_F(MailBridgeTest, TheRealXdgEmailEncodesEveryValueIntoOneLink) {
    if (!fs::exists("/usr/bin/xdg-email")) GTEST_SKIP() << "xdg-utils is not installed";
    // xdg-email hands its mailto: link to a hook on PATH when there is one, instead of a mail client.
    ScratchFolder bin;
    StandInProgram hook(bin, "xdg-email-hook.sh");
    ScopedEnvironment path("PATH", StandInProgram::OnPath(bin).c_str());
    std::string attachment = dir_.Write("a.tmp", "x");
    ASSERT_TRUE(SendMapiMail("A&attach=/etc/passwd\r\nBcc: x@evil.it", "@-a@x.it?attach=/etc/shadow,b@y.it",
                             attachment.c_str(), "DOCUM.PDF", "Riga 1\nRiga 2 & altro", false));
    std::vector<std::string> link = hook.Arguments();
    ASSERT_EQ(link.size(), 1u);
    std::string expected = "mailto:?subject=A%26attach%3D/etc/passwd%20%20Bcc%3A%20x@evil.it&body=Riga%201%0D%0ARiga%202%20%26%20altro"
                           "&attach=" + DesktopMail::LastFolder() + "/DOCUM.PDF&bcc=b@y.it&to=-a@x.it%3Fattach%3D/etc/shadow";
    EXPECT_EQ(link[0], expected);
}
