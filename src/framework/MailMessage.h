#pragma once
#include <string>
#include <vector>

// One mail handed to the desktop's mail client or to the outbox, with its texts in UTF-8.
class MailMessage {
public:
    struct Attachment {
        std::string path;  // the file as the program names it
        std::string name;  // the name the receiver sees (UTF-8)
    };

    std::string subject;
    std::string to;
    std::string bcc;
    std::string body;
    std::vector<Attachment> attachments;

    // The mail of a send request in the program's text (Windows-1252): the recipient text with its
    // trailing blanks removed is one recipient, or "@first,second" the first as To and the second
    // as blind copy; an attachment text with ";" is a list of paths, each shown by its own file
    // name (empty pieces left out), else one path shown by the display name (by its own file name
    // when that is empty). Line breaks and other control characters in the subject and the
    // recipients become blanks, so they can never start a header line.
    static MailMessage FromProgramText(const char* subject, const char* recipients, const char* attachments,
                                       const char* displayName, const char* body);
};
