#pragma once
#include <string>

// Mail sent by the program (print dialog, e-mail, CRM and document windows) over one of two
// transports chosen by a setting: the desktop's mail client (xdg-email), or an outbox folder of
// .eml files that the installation's mail system collects.

enum class MailTransport { Desktop, Outbox };

struct MailSettings {
    MailTransport transport = MailTransport::Desktop;
    std::string outboxFolder;  // the outbox transport's folder
    std::string sender;        // the outbox mail's From (the user at this host when empty)
};

// Set by the start-up from the installation's setting; tests set it directly.
void SetMailSettings(const MailSettings& settings);
const MailSettings& GetMailSettings();

// Sends a mail given in the program's text: the subject, the recipients ("@to,bcc" for a recipient
// and a blind copy), the attachment (a path, or paths separated by ";"), the display name of a
// single attachment ("DOCUM.PDF"), the body, and whether the mail client's dialog is wanted (the
// desktop client always shows its composer). True when the mail was handed over. A transport that
// cannot be used shows "Impossibile caricare MAPI"; other failures return false for the caller to
// report.
bool SendMapiMail(const char* subject, const char* recipients, const char* attachments, const char* displayName,
                  const char* body, bool showDialog);
// The .eml file of the last mail written to the outbox (empty before).
const std::string& LastOutboxMail();
