#include "MailMessage.h"

#include "Cp1252.h"
#include "HandOffFolder.h"
#include "Path.h"

namespace {

std::string Text(const char* text) { return text ? std::string(text) : std::string(); }

// A header value: control characters (CR, LF, tabs...) become blanks, blanks around it go.
std::string HeaderText(const std::string& program) {
    std::string line;
    for (char c : program) {
        unsigned char b = static_cast<unsigned char>(c);
        line += b < 0x20 || b == 0x7f ? ' ' : c;
    }
    size_t first = line.find_first_not_of(' ');
    if (first == std::string::npos) return std::string();
    size_t last = line.find_last_not_of(' ');
    return Cp1252::ToUtf8(line.substr(first, last - first + 1));
}

void SplitRecipients(std::string text, MailMessage& mail) {
    size_t end = text.find_last_not_of(' ');
    text.resize(end == std::string::npos ? 0 : end + 1);
    if (text.empty()) return;
    if (text[0] != '@') {
        mail.to = HeaderText(text);
        return;
    }
    size_t comma = text.find(',');
    mail.to = HeaderText(text.substr(1, comma == std::string::npos ? std::string::npos : comma - 1));
    if (comma != std::string::npos) mail.bcc = HeaderText(text.substr(comma + 1));
}

std::string ShownName(const std::string& path) { return Cp1252::ToUtf8(HandOffFolder::SafeFileName(path)); }

void SplitAttachments(const std::string& text, const std::string& displayName, MailMessage& mail) {
    if (text.empty()) return;
    if (text.find(';') == std::string::npos) {
        std::string shown = HandOffFolder::SafeFileName(displayName.empty() ? text : displayName);
        mail.attachments.push_back({Path::Native(text), Cp1252::ToUtf8(shown)});
        return;
    }
    size_t start = 0;
    while (start <= text.size()) {
        size_t semi = text.find(';', start);
        std::string piece = text.substr(start, semi == std::string::npos ? std::string::npos : semi - start);
        if (!piece.empty()) mail.attachments.push_back({Path::Native(piece), ShownName(piece)});
        if (semi == std::string::npos) break;
        start = semi + 1;
    }
}

}  // namespace

MailMessage MailMessage::FromProgramText(const char* subject, const char* recipients, const char* attachments,
                                         const char* displayName, const char* body) {
    MailMessage mail;
    mail.subject = HeaderText(Text(subject));
    SplitRecipients(Text(recipients), mail);
    mail.body = Cp1252::ToUtf8(Text(body));
    SplitAttachments(Text(attachments), Text(displayName), mail);
    return mail;
}
