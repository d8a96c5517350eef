#include "CodeFormat.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>

CodeFormat::CodeFormat(bool numeric, int length, int keyWidth)
    : numeric_(numeric), keyWidth_(std::clamp(keyWidth, 1, MaxWidth)) {
    length_ = std::clamp(length, 1, keyWidth_);
    std::memset(mask_, numeric_ ? '#' : 'X', static_cast<size_t>(length_));
    mask_[length_] = '\0';
}

double CodeFormat::ValueOf(const char* text) {
    if (!text) return 0;
    while (*text == ' ') ++text;
    if (*text == '+') ++text;
    double value = 0;
    std::from_chars(text, text + std::strlen(text), value);
    return value;
}

const char* CodeFormat::Normalize(const char* text) {
    if (numeric_) {
        std::snprintf(result_, sizeof result_, "%*.0f", length_, ValueOf(text));
        return result_;
    }
    std::string trimmed = text ? text : "";
    trimmed.erase(trimmed.find_last_not_of(' ') + 1);
    std::snprintf(result_, sizeof result_, "%-*.*s", length_, length_, trimmed.c_str());
    return result_;
}

const char* CodeFormat::Key(const char* text) {
    if (numeric_) {
        double value = ValueOf(text);
        if (value == 0)
            result_[0] = '\0';
        else
            std::snprintf(result_, sizeof result_, "%*.0f", keyWidth_, value);
        return result_;
    }
    std::snprintf(result_, sizeof result_, "%-*.*s", keyWidth_, keyWidth_, text ? text : "");
    return result_;
}

bool CodeFormat::IsEmpty(const char* text) const {
    if (!text) return true;
    const char* p = text;
    while (*p == ' ') ++p;
    if (*p == '\0') return true;
    return numeric_ && ValueOf(text) == 0;
}

const char* CodeFormat::Shown(const char* stored) const {
    if (!stored) return "";
    if (!numeric_) return stored;
    size_t length = std::strlen(stored);
    size_t from = static_cast<size_t>(keyWidth_ - length_);
    return length > from ? stored + from : stored + length;
}
