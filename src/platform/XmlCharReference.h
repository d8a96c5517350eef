#pragma once
#include <cstddef>
#include <string_view>

// Hexadecimal character references ("&#x41;") as they may already stand in a value written to XML.
class XmlCharReference {
public:
    // The length of a well-formed reference ("&#x", one to nine hexadecimal digits, ";") at the
    // start of the text, with the character it names in code; 0 when there is none.
    static size_t Length(std::string_view text, unsigned long& code);
    // Whether XML 1.0 allows the character in a document.
    static bool IsXmlChar(unsigned long code);
};
