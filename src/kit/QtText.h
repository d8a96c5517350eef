#pragma once
#include <string>
#include <string_view>

class QString;

// The one place where the program's Windows-1252 text becomes Qt's text and back.
class QtText {
public:
    static QString ToQt(std::string_view text);
    // Characters without a Windows-1252 byte become '?'.
    static std::string FromQt(const QString& text);
};
