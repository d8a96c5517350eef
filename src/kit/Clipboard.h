#pragma once
#include <string>

// The desktop's clipboard, as text of Windows-1252 bytes.
class Clipboard {
public:
    static void SetText(const std::string& text);
    static std::string GetText();
};
