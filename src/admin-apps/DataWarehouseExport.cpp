#include "DataWarehouseExport.h"

#include "DataWarehouseSettings.h"
#include "admin/QVFile.h"
#include "admin/QVObjAggregate.h"
#include "db/ErrorSink.h"
#include "db/MessageCatalogue.h"
#include "db/QVDbase.h"
#include "db/SqlText.h"
#include "db/TextAndAmount.h"
#include "platform/PrintfFormat.h"

#include <cctype>
#include <cstring>

namespace {
constexpr int ExtensionRefusedMessage = 25250;
constexpr int CommonDataRefusedMessage = 25251;
constexpr int StatementTooLongMessage = 25252;
constexpr int ExportUndoneMessage = 25253;
constexpr const char* SavepointName = "DWEXPORT";

// A line that could end the statement or hide the rest of it.
bool IsUnsafeLine(const char* line) {
    return std::strchr(line, ';') || std::strstr(line, "--") || std::strstr(line, "/*");
}
}

DataWarehouseExport::DataWarehouseExport(QVDbase* company, QVDbase* common, int objectId)
    : QVObject(company, objectId), common_(common)
{
    quote_ = company->DbmsBeginsWith("MySQL") ? '`' : '"';
}

std::string DataWarehouseExport::Quoted(const char* name) const {
    std::string text(1, quote_);
    for (const char* c = name; *c; ++c) {
        text.push_back(*c);
        if (*c == quote_) text.push_back(quote_);
    }
    text.push_back(quote_);
    return text;
}

void DataWarehouseExport::AddColumn(const char* name, const std::string& expression) {
    if (!names_.empty()) names_.push_back(',');
    names_ += Quoted(name);
    if (!expressions_.empty()) expressions_.push_back(',');
    expressions_ += expression;
}

const char* DataWarehouseExport::Substring() const { return Company()->IsOneStatement() ? "SUBSTRING" : "SUBSTR"; }

std::string DataWarehouseExport::DateParts(const char* column) const {
    std::string parts;
    const struct { int from, length; } pieces[] = {{1, 4}, {5, 2}, {7, 2}};
    for (const auto& piece : pieces) {
        if (!parts.empty()) parts.push_back(',');
        parts += "CAST(" + std::string(Substring()) + "(" + column + ", " + std::to_string(piece.from) + ", " +
                 std::to_string(piece.length) + ") AS char(" + std::to_string(piece.length) + "))";
    }
    return parts;
}

bool DataWarehouseExport::ReadExtensionFile(const std::string& path, std::string& out, bool& refused) {
    QVFile file(path.c_str());
    if (!file.IsOpen()) return true;
    char line[QVFile::LineSize];
    int length;
    while ((length = file.ReadLine(line)) > 0) {
        if (IsUnsafeLine(line)) {
            refused = true;
            ErrorSink::Post(PrintfFormat::Format(GetMessageText(ExtensionRefusedMessage), path.c_str()));
            return false;
        }
        out += line;
    }
    return true;
}

void DataWarehouseExport::ReadExtensions(const char* suffix) {
    if (IsBlank(DwSettings.documentFolder)) return;
    std::string folder = DwSettings.documentFolder;
    while (!folder.empty() && folder.back() == ' ') folder.pop_back();
    if (folder.back() != '/') folder.push_back('/');
    std::string* targets[] = {&extensionNames_, &extensionExpressions_, &extensionFrom_, &extensionWhere_};
    const char* prefixes[] = {"BIC", "BIS", "BIF", "BIW"};
    bool refused = false;
    for (int i = 0; i < 4 && !refused; ++i) ReadExtensionFile(folder + prefixes[i] + suffix, *targets[i], refused);
    if (!refused) return;
    for (std::string* target : targets) target->clear();
}

void DataWarehouseExport::FinishColumns() {
    names_ += extensionNames_;
    expressions_ += extensionExpressions_;
    keyColumn_ = Quoted("Numero");
    if (!DwSettings.upperCaseNames) return;
    for (std::string* text : {&names_, &keyColumn_})
        for (char& c : *text) c = c == ' ' ? '_' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

bool DataWarehouseExport::Fit(std::initializer_list<const std::string*> statements) {
    for (const std::string* statement : statements) {
        if (statement->size() <= MaxStatementLength) continue;
        ErrorSink::Post(GetMessageText(StatementTooLongMessage));
        failed_ = true;
        return false;
    }
    return true;
}

bool DataWarehouseExport::Run(const std::string& statement) {
    if (failed_) return false;
    if (!Fit({&statement})) return false;
    if (ExecuteSQL(statement.c_str())) return true;
    failed_ = true;
    return false;
}

void DataWarehouseExport::Drop(const char* kind, const char* name, const char* table) {
    if (Company()->IsSQLite() || Company()->IsPostgreSQL()) {
        Run(std::string("DROP ") + kind + " IF EXISTS " + name);
        return;
    }
    if (failed_) return;
    if (ExecuteSQL((std::string("DROP ") + kind + " " + name).c_str()) || !table) return;
    ExecuteSQL((std::string("DROP ") + kind + " " + table + "." + name).c_str());
}

int DataWarehouseExport::Count(const char* table, const char* number) {
    if (failed_) return -1;
    QVObjAggregate count(Company(), QVObjAggregate::Count, table, "*", 'N', 0);
    std::string condition = keyColumn_ + "=" + SqlText::Quote(number);
    if (condition.size() > MaxStatementLength - 64 || !count.Compute(condition.c_str()) || count.IsEOF()) {
        failed_ = true;
        return -1;
    }
    return static_cast<int>(count.numberResult);
}

bool DataWarehouseExport::RefusedForCommonData() {
    if (!DwSettings.commonDataInCompany && common_ != Company()) return false;
    ErrorSink::Post(GetMessageText(CommonDataRefusedMessage));
    failed_ = true;
    return true;
}

void DataWarehouseExport::Framed(const std::function<void()>& operation) {
    QVDbase* db = Company();
    bool joined = db->InTransaction();
    bool own = false;
    if (joined) {
        if (!ExecuteSQL((std::string("SAVEPOINT ") + SavepointName).c_str())) failed_ = true;
    } else {
        own = db->BeginTransaction();
    }
    if (!failed_) operation();
    if (joined) {
        if (failed_) ExecuteSQL((std::string("ROLLBACK TO SAVEPOINT ") + SavepointName).c_str());
        if (!ExecuteSQL((std::string("RELEASE SAVEPOINT ") + SavepointName).c_str())) failed_ = true;
    } else if (own) {
        if (failed_) db->RollbackTransaction();
        else if (!db->CommitTransaction()) failed_ = true;
    }
    succeeded_ = !failed_;
    if (failed_) ErrorSink::Post(GetMessageText(ExportUndoneMessage));
}
