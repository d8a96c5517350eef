#include "RtfDocument.h"

namespace {

constexpr int kA4Short = 11906;  // twips
constexpr int kA4Long = 16838;
constexpr int kMargin = 720;

// One line of print text: its pieces between form feeds as paragraphs, each form feed a page break.
void AppendLine(std::string& body, std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    size_t start = 0;
    for (;;) {
        size_t ff = line.find('\f', start);
        std::string_view piece = line.substr(start, ff == std::string_view::npos ? std::string_view::npos : ff - start);
        bool pieceIsEmptyBesideBreak = piece.empty() && line.find('\f') != std::string_view::npos;
        if (!pieceIsEmptyBesideBreak) body += RtfDocument::Escape(piece) + "\\par\n";
        if (ff == std::string_view::npos) break;
        body += "\\page\n";
        start = ff + 1;
    }
}

}  // namespace

void RtfDocument::SetFont(const std::string& name, int size, bool bold, bool italic) {
    if (!name.empty()) fontName_ = name;
    fontSize_ = size > 0 ? size : 10;
    bold_ = bold;
    italic_ = italic;
}

void RtfDocument::SetHeader(const std::string& line1, const std::string& line2, const std::string& line3,
                            const std::string& line4) {
    header_[0] = line1;
    header_[1] = line2;
    header_[2] = line3;
    header_[3] = line4;
}

void RtfDocument::AppendText(std::string_view text) {
    while (!text.empty()) {
        size_t nl = text.find('\n');
        AppendLine(body_, text.substr(0, nl));
        if (nl == std::string_view::npos) break;
        text.remove_prefix(nl + 1);
    }
}

std::string RtfDocument::Escape(std::string_view text) {
    static const char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        unsigned char b = static_cast<unsigned char>(c);
        if (c == '\\' || c == '{' || c == '}') {
            out += '\\';
            out += c;
        } else if (c == '\t') {
            out += "\\tab ";
        } else if (b >= 0x80) {
            out += "\\'";
            out += kHex[b >> 4];
            out += kHex[b & 15];
        } else if (b >= 0x20 && b != 0x7f) {
            out += c;
        }
    }
    return out;
}

std::string RtfDocument::Text() const {
    std::string font = "\\f0\\fs" + std::to_string(fontSize_ * 2) + (bold_ ? "\\b" : "") + (italic_ ? "\\i" : "");
    std::string out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\n{\\fonttbl{\\f0\\fmodern\\fcharset0 " + Escape(fontName_) +
                      ";}}\n";
    int width = landscape_ ? kA4Long : kA4Short;
    int height = landscape_ ? kA4Short : kA4Long;
    out += "\\paperw" + std::to_string(width) + "\\paperh" + std::to_string(height) + "\\margl" +
           std::to_string(kMargin) + "\\margr" + std::to_string(kMargin) + "\\margt" + std::to_string(kMargin) +
           "\\margb" + std::to_string(kMargin) + (landscape_ ? "\\landscape" : "") + "\n";
    bool anyHeader = false;
    for (const std::string& line : header_) anyHeader = anyHeader || !line.empty();
    if (anyHeader) {
        out += "{\\header\\pard\\plain" + font + "\n";
        for (const std::string& line : header_) out += Escape(line) + "\\par\n";
        out += "}\n";
    }
    out += "\\pard\\plain" + font + "\n" + body_ + "}\n";
    return out;
}
