#pragma once
#include "db/QVTableRecord.h"

// A code table of the two-key pattern: key 0 the description, key 1 the code. It answers the
// selections of every such table from its two column names: the browse and the range on either
// column ("CODE>='%s'", "CODE>='%s' AND CODE<='%s'"), with the ORDER BY of the key column under
// the connection's switch or always, the lookup by code that stores the identifier and the list
// line "%s %s" of code and description with the code as key value.
class CodeTableRecord : public QVTableRecord {
public:
    bool BrowseFrom(const char* value, int key) override;
    bool FormatBrowseLine(char* buffer, int key) override;
    bool FindByCode(const char* code) override;
    bool BrowseRange(const char* from, const char* to, int key) override;
    void ClearRecord() override { ClearColumns(); }

protected:
    enum class Order { UnderSwitch, Always };

    CodeTableRecord(QVDbase* connection, int objectId) : QVTableRecord(connection, objectId) {}

    // The code and description columns (names as in the table, buffers of the class).
    void CodeAndDescription(const char* codeColumn, const char* code, const char* descriptionColumn,
                            const char* description, Order order = Order::UnderSwitch);
    // The column of a key (0 description, 1 code); null for other keys.
    const char* KeyColumn(int key) const;
    void AddOrderBy(SqlCondition& condition, int key) const;

private:
    const char* codeColumn_ = "";
    const char* code_ = "";
    const char* descriptionColumn_ = "";
    const char* description_ = "";
    Order order_ = Order::UnderSwitch;
};
