// The installation's mail setting: the outbox folder when the file asks for it, else the desktop's
// mail client.
#include "app/InstallationSettings.h"

#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

namespace {

TEST(InstallationSettings, TheMailSectionChoosesTheTransport) {
    struct Case {
        const char* name;
        const char* file;  // nullptr: no file at all
        MailTransport transport;
        const char* outbox;
        const char* sender;
    };
    const Case cases[] = {
        {"no file", nullptr, MailTransport::Desktop, "", ""},
        {"no mail section", "[GLOBAL]\nAUTOCLOSE=1\n", MailTransport::Desktop, "", ""},
        {"outbox", "[MAIL]\nTRANSPORT=OUTBOX\nOUTBOX=/var/spool/telvo\nSENDER=ufficio@example.it\n",
         MailTransport::Outbox, "/var/spool/telvo", "ufficio@example.it"},
        {"outbox in small letters", "[MAIL]\nTRANSPORT=outbox\nOUTBOX=/tmp/out\n", MailTransport::Outbox, "/tmp/out", ""},
        {"another word", "[MAIL]\nTRANSPORT=MAPI\nOUTBOX=/tmp/out\n", MailTransport::Desktop, "/tmp/out", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder folder;
        std::string file = c.file ? folder.Write("qvkorma.ini", c.file) : folder.File("qvkorma.ini");
        MailSettings mail = InstallationSettings::ReadMail(file);
        EXPECT_EQ(mail.transport, c.transport);
        EXPECT_EQ(mail.outboxFolder, c.outbox);
        EXPECT_EQ(mail.sender, c.sender);
    }
}

}  // namespace
