#include "ZubParameterBlock.h"

ZubParameterBlock& ZubParameterBlock::Add(const char* tag, const char* value) {
    elements_ += std::string("<") + tag + ">" + EscapeMarkup(value ? value : "") + "</" + tag + ">";
    return *this;
}

ZubParameterBlock& ZubParameterBlock::AddFixed(const char* tag, const char* value, int width) {
    std::string text = value ? value : "";
    text.resize(static_cast<size_t>(width), ' ');
    return Add(tag, text.c_str());
}

ZubParameterBlock& ZubParameterBlock::AddPath(const char* tag, const char* path) {
    std::string text = path ? path : "";
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return Add(tag, text.c_str());
}

std::string ZubParameterBlock::EscapeMarkup(const std::string& value) {
    std::string text;
    text.reserve(value.size());
    for (char c : value) {
        switch (c) {
        case '&': text += "&amp;"; break;
        case '<': text += "&lt;"; break;
        case '>': text += "&gt;"; break;
        case '"': text += "&quot;"; break;
        case '\'': text += "&apos;"; break;
        default: text.push_back(c);
        }
    }
    return text;
}
