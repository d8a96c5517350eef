#include "MessageCatalogueWriter.h"

#include "Cp1252.h"
#include "PrintfFormat.h"

#include <sstream>

namespace {

// Splits "number TAB rest"; false when the line is not of that form.
bool SplitLine(const std::string& line, unsigned& number, std::string& rest) {
    size_t tab = line.find('\t');
    if (tab == 0 || tab == std::string::npos || tab > 5) return false;
    unsigned n = 0;
    for (size_t i = 0; i < tab; ++i) {
        if (line[i] < '0' || line[i] > '9') return false;
        n = n * 10 + static_cast<unsigned>(line[i] - '0');
    }
    number = n;
    rest = line.substr(tab + 1);
    return true;
}

// Turns the escapes \n, \t and \\ into their characters; false at any other escape.
bool Unescape(const std::string& text, std::string& out) {
    out.clear();
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out.push_back(text[i]);
            continue;
        }
        if (++i >= text.size()) return false;
        switch (text[i]) {
            case 'n': out.push_back('\n'); break;
            case 't': out.push_back('\t'); break;
            case '\\': out.push_back('\\'); break;
            default: return false;
        }
    }
    return true;
}

template <typename Fn>
void ForEachLine(const std::string& name, const std::string& content, Fn fn) {
    std::istringstream in(content);
    std::string line;
    for (int lineNo = 1; std::getline(in, line); ++lineNo) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        fn(name + ":" + std::to_string(lineNo), line);
    }
}

}  // namespace

void MessageCatalogueWriter::Error(const std::string& where, const std::string& what) {
    errors_.push_back(where + ": " + what);
}

void MessageCatalogueWriter::AddSource(const std::string& name, const std::string& content) {
    checked_ = false;
    ForEachLine(name, content, [this](const std::string& where, const std::string& line) {
        unsigned number = 0;
        std::string utf8, escaped;
        if (!SplitLine(line, number, escaped)) return Error(where, "line is not \"number<TAB>text\"");
        if (number > 65535) return Error(where, "message number above 65535");
        if (!Unescape(escaped, utf8)) return Error(where, "unknown escape (only \\n, \\t and \\\\)");
        auto earlier = origins_.find(number);
        if (earlier != origins_.end()) {
            return Error(where, "message " + std::to_string(number) + " already given at " + earlier->second);
        }
        bool exact = false;
        std::string text = Cp1252::FromUtf8(utf8, '?', &exact);
        if (!exact) return Error(where, "character outside Windows-1252 (or malformed UTF-8)");
        if (text.size() > 255) return Error(where, "text of " + std::to_string(text.size()) + " bytes (at most 255)");
        texts_[number] = text;
        origins_[number] = where;
    });
}

void MessageCatalogueWriter::AddFormats(const std::string& name, const std::string& content) {
    checked_ = false;
    ForEachLine(name, content, [this](const std::string& where, const std::string& line) {
        unsigned number = 0;
        std::string listed, conversions;
        if (!SplitLine(line, number, listed)) return Error(where, "line is not \"number<TAB>conversions\"");
        if (!PrintfFormat::Conversions(listed, conversions)) return Error(where, "unknown conversion in the list");
        if (formats_.count(number)) return Error(where, "conversions of message " + std::to_string(number) + " given twice");
        formats_[number] = Format{conversions, where};
    });
}

void MessageCatalogueWriter::CheckFormats() {
    if (checked_) return;
    checked_ = true;
    for (const auto& [number, format] : formats_) {
        auto text = texts_.find(number);
        if (text == texts_.end()) {
            Error(format.where, "message " + std::to_string(number) + " has no text");
            continue;
        }
        std::string conversions;
        if (!PrintfFormat::Conversions(text->second, conversions) || conversions != format.conversions) {
            Error(origins_[number], "message " + std::to_string(number) + " has conversions \"" + conversions +
                                        "\", the format list (" + format.where + ") says \"" +
                                        format.conversions + "\"");
        }
    }
}

std::string MessageCatalogueWriter::Build() {
    CheckFormats();
    unsigned count = texts_.empty() ? 1 : texts_.rbegin()->first + 1;
    std::string out(4u * count, '\0');
    for (const auto& [number, text] : texts_) {
        size_t offset = out.size();
        if (offset + text.size() > 0xFFFFFF) {
            Error(origins_[number], "catalogue larger than 16 MB");
            break;
        }
        out[4 * number] = static_cast<char>(offset & 0xFF);
        out[4 * number + 1] = static_cast<char>((offset >> 8) & 0xFF);
        out[4 * number + 2] = static_cast<char>((offset >> 16) & 0xFF);
        out[4 * number + 3] = static_cast<char>(text.size());
        out += text;
    }
    return out;
}
