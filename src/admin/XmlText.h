#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// The conversion of the program's Windows-1252 values into text that may stand in an XML file
// written in UTF-8: the XML specials as entities, a few letters and signs replaced, the other
// characters from 128 up in UTF-8 as the characters of the code page (the euro sign 0x80 is
// U+20AC, never the control character U+0080; the five bytes the code page leaves unassigned are
// no character and are left out).
//
// Tab, line feed and carriage return are written as character references; every other control
// character is left out, since XML 1.0 does not allow it in any form. A character reference
// already in the value ("&#x41;") is kept when it names a character XML allows and left out
// when it does not; an '&' that begins no well-formed reference is written as "&amp;".
class XmlText {
public:
    // The converted value (trailing blanks of the value cut first).
    static std::string Escape(std::string_view value);
    // The same in place in a buffer of size bytes; a result that does not fit is cut before the
    // first entity or character that would not fit whole. Returns the new length.
    static int Escape(char* value, size_t size);
    // Appends one character of the code page in UTF-8 (160 to 255 as the Latin-1 range, 128 to
    // 159 as the letters and signs Windows-1252 puts there); an unassigned byte appends nothing.
    static void AppendUtf8Char(std::string& text, unsigned char c);
};

// The free forms of the conversion.
inline int EscapeXmlText(char* value, size_t size)
{
    return XmlText::Escape(value, size);
}

inline void AppendUtf8Char(std::string& text, unsigned char c)
{
    XmlText::AppendUtf8Char(text, c);
}
