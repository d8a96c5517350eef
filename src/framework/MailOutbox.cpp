#include "MailOutbox.h"

#include "MailMessage.h"
#include "Path.h"
#include "SecureRandom.h"
#include "TempFile.h"

#include <gmime/gmime.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <mutex>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

void InitGMime() {
    static std::once_flag once;
    std::call_once(once, [] { g_mime_init(); });
}

std::string HostName() {
    char host[256] = {};
    if (gethostname(host, sizeof host - 1) != 0 || !host[0]) return "localhost";
    return host;
}

std::string DefaultSender() {
    passwd pw;
    passwd* found = nullptr;
    char buffer[1024];
    std::string user = getpwuid_r(getuid(), &pw, buffer, sizeof buffer, &found) == 0 && found ? found->pw_name : "user";
    return user + "@" + HostName();
}

// Adds one recipient: a text of the form "Name <address>" as such, anything else as one address.
void AddRecipient(GMimeMessage* message, GMimeAddressType type, const std::string& text) {
    if (text.empty()) return;
    InternetAddressList* parsed = internet_address_list_parse(nullptr, text.c_str());
    bool one = parsed && internet_address_list_length(parsed) == 1 &&
               INTERNET_ADDRESS_IS_MAILBOX(internet_address_list_get_address(parsed, 0));
    if (one) {
        internet_address_list_append(g_mime_message_get_addresses(message, type), parsed);
    } else {
        g_mime_message_add_mailbox(message, type, nullptr, text.c_str());
    }
    if (parsed) g_object_unref(parsed);
}

std::string MediaSubtype(const std::string& name, std::string& type) {
    std::string lower;
    for (char c : name) lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    auto ends = [&lower](const char* suffix) {
        size_t n = std::strlen(suffix);
        return lower.size() >= n && lower.compare(lower.size() - n, n, suffix) == 0;
    };
    type = "application";
    if (ends(".pdf")) return "pdf";
    if (ends(".zip")) return "zip";
    if (ends(".xml")) return "xml";
    if (ends(".txt")) {
        type = "text";
        return "plain";
    }
    return "octet-stream";
}

GMimeObject* AttachmentPart(const MailMessage::Attachment& attachment, const std::string& bytes) {
    std::string type;
    std::string subtype = MediaSubtype(attachment.name, type);
    GMimePart* part = g_mime_part_new_with_type(type.c_str(), subtype.c_str());
    g_mime_part_set_filename(part, attachment.name.c_str());
    GMimeStream* stream =
        g_mime_stream_mem_new_with_buffer(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    GMimeDataWrapper* content = g_mime_data_wrapper_new_with_stream(stream, GMIME_CONTENT_ENCODING_DEFAULT);
    g_object_unref(stream);
    g_mime_part_set_content(part, content);
    g_object_unref(content);
    g_mime_part_set_content_encoding(part, GMIME_CONTENT_ENCODING_BASE64);
    return GMIME_OBJECT(part);
}

GMimeObject* BodyPart(const std::string& body) {
    GMimeTextPart* text = g_mime_text_part_new_with_subtype("plain");
    g_mime_text_part_set_text(text, body.c_str());
    return GMIME_OBJECT(text);
}

GMimeMessage* BuildMessage(const MailMessage& mail, const std::string& sender,
                           const std::vector<std::string>& contents) {
    GMimeMessage* message = g_mime_message_new(TRUE);
    AddRecipient(message, GMIME_ADDRESS_TYPE_FROM, sender);
    AddRecipient(message, GMIME_ADDRESS_TYPE_TO, mail.to);
    AddRecipient(message, GMIME_ADDRESS_TYPE_BCC, mail.bcc);
    g_mime_message_set_subject(message, mail.subject.c_str(), "utf-8");
    GDateTime* now = g_date_time_new_now_local();
    g_mime_message_set_date(message, now);
    g_date_time_unref(now);
    char* id = g_mime_utils_generate_message_id(HostName().c_str());
    g_mime_message_set_message_id(message, id);
    g_free(id);
    GMimeObject* body = BodyPart(mail.body);
    if (mail.attachments.empty()) {
        g_mime_message_set_mime_part(message, body);
        g_object_unref(body);
        return message;
    }
    GMimeMultipart* mixed = g_mime_multipart_new_with_subtype("mixed");
    g_mime_multipart_add(mixed, body);
    g_object_unref(body);
    for (size_t i = 0; i < mail.attachments.size(); ++i) {
        GMimeObject* part = AttachmentPart(mail.attachments[i], contents[i]);
        g_mime_multipart_add(mixed, part);
        g_object_unref(part);
    }
    g_mime_message_set_mime_part(message, GMIME_OBJECT(mixed));
    g_object_unref(mixed);
    return message;
}

// Reads a regular file whole (never a device or a pipe, which could have no end).
bool ReadAll(const std::string& path, std::string& bytes) {
    struct stat st;
    if (stat(path.c_str(), &st) != 0) return false;
    if (!S_ISREG(st.st_mode)) {
        errno = EINVAL;
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// Writes the message to the file with CR LF lines and forces it to the disk.
bool WriteMessage(GMimeMessage* message, const std::string& path, int& error) {
    int fd = open(path.c_str(), O_WRONLY | O_TRUNC | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        error = errno;
        return false;
    }
    GMimeStream* stream = g_mime_stream_fs_new(fd);  // the descriptor stays ours: synced and closed below
    g_mime_stream_fs_set_owner(GMIME_STREAM_FS(stream), FALSE);
    GMimeFormatOptions* options = g_mime_format_options_new();
    g_mime_format_options_set_newline_format(options, GMIME_NEWLINE_FORMAT_DOS);
    bool ok = g_mime_object_write_to_stream(GMIME_OBJECT(message), options, stream) >= 0 &&
              g_mime_stream_flush(stream) == 0;
    g_mime_format_options_free(options);
    g_object_unref(stream);
    if (ok && fsync(fd) != 0) ok = false;
    if (!ok) error = errno ? errno : EIO;
    if (close(fd) != 0 && ok) {
        error = errno;
        ok = false;
    }
    return ok;
}

std::string FinalName(const std::string& folder) {
    char stamp[32];
    time_t now = time(nullptr);
    tm local;
    localtime_r(&now, &local);
    strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    unsigned char random[6];
    SecureRandom::Fill(random, sizeof random);
    static const char kHex[] = "0123456789abcdef";
    std::string name = std::string(stamp) + "-";
    for (unsigned char b : random) {
        name += kHex[b >> 4];
        name += kHex[b & 15];
    }
    return Path::Join(folder, name + ".eml");
}

// Gives the complete file its final name without replacing any file of that name.
bool Publish(const std::string& part, const std::string& folder, std::string& final, int& error) {
    for (int attempt = 0; attempt < 8; ++attempt) {
        final = FinalName(folder);
        if (link(part.c_str(), final.c_str()) == 0) return true;
        error = errno;
        if (error != EEXIST) return false;
    }
    return false;
}

}  // namespace

bool MailOutbox::Write(const std::string& folder, const MailMessage& mail, const std::string& sender,
                       std::string* written, int* error) {
    int failure = 0;
    std::vector<std::string> contents(mail.attachments.size());
    for (size_t i = 0; i < mail.attachments.size(); ++i) {
        if (!ReadAll(mail.attachments[i].path, contents[i])) {
            if (error) *error = errno ? errno : ENOENT;
            return false;
        }
    }
    std::string part = folder.empty() ? std::string() : TempFile::Create(folder, ".mail-", ".part", &failure);
    if (part.empty()) {
        if (error) *error = failure ? failure : EINVAL;
        return false;
    }
    InitGMime();
    GMimeMessage* message = BuildMessage(mail, sender.empty() ? DefaultSender() : sender, contents);
    std::string final;
    bool ok = WriteMessage(message, part, failure) && Publish(part, folder, final, failure);
    g_object_unref(message);
    unlink(part.c_str());
    if (ok && written) *written = final;
    if (error) *error = ok ? 0 : failure;
    return ok;
}
