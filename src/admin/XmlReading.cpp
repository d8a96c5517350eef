#include "XmlReading.h"

#include "TextFunctions.h"
#include "platform/Cp1252.h"

#include "ErrorSink.h"
#include "MessageCatalogue.h"
#include "platform/PrintfFormat.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

bool IsXmlBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The value of a decimal number written as in XML data ("-12.50": a sign, digits, a point and
// digits, blanks around it), without regard to the locale. False for anything else: an exponent,
// a comma, "nan" or "inf", letters after the number, an empty text, a value beyond a double.
bool DecimalNumber(const std::string& text, double& value)
{
    size_t first = 0, last = text.size();
    while (first < last && IsXmlBlank(text[first]))
        ++first;
    while (last > first && IsXmlBlank(text[last - 1]))
        --last;
    size_t at = first;
    if (at < last && (text[at] == '+' || text[at] == '-'))
        ++at;
    size_t digits = 0, points = 0;
    for (size_t i = at; i < last; ++i) {
        if (text[i] >= '0' && text[i] <= '9')
            ++digits;
        else if (text[i] == '.' && ++points == 1)
            continue;
        else
            return false;
    }
    if (digits == 0 || last - first > XmlNumberWidth)
        return false;
    if (text[first] == '+')
        ++first; // the conversion takes a minus sign only
    double number = 0;
    auto [end, error] = std::from_chars(text.data() + first, text.data() + last, number, std::chars_format::fixed);
    if (error != std::errc() || end != text.data() + last || !std::isfinite(number))
        return false;
    value = number;
    return true;
}

// Reports an element whose text is no number, naming it and showing the text.
void ReportMalformedNumber(const char* name, const char* text)
{
    std::string shown = Cp1252::FromUtf8(text).substr(0, 64);
    ErrorSink::Post(PrintfFormat::Format(GetMessageText(XmlMalformedNumberMessage), name, shown));
}

} // namespace

bool IsXmlElementNamed(const tinyxml2::XMLNode* node, const char* name)
{
    const tinyxml2::XMLElement* element = node != nullptr ? node->ToElement() : nullptr;
    return element != nullptr && name != nullptr && std::strcmp(element->Name(), name) == 0;
}

bool FindXmlElementText(const tinyxml2::XMLNode* node, const char* name, char* out, int width)
{
    if (node != nullptr && node->ToComment() != nullptr)
        node = node->NextSiblingElement();
    if (out == nullptr || !IsXmlElementNamed(node, name))
        return false;
    if (width > 511)
        width = 511;
    if (width < 0)
        width = 0;
    const char* text = node->ToElement()->GetText();
    std::string value = Cp1252::FromUtf8(text != nullptr ? text : "");
    Cp1252::ReplaceUnassigned(value);
    value.resize(static_cast<size_t>(width), ' ');
    value = Trimmed(value);
    for (char& c : value)
        if (c == '\'')
            c = '`';
    std::memcpy(out, value.c_str(), value.size() + 1);
    return true;
}

bool GetXmlElementNumber(const tinyxml2::XMLNode* node, const char* name, double& out)
{
    if (!IsXmlElementNamed(node, name))
        return false;
    const char* text = node->ToElement()->GetText();
    if (DecimalNumber(text != nullptr ? text : "", out))
        return true;
    ReportMalformedNumber(name, text != nullptr ? text : "");
    return false;
}

void StripXmlNamespaces(tinyxml2::XMLNode* node)
{
    tinyxml2::XMLElement* element = node != nullptr ? node->ToElement() : nullptr;
    if (element == nullptr)
        return;
    std::string name = Trimmed(std::string(element->Name()).substr(0, 511));
    size_t colon = name.find(':');
    if (colon != std::string::npos)
        element->SetName(Trimmed(name.substr(colon + 1)).c_str());
    for (tinyxml2::XMLNode* child = element->FirstChild(); child != nullptr; child = child->NextSibling())
        StripXmlNamespaces(child);
}

bool ExtractHashField(const char* text, char* out, size_t size)
{
    if (text == nullptr || out == nullptr || size == 0)
        return false;
    const char* first = std::strchr(text, '#');
    if (first == nullptr || first == text)
        return false;
    const char* second = std::strchr(first + 1, '#');
    if (second == nullptr)
        return false;
    std::string field = Trimmed(std::string(first + 1, second));
    std::snprintf(out, size, "%s", field.c_str());
    return true;
}
