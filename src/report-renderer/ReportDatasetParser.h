#pragma once
#include "Cp1252XmlParser.h"

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

// A streaming walk over a report dataset file (list or document dataset) with expat: it reports
// the reports, the schema's tables, columns and relations, the parameters and every data row as
// they come, holding only the row being read. A handler may pause the walk (Pause) and the owner
// continue it later, so that several walks over one file can advance side by side.
//
// Reports are numbered from 0 in the order of their REPORT elements; what stands outside them
// (the outer heading table and parameters of a file of several reports) belongs to report -1.
class ReportDatasetParser {
public:
    using Values = std::vector<std::pair<std::string, std::string>>;

    ReportDatasetParser() = default;
    virtual ~ReportDatasetParser();
    ReportDatasetParser(const ReportDatasetParser&) = delete;
    ReportDatasetParser& operator=(const ReportDatasetParser&) = delete;

    // False (with Error set) when the file cannot be opened.
    bool Open(const std::string& path);
    // Parses on until a handler pauses or the file ends: true when paused, false at the end or on
    // an error (a file that is not well formed or is cut short sets Error).
    bool Continue();
    // Parses the whole file; true when it was read to its end without error.
    bool ReadAll();
    const std::string& Error() const { return error_; }
    bool AtEnd() const { return ended_; }

protected:
    virtual void OnReport(int /*report*/, const XML_Char** /*attributes*/) {}
    virtual void OnSchemaTable(int /*report*/, const std::string& /*table*/) {}
    virtual void OnSchemaColumn(int /*report*/, const std::string& /*table*/, const XML_Char** /*attributes*/) {}
    virtual void OnRelation(int /*report*/, const XML_Char** /*attributes*/) {}
    virtual void OnRow(int /*report*/, const std::string& /*table*/, const Values& /*values*/) {}
    virtual void OnTableEnd(int /*report*/, const std::string& /*table*/) {}
    virtual void OnParameter(int /*report*/, const std::string& /*name*/, const std::string& /*type*/,
                             const std::string& /*value*/) {}
    virtual void OnReportEnd(int /*report*/) {}
    // Stops the walk after the current element; Continue goes on from there.
    void Pause();
    // Ends the walk for good (nothing more is wanted from the file).
    void Stop();

private:
    static void XMLCALL Start(void* self, const XML_Char* name, const XML_Char** attributes);
    static void XMLCALL End(void* self, const XML_Char* name);
    static void XMLCALL Characters(void* self, const XML_Char* text, int length);
    void StartElement(const char* name, const XML_Char** attributes);
    void EndElement(const char* name);
    bool Feed();
    void Fail(const std::string& text);

    Cp1252XmlParser parser_;
    std::FILE* file_ = nullptr;
    std::vector<char> buffer_;
    bool suspended_ = false;
    bool ended_ = false;
    bool stopped_ = false;
    std::string error_;

    int reports_ = 0;
    int report_ = -1;
    bool inSchema_ = false;
    bool inData_ = false;
    bool inRow_ = false;
    bool inValue_ = false;
    bool inParameter_ = false;
    std::string table_;
    std::string column_;
    std::string text_;
    std::string parameterName_;
    std::string parameterType_;
    Values values_;
    size_t valueCount_ = 0;
};
