#include "ReportDatasetFile.h"

#include "db/QVReportDataset.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace {

class Parser {
public:
    explicit Parser(const std::string& text) : text_(text) {}

    ReportDatasetFile::Element Document() {
        if (text_.compare(0, 5, "<?xml") == 0) {
            size_t end = text_.find("?>");
            if (end == std::string::npos) Fail("unfinished declaration");
            at_ = end + 2;
        }
        ReportDatasetFile::Element root = ElementAt();
        if (at_ != text_.size()) Fail("text after the root element");
        return root;
    }

private:
    [[noreturn]] void Fail(const std::string& what) const {
        throw std::runtime_error(what + " at byte " + std::to_string(at_));
    }
    char Peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }
    void Expect(char c) {
        if (Peek() != c) Fail(std::string("expected '") + c + "'");
        ++at_;
    }
    std::string Name() {
        size_t start = at_;
        while (at_ < text_.size() && text_[at_] != ' ' && text_[at_] != '>' && text_[at_] != '/' && text_[at_] != '=')
            ++at_;
        if (start == at_) Fail("missing name");
        return text_.substr(start, at_ - start);
    }
    // Text up to the stop character with its entities decoded; '<' or '&' out of place fail.
    std::string Decoded(char stop) {
        std::string out;
        while (at_ < text_.size() && text_[at_] != stop) {
            char c = text_[at_];
            if (c == '<') Fail("'<' in text");
            if (c != '&') {
                out += c;
                ++at_;
                continue;
            }
            size_t end = text_.find(';', at_);
            if (end == std::string::npos) Fail("unfinished entity");
            std::string entity = text_.substr(at_ + 1, end - at_ - 1);
            if (entity == "amp") out += '&';
            else if (entity == "lt") out += '<';
            else if (entity == "gt") out += '>';
            else if (entity == "quot") out += '"';
            else if (entity == "apos") out += '\'';
            else if (entity.size() > 2 && entity.compare(0, 2, "#x") == 0) {
                unsigned long code = std::stoul(entity.substr(2), nullptr, 16);
                out += code < 256 ? static_cast<char>(code) : '?';
            } else Fail("unknown entity &" + entity + ";");
            at_ = end + 1;
        }
        return out;
    }
    ReportDatasetFile::Element ElementAt() {
        ReportDatasetFile::Element element;
        Expect('<');
        element.name = Name();
        while (Peek() == ' ') {
            while (Peek() == ' ') ++at_;  // XML allows any run of blanks between attributes
            std::string attribute = Name();
            Expect('=');
            Expect('\'');
            std::string value = Decoded('\'');
            Expect('\'');
            element.attributes.emplace_back(attribute, value);
        }
        if (Peek() == '/') {
            ++at_;
            Expect('>');
            return element;
        }
        Expect('>');
        while (true) {
            if (at_ >= text_.size()) Fail("unclosed element " + element.name);
            if (text_.compare(at_, 2, "</") == 0) break;
            if (Peek() == '<') element.children.push_back(ElementAt());
            else element.text += Decoded('<');
        }
        at_ += 2;
        if (Name() != element.name) Fail("closing tag does not match " + element.name);
        Expect('>');
        return element;
    }

    const std::string& text_;
    size_t at_ = 0;
};

}  // namespace

std::string ReportDatasetFile::Element::Attribute(const std::string& attribute) const {
    for (const auto& [name, value] : attributes)
        if (name == attribute) return value;
    return "";
}

bool ReportDatasetFile::Element::HasAttribute(const std::string& attribute) const {
    for (const auto& entry : attributes)
        if (entry.first == attribute) return true;
    return false;
}

const ReportDatasetFile::Element* ReportDatasetFile::Element::Child(const std::string& child,
                                                                    const std::string& named) const {
    for (const Element& element : children)
        if (element.name == child && (named.empty() || element.Attribute("NAME") == named)) return &element;
    return nullptr;
}

std::vector<const ReportDatasetFile::Element*> ReportDatasetFile::Element::Children(const std::string& child) const {
    std::vector<const Element*> found;
    for (const Element& element : children)
        if (element.name == child) found.push_back(&element);
    return found;
}

ReportDatasetFile ReportDatasetFile::Assemble(QVReportDataset& dataset) {
    if (!dataset.WriteFile()) {
        ReportDatasetFile file;
        file.error_ = "the dataset file was not written";
        return file;
    }
    ReportDatasetFile file = Read(dataset.GetFileName());
    std::remove(dataset.GetFileName().c_str());
    return file;
}

ReportDatasetFile ReportDatasetFile::Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        ReportDatasetFile file;
        file.error_ = "cannot open " + path;
        return file;
    }
    return Parse(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
}

ReportDatasetFile ReportDatasetFile::Parse(const std::string& bytes) {
    ReportDatasetFile file;
    file.bytes_ = bytes;
    try {
        file.root_ = Parser(file.bytes_).Document();
    } catch (const std::exception& error) {
        file.error_ = error.what();
    }
    return file;
}

const ReportDatasetFile::Element* ReportDatasetFile::Report(int report) const {
    std::vector<const Element*> reports = root_.Children("REPORT");
    return report >= 0 && static_cast<size_t>(report) < reports.size() ? reports[static_cast<size_t>(report)] : nullptr;
}

int ReportDatasetFile::ReportId(int report) const {
    const Element* element = Report(report);
    return element ? std::atoi(element->Attribute("ID").c_str()) : 0;
}

std::string ReportDatasetFile::Title(int report) const {
    const Element* element = Report(report);
    return element ? element->Attribute("TITLE") : "";
}

namespace {
const ReportDatasetFile::Element* Section(const ReportDatasetFile::Element* report, const char* section) {
    const ReportDatasetFile::Element* dataset = report ? report->Child("DATASET") : nullptr;
    return dataset ? dataset->Child(section) : nullptr;
}
}  // namespace

std::vector<std::string> ReportDatasetFile::Columns(int report, const std::string& table) const {
    std::vector<std::string> names;
    const Element* schema = Section(Report(report), "SCHEMA");
    const Element* declared = schema ? schema->Child("TABLE", table) : nullptr;
    if (declared)
        for (const Element* column : declared->Children("COLUMN")) names.push_back(column->Attribute("NAME"));
    return names;
}

std::vector<ReportDatasetFile::Row> ReportDatasetFile::Rows(int report, const std::string& table) const {
    std::vector<Row> rows;
    const Element* data = Section(Report(report), "DATA");
    const Element* values = data ? data->Child("TABLE", table) : nullptr;
    if (!values) return rows;
    for (const Element* row : values->Children("ROW")) {
        Row values;
        for (const Element* column : row->Children("COLUMN")) values.emplace_back(column->Attribute("NAME"), column->text);
        rows.push_back(values);
    }
    return rows;
}

std::string ReportDatasetFile::Value(size_t row, const std::string& column, int report, const std::string& table) const {
    std::vector<Row> rows = Rows(report, table);
    if (row >= rows.size()) return "";
    for (const auto& [name, value] : rows[row])
        if (name == column) return value;
    return "";
}

std::vector<std::string> ReportDatasetFile::Parameters(const Element& holder) const {
    std::vector<std::string> found;
    if (const Element* parameters = holder.Child("PARAMETERS"))
        for (const Element* parameter : parameters->Children("PARAMETER"))
            found.push_back(parameter->Attribute("NAME") + "=" + parameter->text);
    return found;
}
