#pragma once
#include <expat.h>

#include <string>
#include <string_view>

// An expat parser that also reads files declared "windows-1252" (the report datasets and the
// REPORTINFO header), through an encoding handler made from the program's own code page table.
// Expat hands texts over as UTF-8; Text turns them back into the program's Windows-1252.
class Cp1252XmlParser {
public:
    Cp1252XmlParser();
    ~Cp1252XmlParser();
    Cp1252XmlParser(const Cp1252XmlParser&) = delete;
    Cp1252XmlParser& operator=(const Cp1252XmlParser&) = delete;

    XML_Parser Get() const { return parser_; }
    explicit operator bool() const { return parser_ != nullptr; }

    // The program text of a UTF-8 text from the parser (characters outside the code page become '?').
    static std::string Text(std::string_view utf8);
    // The value of an attribute of a start tag, as program text; empty when it is missing.
    static std::string Attribute(const XML_Char** attributes, const char* name);
    // "line L, column C: <expat's message>" for the parser's last error.
    std::string ErrorText() const;

private:
    XML_Parser parser_;
};
