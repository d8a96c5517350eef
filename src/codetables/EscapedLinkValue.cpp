#include "EscapedLinkValue.h"

#include "platform/Cp1252.h"

#include <uriparser/Uri.h>

#include <vector>

std::string EscapedLinkValue(const std::string& value) {
    const std::string utf8 = Cp1252::ToUtf8(value);
    std::vector<char> out(utf8.size() * 3 + 1);
    uriEscapeA(utf8.c_str(), out.data(), URI_FALSE, URI_FALSE);
    return out.data();
}
