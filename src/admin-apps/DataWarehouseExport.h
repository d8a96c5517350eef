#pragma once
#include "db/QVObject.h"

#include <functional>
#include <initializer_list>
#include <string>

class QVDbase;

// What the accounting and the sales data-warehouse exports share: the column names quoted for the
// DBMS (upper-cased under the switch), the view statement assembled from name and expression pairs
// and the four extension files, the statements run one after the other until the first failure,
// the row count of one number, and the transaction: inside the caller's open transaction the
// export runs under a savepoint, so that its failure is undone alone and the caller commits or
// rolls back the whole; with none open it begins and ends its own, rolled back on failure.
class DataWarehouseExport : public QVObject {
public:
    // Statement text that fits the shared statement buffer.
    static constexpr size_t MaxStatementLength = 16383;

    bool Succeeded() const { return succeeded_; }
    void SetCreated(bool created) { created_ = created; }
    bool IsCreated() const { return created_; }

    bool WriteRecord(FILE*) override { return true; }
    bool ReadRecord(FILE*) override { return true; }
    bool FormatPrintLine(char*, int) override { return true; }
    bool RebuildIndexes() override { return true; }
    int GetKeyCount() override { return 0; }
    const char* GetBrowseTitle() override { return nullptr; }
    const char* GetKeyCaption(int) override { return nullptr; }
    const char* GetKeyMask(int) override { return nullptr; }
    bool BrowseFrom(const char*, int) override { return false; }
    bool FormatBrowseLine(char*, int) override { return false; }
    bool FindByCode(const char*) override { return true; }
    bool BrowseRange(const char*, const char*, int) override { return true; }
    void ClearRecord() override {}

protected:
    DataWarehouseExport(QVDbase* company, QVDbase* common, int objectId);

    QVDbase* Company() const { return GetConnection(); }
    QVDbase* Common() const { return common_; }

    // "name" between the DBMS's quote characters (the quote character inside doubled).
    std::string Quoted(const char* name) const;
    // One column of the view: its name and its expression (the expression with its leading comma
    // or, for the first, without).
    void AddColumn(const char* name, const std::string& expression);
    // Reads the four extension files "BIC<suffix>", "BIS<suffix>", "BIF<suffix>", "BIW<suffix>":
    // accepted only when no line holds ';', "--" or "/*", else none is used and the box names the file.
    void ReadExtensions(const char* suffix);
    // The lists complete: extension names and expressions appended, then the names upper-cased
    // under the switch (the key column with them).
    void FinishColumns();
    const std::string& Names() const { return names_; }
    const std::string& Expressions() const { return expressions_; }
    const std::string& ExtensionFrom() const { return extensionFrom_; }
    const std::string& ExtensionWhere() const { return extensionWhere_; }
    const std::string& KeyColumn() const { return keyColumn_; }
    // SUBSTRING on the one-statement driver, SUBSTR elsewhere.
    const char* Substring() const;
    // "CAST(SUBSTR(<column>, 1, 4) AS char(4))" (piece 0), the month (1) and the day (2) alike.
    std::string DatePart(const char* column, int piece) const;
    // "<column><op>'value'" joined to the conditions with " AND ", for a bound given.
    static void AddBound(std::string& conditions, const char* column, const char* op, const char* value);

    // Runs one statement unless an earlier one failed; false (and the export failed) when it fails
    // or is longer than the buffer.
    bool Run(const std::string& statement);
    // DROP <kind> IF EXISTS where the DBMS knows it, else the plain form whose failure is normal.
    void Drop(const char* kind, const char* name, const char* table = nullptr);
    // Rows of the table whose key column equals the number; -1 when the count failed.
    int Count(const char* table, const char* number);
    // Rows of the table under a condition; -1 when the count failed.
    int CountWhere(const char* table, const std::string& condition);
    // The refusal of build and refresh while the common tables live in the company database.
    bool RefusedForCommonData();
    // The statements are checked against the buffer before anything runs; false (reported) when one
    // is longer.
    bool Fit(std::initializer_list<const std::string*> statements);
    void Fail() { failed_ = true; }
    bool Failed() const { return failed_; }

    // The operation framed by the transaction; succeeded_ tells the outcome.
    void Framed(const std::function<void()>& operation);

    // The objects of one data warehouse: the view, the table, the removal log, the source table
    // whose export mark AGGIODW_SN the modes set, and the number of the mode.
    void SetObjects(const char* view, const char* table, const char* log, const char* source, const char* number);
    void SetViewStatement(const std::string& view) { view_ = view; }
    const std::string& ViewStatement() const { return view_; }
    // The modes of both data warehouses; copy copies the common tables the view reads (inPlace:
    // their rows, while the view exists).
    void Build(const std::function<void(bool inPlace)>& copy);
    void AddNumber(bool replace);
    void RemoveNumber();
    void Refresh(const std::function<void(bool inPlace)>& copy);
    // The operation of the mode: 0 and 1 build, 2 and 102 add, 3 replace, 4 remove, 10 refresh,
    // any other nothing but the transaction frame.
    void RunMode(int mode, const std::function<void(bool inPlace)>& copy);
    // The table made from the view by DBMS; empty where none is made.
    std::string TableStatement() const;

private:
    std::string InsertFromView(const std::string& condition) const;

    std::string view_;
    std::string viewName_, tableName_, logName_, sourceName_, number_;

    bool ReadExtensionFile(const std::string& path, std::string& out, bool& refused);

    QVDbase* common_;
    char quote_ = '"';
    std::string keyColumn_;
    std::string names_;
    std::string expressions_;
    std::string extensionNames_;
    std::string extensionExpressions_;
    std::string extensionFrom_;
    std::string extensionWhere_;
    bool failed_ = false;
    bool succeeded_ = false;
    bool created_ = false;
};
