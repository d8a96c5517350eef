#pragma once
#include <cstddef>
#include <tinyxml2.h>

// Reading values out of a parsed XML tree (received electronic invoices, answers of the tax
// agency). Texts come out in the program's Windows-1252.

// True when the node is an element named exactly name.
bool IsXmlElementNamed(const tinyxml2::XMLNode* node, const char* name);
// When the node (or, for a comment, the next sibling element after it) is an element named name:
// its text cut or padded to width characters (at most 511), trimmed at both ends, with every
// apostrophe turned into a grave accent and every character the code page leaves unassigned
// (U+0081, U+008D, U+008F, U+0090, U+009D) into '?', into out (width + 1 bytes); true. Otherwise false and
// out unchanged.
bool FindXmlElementText(const tinyxml2::XMLNode* node, const char* name, char* out, int width);
// When the node is an element named name whose text is a decimal number as XML data writes one
// (a sign, digits, a decimal point and digits, blanks around it, at most XmlNumberWidth characters
// without them): its value, true. Otherwise false and out unchanged; an element of that name whose
// text is anything else (empty, "nan", "inf", "1e400", "1,5", "12abc") is reported as malformed in
// the error box (ErrorSink), with its name and text, and never becomes a value.
bool GetXmlElementNumber(const tinyxml2::XMLNode* node, const char* name, double& out);
// Catalogue number of that report: a format with the element's name and its text (%s, %s).
constexpr unsigned short XmlMalformedNumberMessage = 59401;
constexpr size_t XmlNumberWidth = 512;
// Removes the namespace prefix ("p:FatturaElettronica" becomes "FatturaElettronica") from the
// element and every element below it. A node that is not an element is left alone.
void StripXmlNamespaces(tinyxml2::XMLNode* node);
// The text between the first '#' (not the text's first character) and the next '#', trimmed at
// both ends, into out (size bytes, cut to fit). False when there is no such pair.
bool ExtractHashField(const char* text, char* out, size_t size);
