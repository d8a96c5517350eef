#include "ConnectString.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <strings.h>

namespace {
constexpr const char* Stars = "*********";

bool KeyAt(const std::string& text, size_t at, const char* key, size_t length) {
    return at + length <= text.size() && strncasecmp(text.c_str() + at, key, length) == 0;
}
}

size_t ConnectString::FindKeyValue(const std::string& connect, size_t from, const char* const* keys, size_t count) {
    size_t at = from;
    while (at < connect.size()) {
        while (at < connect.size() && (connect[at] == ' ' || connect[at] == ';')) ++at;
        for (size_t k = 0; k < count; ++k) {
            size_t length = std::strlen(keys[k]);
            if (KeyAt(connect, at, keys[k], length)) return at + length;
        }
        size_t equals = connect.find('=', at);
        if (equals == std::string::npos) return std::string::npos;
        at = ValueEnd(connect, equals + 1);
    }
    return std::string::npos;
}

size_t ConnectString::FindPasswordValue(const std::string& connect, size_t from) {
    static const char* const keys[] = {"PWD=", "PASSWORD="};
    return FindKeyValue(connect, from, keys, 2);
}

bool ConnectString::HasKey(const std::string& connect, const char* key) {
    std::string withEquals = std::string(key) + "=";
    const char* keys[] = {withEquals.c_str()};
    return FindKeyValue(connect, 0, keys, 1) != std::string::npos;
}

std::string ConnectString::Value(const std::string& connect, const char* key) {
    std::string withEquals = std::string(key) + "=";
    const char* keys[] = {withEquals.c_str()};
    size_t start = FindKeyValue(connect, 0, keys, 1);
    if (start == std::string::npos) return std::string();
    return connect.substr(start, ValueEnd(connect, start) - start);
}

std::string ConnectString::WithEntry(const std::string& connect, const char* key, const char* value) {
    std::string out = connect;
    while (!out.empty() && out.back() == ' ') out.pop_back();
    if (!out.empty() && out.back() != ';') out += ';';
    return out + key + "=" + value + ";";
}

size_t ConnectString::ValueEnd(const std::string& connect, size_t start) {
    if (start < connect.size() && connect[start] == '{') {
        size_t close = connect.find('}', start);
        while (close != std::string::npos && close + 1 < connect.size() && connect[close + 1] == '}')
            close = connect.find('}', close + 2);
        if (close == std::string::npos) return connect.size();
        start = close + 1;
    }
    size_t end = connect.find(';', start);
    return end == std::string::npos ? connect.size() : end;
}

std::string ConnectString::Masked(const std::string& connect) {
    std::string out;
    size_t copied = 0;
    size_t value = FindPasswordValue(connect, 0);
    while (value != std::string::npos) {
        size_t end = ValueEnd(connect, value);
        out.append(connect, copied, value - copied);
        out.append(Stars);
        copied = end;
        value = FindPasswordValue(connect, end);
    }
    out.append(connect, copied, std::string::npos);
    return out;
}

std::string ConnectString::Brief(const std::string& connect) {
    size_t value = FindPasswordValue(connect, 0);
    if (value == std::string::npos) {
        char head[16];
        std::snprintf(head, sizeof head, "%-12.12s", connect.c_str());
        return std::string(head) + "...";
    }
    char last = !connect.empty() && connect.back() == ';' ? ';' : '*';
    return connect.substr(0, value) + Stars + last;
}
