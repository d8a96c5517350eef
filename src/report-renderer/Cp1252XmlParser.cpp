#include "Cp1252XmlParser.h"

#include "platform/Cp1252.h"

#include <cstring>
#include <strings.h>

namespace {
int XMLCALL UnknownEncoding(void*, const XML_Char* name, XML_Encoding* info) {
    if (!name || (strcasecmp(name, "windows-1252") != 0 && strcasecmp(name, "cp1252") != 0)) return XML_STATUS_ERROR;
    for (int byte = 0; byte < 256; ++byte) info->map[byte] = static_cast<int>(Cp1252::ToUnicode(static_cast<unsigned char>(byte)));
    info->data = nullptr;
    info->convert = nullptr;
    info->release = nullptr;
    return XML_STATUS_OK;
}
}  // namespace

Cp1252XmlParser::Cp1252XmlParser() : parser_(XML_ParserCreate(nullptr)) {
    if (parser_) XML_SetUnknownEncodingHandler(parser_, UnknownEncoding, nullptr);
}

Cp1252XmlParser::~Cp1252XmlParser() {
    if (parser_) XML_ParserFree(parser_);
}

std::string Cp1252XmlParser::Text(std::string_view utf8) {
    for (unsigned char c : utf8)
        if (c >= 0x80) return Cp1252::FromUtf8(utf8);
    return std::string(utf8);
}

std::string Cp1252XmlParser::Attribute(const XML_Char** attributes, const char* name) {
    for (int i = 0; attributes && attributes[i]; i += 2)
        if (std::strcmp(attributes[i], name) == 0) return Text(attributes[i + 1]);
    return std::string();
}

std::string Cp1252XmlParser::ErrorText() const {
    if (!parser_) return "parser not created";
    return "line " + std::to_string(XML_GetCurrentLineNumber(parser_)) + ", column " +
           std::to_string(XML_GetCurrentColumnNumber(parser_)) + ": " + XML_ErrorString(XML_GetErrorCode(parser_));
}
