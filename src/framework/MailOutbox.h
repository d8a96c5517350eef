#pragma once
#include <string>

class MailMessage;

// Mail written as files into an outbox folder that the installation's mail system collects: one
// RFC 5322 / MIME file "<time>-<random>.eml" per mail (CR LF lines; headers encoded; the body as
// text; each attachment in base64 under its display name). A file appears under its final name only
// when complete, and never replaces another.
class MailOutbox {
public:
    // Writes the mail with the sender as its From (the user at this host when empty). True with the
    // file's path in *written; false with the system error in *error (an attachment that cannot be
    // read, a folder that cannot be written), nothing left behind.
    static bool Write(const std::string& folder, const MailMessage& mail, const std::string& sender,
                      std::string* written = nullptr, int* error = nullptr);
};
