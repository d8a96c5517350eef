#pragma once
#include <memory>

class QVDbase;
class QVObjRAGGRMAGCommand;

// The fields of a document layout under column names, for the customisation plug-in: up to 400
// numbered fields in each of three sections (head, body, foot), each the column "C%03d_%03d" of
// field number and section (C012_001: field 12 of section 1), bound to the address of the field's
// value. Two sets of five column containers carry 250 columns each, in the order section by
// section and field by field; the second set's numeric columns can be pointed at alternative
// values. The table has a small registry of its own (one table "RAGGRMAG", one column NOMEFILE).
//
// Field tables are 1200 entries indexed section + 3 x field number. A numeric field (type 'N') is
// a double; any other a 4-byte character column. A field without an address is bound to a spare
// zeroed value of the table's own, so that a receiver reading every column reads no null address.
class QVLayoutFieldTable {
public:
    static constexpr int Sections = 3;
    static constexpr int FieldsPerSection = 400;
    static constexpr int Fields = Sections * FieldsPerSection;
    static constexpr int ColumnsPerContainer = 250;
    static constexpr int Containers = 5;
    static constexpr int MaxTables = 5;
    static constexpr int MaxColumns = 512;
    enum { ErrNone = 0, ErrTooManyTables = 15, ErrTooManyColumns = 16, ErrTableIndex = 17 };

    struct RegisteredColumn {
        int table;
        const char* name;
        short cType;
        void* buffer;
        int length;
        bool included;
    };

    // company: the connection the containers are built on.
    QVLayoutFieldTable(QVDbase* company, void* const* addresses, const char* types);
    ~QVLayoutFieldTable();
    QVLayoutFieldTable(const QVLayoutFieldTable&) = delete;
    QVLayoutFieldTable& operator=(const QVLayoutFieldTable&) = delete;

    // Points the second set's column of the field at another value; false for a field out of range.
    bool SetAlternateValue(void* address, int fieldNumber, int section);

    // The table's own registry; false (and the error code) when a limit is hit.
    bool SetTableName(const char* name);
    bool SetField(int tableIndex, const char* name, short cType, void* buffer, int length);
    int GetErrorCode() const { return errorCode_; }
    int GetTableCount() const { return tableCount_; }
    const char* GetTableName(int index) const;
    int GetColumnCount() const { return columnCount_; }
    const RegisteredColumn* GetColumn(int index) const;

    const char* GetColumnName(int fieldNumber, int section) const;
    // Container 0 to 4 of set 0 (layout values) or 1 (alternative values).
    QVObjRAGGRMAGCommand* GetContainer(int set, int index) const;

    char NOMEFILE[130] = "";

private:
    static int Count(int fieldNumber, int section) { return section * FieldsPerSection + fieldNumber; }

    void* values_[Fields] = {};
    char names_[Fields][11] = {};
    double spare_[Fields] = {};
    std::unique_ptr<QVObjRAGGRMAGCommand> first_[Containers];
    std::unique_ptr<QVObjRAGGRMAGCommand> second_[Containers];
    const char* tables_[MaxTables] = {};
    int tableCount_ = 0;
    RegisteredColumn columns_[MaxColumns] = {};
    int columnCount_ = 0;
    int errorCode_ = ErrNone;
};
