#pragma once
// An .eml file of the mail outbox read back with GMime (link the test with PkgConfig::GMIME).
#include <gmime/gmime.h>

#include <fcntl.h>
#include <string>
#include <utility>
#include <vector>

// An .eml file read back with GMime.
struct ParsedMail {
    std::string subject;
    std::string body;
    std::vector<std::string> from, to, bcc;
    std::vector<std::string> headers;                               // the names of the top headers
    std::vector<std::pair<std::string, std::string>> attachments;  // name and decoded bytes
};

inline std::vector<std::string> Addresses(GMimeMessage* m, GMimeAddressType type) {
    std::vector<std::string> out;
    InternetAddressList* list = g_mime_message_get_addresses(m, type);
    for (int i = 0; list && i < internet_address_list_length(list); ++i) {
        InternetAddress* a = internet_address_list_get_address(list, i);
        if (INTERNET_ADDRESS_IS_MAILBOX(a)) out.push_back(internet_address_mailbox_get_addr(INTERNET_ADDRESS_MAILBOX(a)));
        else out.push_back("(group)");
    }
    return out;
}

inline std::string Decoded(GMimePart* part) {
    GMimeStream* mem = g_mime_stream_mem_new();
    g_mime_data_wrapper_write_to_stream(g_mime_part_get_content(part), mem);
    GByteArray* bytes = g_mime_stream_mem_get_byte_array(GMIME_STREAM_MEM(mem));
    std::string out(reinterpret_cast<const char*>(bytes->data), bytes->len);
    g_object_unref(mem);
    return out;
}

inline ParsedMail Parse(const std::string& path) {
    g_mime_init();
    ParsedMail mail;
    GMimeStream* stream = g_mime_stream_fs_open(path.c_str(), O_RDONLY, 0, nullptr);
    if (!stream) return mail;
    GMimeParser* parser = g_mime_parser_new_with_stream(stream);
    GMimeMessage* m = g_mime_parser_construct_message(parser, nullptr);
    g_object_unref(parser);
    g_object_unref(stream);
    if (!m) return mail;
    const char* subject = g_mime_message_get_subject(m);
    mail.subject = subject ? subject : "";
    mail.from = Addresses(m, GMIME_ADDRESS_TYPE_FROM);
    mail.to = Addresses(m, GMIME_ADDRESS_TYPE_TO);
    mail.bcc = Addresses(m, GMIME_ADDRESS_TYPE_BCC);
    GMimeHeaderList* headers = g_mime_object_get_header_list(GMIME_OBJECT(m));
    for (int i = 0; i < g_mime_header_list_get_count(headers); ++i) {
        mail.headers.push_back(g_mime_header_get_name(g_mime_header_list_get_header_at(headers, i)));
    }
    GMimePartIter* iter = g_mime_part_iter_new(GMIME_OBJECT(m));
    do {
        GMimeObject* current = g_mime_part_iter_get_current(iter);
        if (!current || !GMIME_IS_PART(current)) continue;
        const char* name = g_mime_part_get_filename(GMIME_PART(current));
        if (name) {
            mail.attachments.emplace_back(name, Decoded(GMIME_PART(current)));
        } else if (GMIME_IS_TEXT_PART(current)) {
            char* text = g_mime_text_part_get_text(GMIME_TEXT_PART(current));
            mail.body = text ? text : "";
            g_free(text);
        }
    } while (g_mime_part_iter_next(iter));
    g_mime_part_iter_free(iter);
    if (!GMIME_IS_MULTIPART(g_mime_message_get_mime_part(m)) && GMIME_IS_TEXT_PART(g_mime_message_get_mime_part(m))) {
        char* text = g_mime_text_part_get_text(GMIME_TEXT_PART(g_mime_message_get_mime_part(m)));
        mail.body = text ? text : "";
        g_free(text);
    }
    g_object_unref(m);
    return mail;
}
