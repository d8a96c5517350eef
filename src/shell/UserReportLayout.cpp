#include "UserReportLayout.h"

#include "platform/Cp1252.h"

#include <tinyxml2.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

std::string Utf8(const std::string& text)
{
    return Cp1252::ToUtf8(text);
}

std::string Program(const char* utf8)
{
    return utf8 ? Cp1252::FromUtf8(utf8) : std::string();
}

const char* AlignName(char align)
{
    switch (align) {
    case 'L': return "left";
    case 'R': return "right";
    case 'C': return "center";
    default: return nullptr;
    }
}

char AlignOf(const char* name)
{
    std::string text = name ? name : "";
    if (text == "left") return 'L';
    if (text == "right") return 'R';
    if (text == "center") return 'C';
    return '\0';
}

} // namespace

std::string UserReportLayout::PathFor(const std::string& folder, long id)
{
    if (id < 1 || folder.empty())
        return std::string();
    std::string path = folder;
    if (path.back() != '/')
        path += '/';
    return path + std::to_string(id) + ".repx";
}

bool UserReportLayout::Read(const std::string& path)
{
    error_.clear();
    tinyxml2::XMLDocument document;
    if (document.LoadFile(path.c_str()) != tinyxml2::XML_SUCCESS) {
        error_ = path + ": " + (document.ErrorStr() ? document.ErrorStr() : "");
        return false;
    }
    const tinyxml2::XMLElement* root = document.FirstChildElement("template");
    if (root == nullptr) {
        error_ = path + ": no template";
        return false;
    }
    title = Program(root->Attribute("title"));
    const char* orient = root->Attribute("orient");
    orientation = orient && orient[0] == 'L' ? 'L' : 'P';
    fontSize = root->DoubleAttribute("fontSize", 0);
    const tinyxml2::XMLElement* text = root->FirstChildElement("query");
    query = text ? Program(text->GetText()) : std::string();
    columns.clear();
    if (const tinyxml2::XMLElement* body = root->FirstChildElement("body")) {
        for (const tinyxml2::XMLElement* e = body->FirstChildElement("column"); e; e = e->NextSiblingElement("column")) {
            Column column;
            column.name = Program(e->Attribute("name"));
            column.caption = Program(e->Attribute("caption"));
            column.width = e->IntAttribute("width", 0);
            column.align = AlignOf(e->Attribute("align"));
            column.decimals = e->IntAttribute("decimals", -1);
            columns.push_back(column);
        }
    }
    return true;
}

bool UserReportLayout::Write(const std::string& path) const
{
    error_.clear();
    tinyxml2::XMLDocument document;
    document.InsertEndChild(document.NewDeclaration());
    tinyxml2::XMLElement* root = document.NewElement("template");
    document.InsertEndChild(root);
    root->SetAttribute("orient", orientation == 'L' ? "L" : "P");
    if (fontSize > 0)
        root->SetAttribute("fontSize", fontSize);
    root->SetAttribute("title", Utf8(title).c_str());
    tinyxml2::XMLElement* text = document.NewElement("query");
    text->SetText(Utf8(query).c_str());
    root->InsertEndChild(text);
    tinyxml2::XMLElement* body = document.NewElement("body");
    root->InsertEndChild(body);
    for (const Column& column : columns) {
        tinyxml2::XMLElement* e = document.NewElement("column");
        e->SetAttribute("name", Utf8(column.name).c_str());
        e->SetAttribute("caption", Utf8(column.caption).c_str());
        if (column.width > 0)
            e->SetAttribute("width", column.width);
        if (const char* align = AlignName(column.align))
            e->SetAttribute("align", align);
        if (column.decimals >= 0)
            e->SetAttribute("decimals", column.decimals);
        body->InsertEndChild(e);
    }
    const std::string temporary = path + ".new";
    if (document.SaveFile(temporary.c_str()) != tinyxml2::XML_SUCCESS) {
        std::remove(temporary.c_str());
        error_ = path + ": " + (document.ErrorStr() ? document.ErrorStr() : "");
        return false;
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        error_ = path + ": not replaced";
        return false;
    }
    return true;
}
