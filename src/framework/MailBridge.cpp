#include "MailBridge.h"

#include "DesktopMail.h"
#include "MailMessage.h"
#include "MailOutbox.h"
#include "MessageCatalogue.h"
#include "ServiceMessages.h"

namespace {

enum Message : unsigned short {
    TransportMissing = 54304  // "Impossibile caricare MAPI"
};

MailSettings settings;
std::string lastOutboxMail;

bool ShowTransportMissing() {
    ServiceMessages::Show(std::string(), GetMessageText(TransportMissing));
    return false;
}

}  // namespace

void SetMailSettings(const MailSettings& newSettings) { settings = newSettings; }

const MailSettings& GetMailSettings() { return settings; }

bool SendMapiMail(const char* subject, const char* recipients, const char* attachments, const char* displayName,
                  const char* body, bool) {
    MailMessage mail = MailMessage::FromProgramText(subject, recipients, attachments, displayName, body);
    if (settings.transport == MailTransport::Outbox) {
        lastOutboxMail.clear();
        if (settings.outboxFolder.empty()) return ShowTransportMissing();
        return MailOutbox::Write(settings.outboxFolder, mail, settings.sender, &lastOutboxMail);
    }
    DesktopMail::Outcome outcome = DesktopMail::Send(mail);
    if (outcome == DesktopMail::Outcome::ClientMissing) return ShowTransportMissing();
    return outcome == DesktopMail::Outcome::Sent;
}

const std::string& LastOutboxMail() { return lastOutboxMail; }
