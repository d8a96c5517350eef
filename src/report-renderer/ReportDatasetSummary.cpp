#include "ReportDatasetSummary.h"

#include "ReportValueFormat.h"

#include <cstdlib>

namespace {
// Bounds on what a damaged or hostile file can make the summary hold.
constexpr size_t MaxTables = 64;
constexpr size_t MaxColumns = 512;
constexpr size_t MaxParameters = 64;

// "Corpo.CALCOLATO.ID_Riga": the table before the first point, the column after it.
void SplitReference(const std::string& reference, std::string& table, std::string& column) {
    const size_t point = reference.find('.');
    table = reference.substr(0, point);
    column = point == std::string::npos ? std::string() : reference.substr(point + 1);
}
}  // namespace

int DatasetTable::Find(const std::string& column) const {
    for (size_t i = 0; i < columns.size(); ++i)
        if (columns[i].name == column) return static_cast<int>(i);
    return -1;
}

const DatasetTable* DatasetReport::Table(const std::string& name) const {
    for (const DatasetTable& table : tables)
        if (table.name == name) return &table;
    return nullptr;
}

DatasetTable* DatasetReport::Table(const std::string& name) {
    for (DatasetTable& table : tables)
        if (table.name == name) return &table;
    return nullptr;
}

std::string DatasetReport::Parameter(const std::string& name) const {
    for (const DatasetParameter& parameter : parameters)
        if (parameter.name == name) return parameter.value;
    return std::string();
}

// The first walk over the file, filling the summary.
class DatasetSummaryWalk : public ReportDatasetParser {
public:
    explicit DatasetSummaryWalk(ReportDatasetSummary& summary) : s_(summary) {}

private:
    void OnReport(int report, const XML_Char** attributes) override;
    void OnSchemaTable(int report, const std::string& table) override;
    void OnSchemaColumn(int report, const std::string& table, const XML_Char** attributes) override;
    void OnRelation(int report, const XML_Char** attributes) override;
    void OnRow(int report, const std::string& table, const Values& values) override;
    void OnParameter(int report, const std::string& name, const std::string& type, const std::string& value) override;

    ReportDatasetSummary& s_;
};

ReportDatasetSummary ReportDatasetSummary::Read(const std::string& path) {
    ReportDatasetSummary summary;
    DatasetSummaryWalk walk(summary);
    if (!walk.Open(path) || !walk.ReadAll()) summary.error_ = walk.Error();
    else if (summary.reports_.empty()) summary.error_ = "no report in " + path;
    if (!summary.error_.empty()) summary.reports_.clear();
    return summary;
}

std::string ReportDatasetSummary::Parameter(int report, const std::string& name) const {
    if (report >= 0 && report < static_cast<int>(reports_.size())) {
        for (const DatasetParameter& parameter : reports_[static_cast<size_t>(report)].parameters)
            if (parameter.name == name) return parameter.value;
    }
    return outer_.Parameter(name);
}

std::string ReportDatasetSummary::HeadingValue(int report, const std::string& column) const {
    if (report >= 0 && report < static_cast<int>(reports_.size())) {
        const auto& heading = reports_[static_cast<size_t>(report)].heading;
        if (auto found = heading.find(column); found != heading.end()) return found->second;
    }
    auto found = outer_.heading.find(column);
    return found != outer_.heading.end() ? found->second : std::string();
}

DatasetReport& ReportDatasetSummary::At(int report) {
    if (report < 0) return outer_;
    if (static_cast<size_t>(report) >= reports_.size()) reports_.resize(static_cast<size_t>(report) + 1);
    return reports_[static_cast<size_t>(report)];
}

void DatasetSummaryWalk::OnReport(int report, const XML_Char** attributes) {
    DatasetReport& r = s_.At(report);
    r.id = std::atoi(Cp1252XmlParser::Attribute(attributes, "ID").c_str());
    r.title = Cp1252XmlParser::Attribute(attributes, "TITLE");
    r.landscape = Cp1252XmlParser::Attribute(attributes, "ORIENT") == "L";
    r.dataMember = Cp1252XmlParser::Attribute(attributes, "DATAMEMBER");
    const std::string kind = Cp1252XmlParser::Attribute(attributes, "TYPE");
    r.kind = kind.empty() ? '\0' : kind[0];
    const std::string layout = Cp1252XmlParser::Attribute(attributes, "LAYOUT");
    r.layout = std::atoi(layout.c_str());
    r.document = !layout.empty();
}

void DatasetSummaryWalk::OnSchemaTable(int report, const std::string& table) {
    DatasetReport& r = s_.At(report);
    if (!r.Table(table) && r.tables.size() < MaxTables) r.tables.push_back(DatasetTable{table, {}, {}, {}, {}, 0});
}

void DatasetSummaryWalk::OnSchemaColumn(int report, const std::string& table, const XML_Char** attributes) {
    DatasetTable* t = s_.At(report).Table(table);
    if (!t || t->columns.size() >= MaxColumns) return;
    DatasetColumn column;
    column.name = Cp1252XmlParser::Attribute(attributes, "NAME");
    const std::string type = Cp1252XmlParser::Attribute(attributes, "TYPE");
    column.type = type.empty() ? '\0' : type[0];
    const std::string decimals = Cp1252XmlParser::Attribute(attributes, "DEC");
    column.decimals = decimals.empty() ? -1 : std::atoi(decimals.c_str());
    column.length = std::atoi(Cp1252XmlParser::Attribute(attributes, "LEN").c_str());
    column.code = std::atoi(Cp1252XmlParser::Attribute(attributes, "CODE").c_str());
    if (t->Find(column.name) < 0) t->columns.push_back(std::move(column));
}

void DatasetSummaryWalk::OnRelation(int report, const XML_Char** attributes) {
    std::string masterTable, masterColumn, slaveTable, slaveColumn;
    SplitReference(Cp1252XmlParser::Attribute(attributes, "MASTER"), masterTable, masterColumn);
    SplitReference(Cp1252XmlParser::Attribute(attributes, "SLAVE"), slaveTable, slaveColumn);
    DatasetReport& r = s_.At(report);
    // A list dataset declares a detail table's relation just before the table itself.
    if (!r.Table(slaveTable) && r.tables.size() < MaxTables) r.tables.push_back(DatasetTable{slaveTable, {}, {}, {}, {}, 0});
    DatasetTable* slave = r.Table(slaveTable);
    if (!slave) return;
    slave->master = masterTable;
    slave->masterColumn = masterColumn;
    slave->slaveColumn = slaveColumn;
}

void DatasetSummaryWalk::OnRow(int report, const std::string& table, const Values& values) {
    DatasetReport& r = s_.At(report);
    DatasetTable* t = r.Table(table);
    if (!t) return;
    ++t->rows;
    for (const auto& [name, value] : values) {
        int index = t->Find(name);
        if (index < 0 && t->columns.size() < MaxColumns) {
            DatasetColumn undeclared;
            undeclared.name = name;
            undeclared.declared = false;
            t->columns.push_back(std::move(undeclared));
            index = static_cast<int>(t->columns.size()) - 1;
        }
        if (index < 0) continue;
        if (table == "Testata" && t->rows == 1 && !r.document) r.heading[name] = value;
        DatasetColumn& column = t->columns[static_cast<size_t>(index)];
        column.hasValue = true;
        const size_t shown = ReportValueFormat::Format(column, value).size();
        if (shown > column.widest) column.widest = shown;
    }
}

void DatasetSummaryWalk::OnParameter(int report, const std::string& name, const std::string& type,
                                       const std::string& value) {
    DatasetReport& r = s_.At(report);
    if (r.parameters.size() < MaxParameters) r.parameters.push_back(DatasetParameter{name, type, value});
}
