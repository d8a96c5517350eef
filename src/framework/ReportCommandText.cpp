#include "ReportCommandText.h"
#include "db/QVReportDataset.h"

#include <cerrno>
#include <cstdlib>

namespace {

// The text between <tag> and the first </tag> after it.
bool Element(const std::string& text, const std::string& tag, std::string& value) {
    const std::string open = "<" + tag + ">", close = "</" + tag + ">";
    const size_t begin = text.find(open);
    if (begin == std::string::npos) return false;
    const size_t from = begin + open.size();
    const size_t end = text.find(close, from);
    if (end == std::string::npos) return false;
    value = text.substr(from, end - from);
    return true;
}

}  // namespace

std::string ReportCommandText::Build(long id, const std::string& title) {
    return "<?xml version='1.0' encoding='windows-1252' standalone='yes' ?><XML><ROOT><ID>" + std::to_string(id) +
           "</ID><DESC>" + QVReportDataset::EscapeXmlText(title) + "</DESC><PARAM0/></ROOT></XML>";
}

bool ReportCommandText::Parse(const std::string& text, long& id, std::string& title) {
    std::string value;
    title.clear();
    if (!Element(text, "ID", value)) return false;
    const std::string digits = Unescape(value);
    char* end = nullptr;
    errno = 0;
    id = std::strtol(digits.c_str(), &end, 10);
    if (end == digits.c_str() || errno == ERANGE) return false;
    while (*end == ' ') ++end;
    if (*end != '\0') return false;
    if (Element(text, "DESC", value)) title = Unescape(value);
    return true;
}

std::string ReportCommandText::Unescape(const std::string& text) {
    static const struct {
        const char* entity;
        char c;
    } named[] = {{"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        if (text[i] != '&') {
            out += text[i++];
            continue;
        }
        bool done = false;
        for (const auto& n : named) {
            if (text.compare(i, std::char_traits<char>::length(n.entity), n.entity) == 0) {
                out += n.c;
                i += std::char_traits<char>::length(n.entity);
                done = true;
                break;
            }
        }
        if (!done && i + 2 < text.size() && text[i + 1] == '#') {
            const size_t semicolon = text.find(';', i);
            if (semicolon != std::string::npos && semicolon - i <= 8) {
                const bool hex = text[i + 2] == 'x' || text[i + 2] == 'X';
                const std::string number = text.substr(i + (hex ? 3 : 2), semicolon - i - (hex ? 3 : 2));
                char* end = nullptr;
                const long code = std::strtol(number.c_str(), &end, hex ? 16 : 10);
                if (!number.empty() && *end == '\0' && code > 0 && code < 256) {
                    out += static_cast<char>(code);
                    i = semicolon + 1;
                    done = true;
                }
            }
        }
        if (!done) out += text[i++];
    }
    return out;
}
