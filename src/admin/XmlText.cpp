#include "XmlText.h"

#include "platform/Cp1252.h"
#include "platform/XmlCharReference.h"

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// The replacement of one character, or null when the character goes through unchanged or as
// UTF-8.
const char* Replacement(unsigned char c)
{
    switch (c) {
    case '&': return "&amp;";
    case '<': return "&lt;";
    case '>': return "&gt;";
    case '"': return "&quot;";
    case '\'': return "&apos;";
    case '\t': return "&#x09;";
    case '\n': return "&#x0A;";
    case '\r': return "&#x0D;";
    case 224: return "a`";
    case 232: case 233: return "e`";
    case 236: return "i`";
    case 242: return "o`";
    case 249: return "u`";
    case 176: return ".";
    case 228: return "a";
    case 235: return "e";
    case 239: return "i";
    case 246: return "o";
    case 252: return "u";
    case 223: return "ss";
    case 196: return "A";
    case 203: return "E";
    case 207: return "I";
    case 214: return "O";
    case 220: return "U";
    case ';': return ",";
    case 96: case 180: return "'";
    default: return nullptr;
    }
}

// Converts the value; ends[i] is the length of the output after the i-th unit of input, so that
// a cut never splits an entity or a UTF-8 sequence.
std::string Convert(std::string_view value, std::vector<size_t>* ends)
{
    size_t length = value.size();
    while (length > 0 && value[length - 1] == ' ')
        --length;
    value = value.substr(0, length);
    std::string out;
    out.reserve(value.size() + value.size() / 4);
    for (size_t i = 0; i < value.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(value[i]);
        unsigned long code = 0;
        if (c == '&') {
            if (size_t reference = XmlCharReference::Length(value.substr(i), code)) {
                if (XmlCharReference::IsXmlChar(code))
                    out.append(value.substr(i, reference));
                i += reference - 1;
                if (ends != nullptr)
                    ends->push_back(out.size());
                continue;
            }
        }
        if (c == 195 && i + 1 < value.size() && static_cast<unsigned char>(value[i + 1]) == 128) {
            out += "EUR";
            ++i;
        } else if (const char* replacement = Replacement(c)) {
            out += replacement;
        } else if (c < 32) {
            // left out: no form of it is allowed in XML 1.0
        } else {
            XmlText::AppendUtf8Char(out, c);
        }
        if (ends != nullptr)
            ends->push_back(out.size());
    }
    return out;
}

} // namespace

std::string XmlText::Escape(std::string_view value)
{
    return Convert(value, nullptr);
}

int XmlText::Escape(char* value, size_t size)
{
    if (value == nullptr || size == 0)
        return 0;
    std::vector<size_t> ends;
    std::string out = Convert(value, &ends);
    size_t keep = out.size();
    if (keep > size - 1) {
        keep = 0;
        for (size_t end : ends)
            if (end <= size - 1)
                keep = end;
    }
    std::memcpy(value, out.data(), keep);
    value[keep] = '\0';
    return static_cast<int>(keep);
}

void XmlText::AppendUtf8Char(std::string& text, unsigned char c)
{
    if (c < 128) {
        text += static_cast<char>(c);
        return;
    }
    if (c >= 160) {
        text += static_cast<char>(c < 192 ? 0xC2 : 0xC3);
        text += static_cast<char>(c & 0xBF);
        return;
    }
    // 128 to 159: the code page's own characters; a byte it leaves unassigned stands for a
    // control character, which has no place in the text.
    if (Cp1252::ToUnicode(c) >= 0x100) {
        char byte = static_cast<char>(c);
        text += Cp1252::ToUtf8(std::string_view(&byte, 1));
    }
}
