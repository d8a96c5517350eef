#include "XmlReading.h"

#include "TextFunctions.h"
#include "platform/Cp1252.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// The value of a decimal number at the start of the text, as the C library reads one (blanks
// before it skipped, the rest after it ignored), without regard to the locale; 0 when none.
double LeadingNumber(const char* text)
{
    while (*text == ' ' || *text == '\t' || *text == '\n' || *text == '\r')
        ++text;
    if (*text == '+')
        ++text;
    double value = 0;
    std::from_chars(text, text + std::strlen(text), value, std::chars_format::general);
    return value;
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
    char number[513];
    std::snprintf(number, sizeof number, "%s", text != nullptr ? text : "");
    out = LeadingNumber(number);
    return true;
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
