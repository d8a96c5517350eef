#pragma once
#include <string>
#include <vector>

class MailMessage;

// Mail handed to the desktop's mail client through xdg-email, which returns before the client has
// read the attachments. So the attachments are first copied, under their display names, into a
// private hand-off folder of that mail, which outlives the caller's own files.
class DesktopMail {
public:
    enum class Outcome {
        Sent,             // xdg-email accepted the mail (it ended with 0, or was still running after the wait)
        CopyFailed,       // an attachment could not be copied (missing, unreadable, no private folder)
        ClientMissing,    // xdg-email could not be started
        ClientRefused     // xdg-email ended with an error
    };
    static Outcome Send(const MailMessage& mail);
    // The xdg-email argument vector for the mail with the attachments at the given paths.
    static std::vector<std::string> Arguments(const MailMessage& mail, const std::vector<std::string>& files);
    // The hand-off folder of the last mail sent (empty before).
    static const std::string& LastFolder();
};
