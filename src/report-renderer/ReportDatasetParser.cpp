#include "ReportDatasetParser.h"

#include <algorithm>
#include <cstring>

namespace {
constexpr size_t BlockSize = 64 * 1024;
// A value or parameter keeps at most this many bytes (the writers cut theirs far below it), so
// that one huge value in a damaged file cannot take the memory.
constexpr size_t ValueLimit = 64 * 1024;
bool Is(const char* name, const char* tag) { return std::strcmp(name, tag) == 0; }
}  // namespace

ReportDatasetParser::~ReportDatasetParser() {
    if (file_) std::fclose(file_);
}

bool ReportDatasetParser::Open(const std::string& path) {
    if (!parser_) {
        error_ = "XML parser not available";
        return false;
    }
    file_ = std::fopen(path.c_str(), "rb");
    if (!file_) {
        error_ = "cannot open " + path;
        ended_ = true;
        return false;
    }
    XML_SetUserData(parser_.Get(), this);
    XML_SetElementHandler(parser_.Get(), Start, End);
    XML_SetCharacterDataHandler(parser_.Get(), Characters);
    buffer_.resize(BlockSize);
    return true;
}

void ReportDatasetParser::Fail(const std::string& text) {
    if (error_.empty()) error_ = text;
    ended_ = true;
}

void ReportDatasetParser::Pause() {
    if (!suspended_ && !stopped_) {
        XML_StopParser(parser_.Get(), XML_TRUE);
        suspended_ = true;
    }
}

void ReportDatasetParser::Stop() {
    if (!stopped_) {
        XML_StopParser(parser_.Get(), XML_FALSE);
        stopped_ = true;
    }
}

// One status of expat: true to go on reading.
bool ReportDatasetParser::Feed() {
    const size_t n = std::fread(buffer_.data(), 1, buffer_.size(), file_);
    if (std::ferror(file_)) {
        Fail("read error");
        return false;
    }
    const bool last = n < buffer_.size();
    const XML_Status status = XML_Parse(parser_.Get(), buffer_.data(), static_cast<int>(n), last ? XML_TRUE : XML_FALSE);
    if (status == XML_STATUS_SUSPENDED) return false;
    if (status == XML_STATUS_ERROR) {
        if (stopped_) ended_ = true;
        else Fail(parser_.ErrorText());
        return false;
    }
    if (last) ended_ = true;
    return !last;
}

bool ReportDatasetParser::Continue() {
    if (ended_ || !file_) return false;
    if (suspended_) {
        suspended_ = false;
        const XML_Status status = XML_ResumeParser(parser_.Get());
        if (status == XML_STATUS_SUSPENDED) return true;
        if (status == XML_STATUS_ERROR) {
            if (stopped_) ended_ = true;
            else Fail(parser_.ErrorText());
            return false;
        }
        // The block is used up; a final block that was resumed ends the file.
        XML_ParsingStatus parsing;
        XML_GetParsingStatus(parser_.Get(), &parsing);
        if (parsing.parsing == XML_FINISHED) {
            ended_ = true;
            return false;
        }
    }
    while (Feed()) {}
    return suspended_ && !ended_;
}

bool ReportDatasetParser::ReadAll() {
    while (Continue()) {}
    return error_.empty();
}

void XMLCALL ReportDatasetParser::Start(void* self, const XML_Char* name, const XML_Char** attributes) {
    static_cast<ReportDatasetParser*>(self)->StartElement(name, attributes);
}

void XMLCALL ReportDatasetParser::End(void* self, const XML_Char* name) {
    static_cast<ReportDatasetParser*>(self)->EndElement(name);
}

void XMLCALL ReportDatasetParser::Characters(void* self, const XML_Char* text, int length) {
    auto* parser = static_cast<ReportDatasetParser*>(self);
    if ((parser->inValue_ || parser->inParameter_) && parser->text_.size() < ValueLimit)
        parser->text_.append(text, std::min(static_cast<size_t>(length), ValueLimit - parser->text_.size()));
}

void ReportDatasetParser::StartElement(const char* name, const XML_Char** attributes) {
    if (inRow_ && Is(name, "COLUMN")) {
        column_ = Cp1252XmlParser::Attribute(attributes, "NAME");
        text_.clear();
        inValue_ = true;
    } else if (inData_ && Is(name, "ROW")) {
        inRow_ = true;
        valueCount_ = 0;
    } else if (Is(name, "TABLE")) {
        table_ = Cp1252XmlParser::Attribute(attributes, "NAME");
        if (inSchema_) OnSchemaTable(report_, table_);
    } else if (inSchema_ && Is(name, "COLUMN")) {
        OnSchemaColumn(report_, table_, attributes);
    } else if (inSchema_ && Is(name, "RELATION")) {
        OnRelation(report_, attributes);
    } else if (Is(name, "SCHEMA")) {
        inSchema_ = true;
    } else if (Is(name, "DATA")) {
        inData_ = true;
    } else if (Is(name, "PARAMETER")) {
        parameterName_ = Cp1252XmlParser::Attribute(attributes, "NAME");
        parameterType_ = Cp1252XmlParser::Attribute(attributes, "TYPE");
        text_.clear();
        inParameter_ = true;
    } else if (Is(name, "REPORT")) {
        report_ = reports_++;
        OnReport(report_, attributes);
    } else if (Is(name, "REPORTS")) {
        OnReport(-1, attributes);
    }
}

void ReportDatasetParser::EndElement(const char* name) {
    if (inValue_ && Is(name, "COLUMN")) {
        inValue_ = false;
        if (valueCount_ == values_.size()) values_.emplace_back();
        values_[valueCount_].first.swap(column_);
        values_[valueCount_].second = Cp1252XmlParser::Text(text_);
        ++valueCount_;
    } else if (inRow_ && Is(name, "ROW")) {
        inRow_ = false;
        values_.resize(valueCount_);
        OnRow(report_, table_, values_);
    } else if (Is(name, "TABLE")) {
        if (inData_) OnTableEnd(report_, table_);
        table_.clear();
    } else if (Is(name, "SCHEMA")) {
        inSchema_ = false;
    } else if (Is(name, "DATA")) {
        inData_ = false;
    } else if (inParameter_ && Is(name, "PARAMETER")) {
        inParameter_ = false;
        OnParameter(report_, parameterName_, parameterType_, Cp1252XmlParser::Text(text_));
    } else if (Is(name, "REPORT")) {
        OnReportEnd(report_);
        report_ = -1;
    }
}
