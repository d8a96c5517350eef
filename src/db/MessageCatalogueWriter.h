#pragma once
#include <map>
#include <string>
#include <vector>

// Builds the message catalogue file from its sources.
//
// A source holds one message a line: the number, a TAB, the text, in UTF-8. In the text "\n", "\t"
// and "\\" stand for a line end, a tab and a backslash. Blank lines and lines beginning with "#"
// are left out. A format list holds lines "number TAB conversions" (for instance "412\t%s%d") for
// the texts used as printf formats; each text must have exactly those conversions.
//
// Refused, with the file and line: a malformed line, a number above 65535, a number given twice
// (in any of the sources), a text with a character outside Windows-1252, a text longer than 255
// bytes, a format line for a missing text or whose conversions differ from the text's.
class MessageCatalogueWriter {
public:
    void AddSource(const std::string& name, const std::string& content);
    void AddFormats(const std::string& name, const std::string& content);
    // The catalogue file's bytes; call when Errors() is empty (checks the formats first).
    std::string Build();
    const std::vector<std::string>& Errors() const { return errors_; }

private:
    struct Format {
        std::string conversions;
        std::string where;
    };
    void CheckFormats();
    void Error(const std::string& where, const std::string& what);

    std::map<unsigned, std::string> texts_;
    std::map<unsigned, std::string> origins_;
    std::map<unsigned, Format> formats_;
    std::vector<std::string> errors_;
    bool checked_ = false;
};
