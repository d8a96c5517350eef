#include "InstallationSettings.h"

#include "platform/Folders.h"
#include "platform/IniFile.h"

#include <algorithm>
#include <cctype>

std::string InstallationSettings::File() {
    return Folders::CommonData() + "/VantexKORMA/qvkorma.ini";
}

MailSettings InstallationSettings::ReadMail(const std::string& file) {
    MailSettings mail;
    std::string transport = IniFile::Read(file, "MAIL", "TRANSPORT", "");
    std::transform(transport.begin(), transport.end(), transport.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    if (transport == "OUTBOX") mail.transport = MailTransport::Outbox;
    mail.outboxFolder = IniFile::Read(file, "MAIL", "OUTBOX", "");
    mail.sender = IniFile::Read(file, "MAIL", "SENDER", "");
    return mail;
}
