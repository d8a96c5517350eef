#pragma once
#include <string>

// A value as it may stand inside a link: in UTF-8, every reserved character percent-encoded.
std::string EscapedLinkValue(const std::string& value);
