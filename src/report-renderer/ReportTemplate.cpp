#include "ReportTemplate.h"

#include "platform/Cp1252.h"
#include "platform/FileLookup.h"

#include <tinyxml2.h>

#include <cstdlib>
#include <cctype>
#include <cstring>

namespace {
std::string Text(const char* utf8) { return utf8 ? Cp1252::FromUtf8(utf8) : std::string(); }

bool Yes(const char* text) {
    return text && (std::strcmp(text, "yes") == 0 || std::strcmp(text, "true") == 0 || std::strcmp(text, "1") == 0);
}

// The columns of one section; false when a column has no name or a bad number.
bool ReadColumns(const tinyxml2::XMLElement* section, std::vector<TemplateColumn>& columns, std::string& error) {
    for (const tinyxml2::XMLElement* c = section->FirstChildElement("column"); c; c = c->NextSiblingElement("column")) {
        TemplateColumn column;
        column.name = Text(c->Attribute("name"));
        if (column.name.empty()) {
            error = "column without name at line " + std::to_string(c->GetLineNum());
            return false;
        }
        column.caption = c->Attribute("caption") ? Text(c->Attribute("caption")) : column.name;
        if (c->QueryIntAttribute("width", &column.width) == tinyxml2::XML_WRONG_ATTRIBUTE_TYPE ||
            c->QueryIntAttribute("decimals", &column.decimals) == tinyxml2::XML_WRONG_ATTRIBUTE_TYPE ||
            column.width < 0 || column.width > 500 || column.decimals > 9) {
            error = "bad width or decimals at line " + std::to_string(c->GetLineNum());
            return false;
        }
        const char* align = c->Attribute("align");
        if (align) column.align = static_cast<char>(std::toupper(static_cast<unsigned char>(align[0])));
        if (column.align != '\0' && column.align != 'L' && column.align != 'R' && column.align != 'C') {
            error = "bad alignment at line " + std::to_string(c->GetLineNum());
            return false;
        }
        column.blankWhenZero = Yes(c->Attribute("blankWhenZero"));
        columns.push_back(std::move(column));
    }
    return true;
}
}  // namespace

const std::vector<TemplateColumn>* ReportTemplate::DetailColumns(const std::string& table) const {
    for (const Detail& detail : details)
        if (detail.table == table) return &detail.columns;
    return nullptr;
}

bool ReportTemplate::ReadFor(const std::string& folder, int layoutId) {
    *this = ReportTemplate();
    if (folder.empty() || layoutId <= 0) return false;
    const std::string path = FileLookup::Find(folder, std::to_string(layoutId) + ".repx");
    return !path.empty() && Read(path);
}

bool ReportTemplate::Read(const std::string& path) {
    *this = ReportTemplate();
    tinyxml2::XMLDocument document;
    std::string error;
    ReportTemplate read;
    if (document.LoadFile(path.c_str()) != tinyxml2::XML_SUCCESS) {
        error = document.ErrorStr() ? document.ErrorStr() : "unreadable";
    } else if (const tinyxml2::XMLElement* root = document.RootElement();
               !root || std::strcmp(root->Name(), "template") != 0) {
        error = "no template element";
    } else {
        const char* orient = root->Attribute("orient");
        read.orientation = orient && (orient[0] == 'L' || orient[0] == 'P') ? orient[0] : '\0';
        double size = 0;
        if (root->QueryDoubleAttribute("fontSize", &size) == tinyxml2::XML_SUCCESS && size >= 4 && size <= 30)
            read.fontSize = size;
        bool good = true;
        if (const tinyxml2::XMLElement* body = root->FirstChildElement("body")) good = ReadColumns(body, read.body, error);
        for (const tinyxml2::XMLElement* d = root->FirstChildElement("detail"); good && d;
             d = d->NextSiblingElement("detail")) {
            read.details.push_back(Detail{Text(d->Attribute("table")), {}});
            good = ReadColumns(d, read.details.back().columns, error);
        }
        if (const tinyxml2::XMLElement* footer = root->FirstChildElement("footer"); good && footer)
            ReadColumns(footer, read.footer, error);
    }
    if (!error.empty()) {
        error_ = path + ": " + error;
        return false;
    }
    *this = std::move(read);
    return true;
}
