#include "XmlCharReference.h"

namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

size_t XmlCharReference::Length(std::string_view text, unsigned long& code) {
    if (text.size() < 5 || text.compare(0, 3, "&#x") != 0) return 0;
    size_t end = 3;
    code = 0;
    while (end < text.size() && end < 12 && HexValue(text[end]) >= 0) {
        code = code * 16 + static_cast<unsigned long>(HexValue(text[end]));
        ++end;
    }
    if (end == 3 || end >= text.size() || text[end] != ';') return 0;
    return end + 1;
}

bool XmlCharReference::IsXmlChar(unsigned long code) {
    return code == 0x9 || code == 0xA || code == 0xD || (code >= 0x20 && code <= 0xD7FF) ||
           (code >= 0xE000 && code <= 0xFFFD) || (code >= 0x10000 && code <= 0x10FFFF);
}
