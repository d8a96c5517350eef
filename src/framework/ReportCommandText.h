#pragma once
#include <string>

// The command text of a user report for the report link: the XML declaration, then
// "<XML><ROOT><ID>id</ID><DESC>title</DESC><PARAM0/></ROOT></XML>". The title is escaped when
// written; reading takes ID and DESC by their tags as text, so that a title with an unescaped "&"
// or "<" from an older caller is still read.
class ReportCommandText {
public:
    static std::string Build(long id, const std::string& title);
    // False when the text has no ID element; the title is empty without DESC.
    static bool Parse(const std::string& text, long& id, std::string& title);
    // Entities turned back into their characters; an "&" that starts no known entity stays.
    static std::string Unescape(const std::string& text);
};
