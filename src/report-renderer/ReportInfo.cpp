#include "ReportInfo.h"

#include "Cp1252XmlParser.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace {
constexpr size_t SizeLimit = 1 << 20;

struct Collector {
    ReportInfo* info;
    std::string text;
    int depth = 0;
};

std::string Slashed(std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}
}  // namespace

void ReportInfo::Take(const std::string& element, std::string value) {
    struct Field {
        const char* element;
        std::string ReportInfo::*field;
        bool path;
    };
    static const Field fields[] = {
        {"CODICE", &ReportInfo::code, false},          {"RAGIONESOCIALE", &ReportInfo::name, false},
        {"INDIRIZZO1", &ReportInfo::address1, false},  {"INDIRIZZO2", &ReportInfo::address2, false},
        {"COMUNE", &ReportInfo::town, false},          {"CAP", &ReportInfo::postCode, false},
        {"LOCALITA", &ReportInfo::place, false},       {"PROVINCIA", &ReportInfo::province, false},
        {"CODICEFISCALE", &ReportInfo::fiscalCode, false}, {"PARTITAIVA", &ReportInfo::vatNumber, false},
        {"LOGO", &ReportInfo::logo, true},             {"LOGODOC", &ReportInfo::documentLogo, true},
        {"LOGOPIEDE", &ReportInfo::footerLogo, true},  {"REPORTPATH", &ReportInfo::reportPath, true},
        {"DOCUMPATH", &ReportInfo::documentPath, true}, {"USERRPTPATH", &ReportInfo::userReportPath, true},
    };
    if (element == "HIDEREPORTID") hideReportId = value == "S";
    if (element == "ENABLEARCHIVE") enableArchive = value == "S";
    for (const Field& f : fields)
        if (element == f.element) this->*f.field = f.path ? Slashed(std::move(value)) : std::move(value);
}

bool ReportInfo::Read(const std::string& path) {
    *this = ReportInfo();
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error_ = "cannot open " + path;
        return false;
    }
    std::string bytes;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (bytes.size() > SizeLimit) {
        error_ = path + " is too large";
        return false;
    }
    Cp1252XmlParser parser;
    ReportInfo read;
    Collector collector{&read, {}, 0};
    XML_SetUserData(parser.Get(), &collector);
    XML_SetElementHandler(
        parser.Get(),
        [](void* data, const XML_Char*, const XML_Char**) {
            auto* c = static_cast<Collector*>(data);
            c->text.clear();
            ++c->depth;
        },
        [](void* data, const XML_Char* element) {
            auto* c = static_cast<Collector*>(data);
            c->info->Take(element, Cp1252XmlParser::Text(c->text));
            c->text.clear();
            --c->depth;
        });
    XML_SetCharacterDataHandler(parser.Get(), [](void* data, const XML_Char* text, int length) {
        static_cast<Collector*>(data)->text.append(text, static_cast<size_t>(length));
    });
    if (XML_Parse(parser.Get(), bytes.data(), static_cast<int>(bytes.size()), XML_TRUE) != XML_STATUS_OK) {
        error_ = path + ": " + parser.ErrorText();
        return false;
    }
    *this = std::move(read);
    return true;
}
