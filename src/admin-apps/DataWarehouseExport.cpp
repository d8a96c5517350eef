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
#include <sys/stat.h>
#include <cstring>

namespace {
constexpr int ExtensionRefusedMessage = 25250;
constexpr int CommonDataRefusedMessage = 25251;
constexpr int StatementTooLongMessage = 25252;
constexpr int ExportUndoneMessage = 25253;
constexpr int ExtensionNotAFileMessage = 25254;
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

std::string DataWarehouseExport::DatePart(const char* column, int piece) const {
    const struct { int from, length; } pieces[] = {{1, 4}, {5, 2}, {7, 2}};
    const auto& part = pieces[piece];
    return "CAST(" + std::string(Substring()) + "(" + column + ", " + std::to_string(part.from) + ", " +
           std::to_string(part.length) + ") AS char(" + std::to_string(part.length) + "))";
}

void DataWarehouseExport::AddBound(std::string& conditions, const char* column, const char* op, const char* value) {
    if (IsBlank(value)) return;
    if (!conditions.empty()) conditions += " AND ";
    conditions += std::string(column) + op + SqlText::Quote(value);
}

bool DataWarehouseExport::ReadExtensionFile(const std::string& path, std::string& out, bool& refused) {
    // A pipe, device or folder planted at the name would stop every save that reads it.
    struct stat status;
    if (::stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
        refused = true;
        ErrorSink::Post(PrintfFormat::Format(GetMessageText(ExtensionNotAFileMessage), path.c_str()));
        return false;
    }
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
    return CountWhere(table, keyColumn_ + "=" + SqlText::Quote(number));
}

int DataWarehouseExport::CountWhere(const char* table, const std::string& condition) {
    if (failed_) return -1;
    QVObjAggregate count(Company(), QVObjAggregate::Count, table, "*", 'N', 0);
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
        if (!ExecuteSQL((std::string("SAVEPOINT ") + SavepointName).c_str())) {
            failed_ = true;
            succeeded_ = false;
            ErrorSink::Post(GetMessageText(ExportUndoneMessage));
            return;
        }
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

// ---------------------------------------------------------------- the modes

void DataWarehouseExport::SetObjects(const char* view, const char* table, const char* log, const char* source,
                                     const char* number) {
    viewName_ = view;
    tableName_ = table;
    logName_ = log;
    sourceName_ = source;
    number_ = number ? number : "";
}

void DataWarehouseExport::RunMode(int mode, const std::function<void(bool)>& copy) {
    switch (mode) {
    case 0:
    case 1: Build(copy); break;
    case 2:
    case 102: AddNumber(false); break;
    case 3: AddNumber(true); break;
    case 4: RemoveNumber(); break;
    case 10: Refresh(copy); break;
    default: Framed([] {}); break;
    }
}

std::string DataWarehouseExport::TableStatement() const {
    QVDbase* db = Company();
    const std::string select = "SELECT " + names_ + " FROM " + viewName_;
    if (db->IsSQLite()) return "CREATE TABLE " + tableName_ + " AS " + select;
    if (db->IsOneStatement() || db->IsPostgreSQL()) return "SELECT " + names_ + " INTO " + tableName_ + " FROM " + viewName_;
    if (db->DbmsBeginsWith("Oracle") || db->DbmsBeginsWith("MySQL") || db->DbmsBeginsWith("DB2")) {
        std::string text = "CREATE TABLE " + tableName_ + " AS (" + select + ")";
        if (db->DbmsBeginsWith("DB2")) text += " WITH NO DATA";
        return text;
    }
    return "";
}

std::string DataWarehouseExport::InsertFromView(const std::string& condition) const {
    return "INSERT INTO " + tableName_ + " (" + names_ + ") SELECT " + names_ + " FROM " + viewName_ + " WHERE " +
           condition;
}

void DataWarehouseExport::Build(const std::function<void(bool)>& copy) {
    if (RefusedForCommonData()) return;
    const std::string table = TableStatement();
    const std::string fill = InsertFromView("1=1");
    if (!Fit({&view_, &table, &fill})) return;
    bool created = false;
    const std::string index = "N" + tableName_, logIndex = "N" + logName_;
    Framed([&] {
        Drop("INDEX", index.c_str(), tableName_.c_str());
        Drop("TABLE", tableName_.c_str());
        Drop("INDEX", logIndex.c_str(), logName_.c_str());
        Drop("TABLE", logName_.c_str());
        Drop("VIEW", viewName_.c_str());
        copy(false);
        if (!Run(view_) || table.empty()) return;
        if (!Run(table)) return;
        if (Company()->DbmsBeginsWith("DB2") && !Run(fill)) return;
        Run("CREATE INDEX " + index + " ON " + tableName_ + " (" + keyColumn_ + ")");
        if (!DwSettings.realTime)
            Run("UPDATE " + sourceName_ + " SET AGGIODW_SN='S' WHERE " + sourceName_ + ".NUMERO IN (SELECT " +
                tableName_ + "." + keyColumn_ + " FROM " + tableName_ + ")");
        Run("CREATE TABLE " + logName_ + "(NUMERO char(7),RIGA char(5))");
        Run("CREATE INDEX " + logIndex + " ON " + logName_ + " (NUMERO)");
        created = !Failed();
    });
    SetCreated(created && Succeeded());
}

void DataWarehouseExport::AddNumber(bool replace) {
    const std::string number = SqlText::Quote(number_);
    const std::string insert = InsertFromView(keyColumn_ + "=" + number);
    if (!Fit({&insert})) return;
    Framed([&] {
        int inView = Count(viewName_.c_str(), number_.c_str());
        if (Failed()) return;
        if (!DwSettings.realTime) {
            Run("UPDATE " + sourceName_ + " SET AGGIODW_SN='" + (inView != 0 ? "A" : "N") + "' WHERE NUMERO=" + number);
            return;
        }
        // A replaced number leaves the table whenever it holds it, also when the view no longer does.
        if (replace && Count(tableName_.c_str(), number_.c_str()) > 0)
            Run("DELETE FROM " + tableName_ + " WHERE " + keyColumn_ + "=" + number);
        if (inView != 0) Run(insert);
    });
}

void DataWarehouseExport::RemoveNumber() {
    const std::string number = SqlText::Quote(number_);
    Framed([&] {
        if (Count(tableName_.c_str(), number_.c_str()) <= 0) return;
        Run("INSERT INTO " + logName_ + " (NUMERO) VALUES (" + number + ")");
        if (DwSettings.realTime) Run("DELETE FROM " + tableName_ + " WHERE " + keyColumn_ + "=" + number);
    });
}

void DataWarehouseExport::Refresh(const std::function<void(bool)>& copy) {
    if (RefusedForCommonData()) return;
    const std::string marked = viewName_ + "." + Quoted("AGGIODW_SN") + "='A'";
    const std::string insert = InsertFromView(marked);
    if (!Fit({&insert})) return;
    Framed([&] {
        copy(true);
        Run("DELETE FROM " + tableName_ + " WHERE " + tableName_ + "." + keyColumn_ + " IN (SELECT " + viewName_ + "." +
            keyColumn_ + " FROM " + viewName_ + " WHERE " + marked + ")");
        // The SQLite driver answers an INSERT ... SELECT of no row as a failure: only marked rows are copied.
        if (CountWhere(viewName_.c_str(), marked) > 0) Run(insert);
        Run("UPDATE " + sourceName_ + " SET AGGIODW_SN='S' WHERE " + sourceName_ + ".AGGIODW_SN='A'");
        Run("DELETE FROM " + tableName_ + " WHERE " + tableName_ + "." + keyColumn_ + " IN (SELECT " + logName_ +
            ".NUMERO FROM " + logName_ + ")");
        Run("DELETE FROM " + logName_);
    });
}
