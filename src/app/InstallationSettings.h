#pragma once
#include "framework/MailBridge.h"

#include <string>

// The settings of the installation, shared by every user of the machine: a profile file in the
// common data folder. Section "MAIL" chooses how the program sends mail: TRANSPORT "OUTBOX" writes
// each mail into the folder OUTBOX (From: SENDER, else the user at this host), anything else hands
// it to the desktop's mail client.
class InstallationSettings {
public:
    static std::string File();
    static MailSettings ReadMail(const std::string& file);
};
