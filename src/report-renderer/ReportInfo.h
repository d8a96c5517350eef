#pragma once
#include <string>

// The company data, logos and template folders the program hands to the report renderer when a
// company opens (the REPORTINFO header: one line of Windows-1252 XML). Folders and logo paths come
// with '\' and are kept with '/'.
class ReportInfo {
public:
    // Reads the file; false (Error set, the data left empty) when it is missing or not well formed.
    bool Read(const std::string& path);
    const std::string& Error() const { return error_; }

    std::string code;
    std::string name;
    std::string address1;
    std::string address2;
    std::string town;
    std::string postCode;
    std::string place;
    std::string province;
    std::string fiscalCode;
    std::string vatNumber;
    std::string logo;
    std::string documentLogo;
    std::string footerLogo;
    std::string reportPath;
    std::string documentPath;
    std::string userReportPath;
    bool hideReportId = false;
    bool enableArchive = false;

private:
    void Take(const std::string& element, std::string value);

    std::string error_;
};
