#include "CounterIncrement.h"

#include "QVDbase.h"
#include "QVObject.h"
#include "TransactionScope.h"

#include <cstring>
#include <string>
#include <vector>

CounterIncrement::Result CounterIncrement::Increment(QVObject& record, const char* table, const char* column,
                                                     const char* condition) {
    QVDbase* connection = record.GetConnection();
    if (!connection) return Result::Failed;
    TransactionScope transaction(connection);
    Result result = connection->IsPostgreSQL() ? IncrementReturning(record, table, column, condition)
                                               : IncrementThenRead(record, table, column, condition);
    if (result != Result::Read) {
        transaction.Rollback();
        return result;
    }
    return transaction.Commit() ? Result::Read : Result::Failed;
}

CounterIncrement::Result CounterIncrement::IncrementReturning(QVObject& record, const char* table, const char* column,
                                                              const char* condition) {
    std::string text = std::string("UPDATE ") + table + " SET " + column + "=" + column + "+1 WHERE " + condition +
                       " RETURNING ";
    QVObject::ColumnView view{};
    for (int i = 0; record.GetColumn(i, view); ++i) {
        if (i > 0) text += ',';
        text += view.name;
    }
    if (!record.ExecuteSQL(text.c_str())) return Result::Failed;
    if (record.IsEOF()) return Result::Missing;
    FinishStatement(record);
    return Result::Read;
}

CounterIncrement::Result CounterIncrement::IncrementThenRead(QVObject& record, const char* table, const char* column,
                                                             const char* condition) {
    std::string text = std::string("UPDATE ") + table + " SET " + column + "=" + column + "+1 WHERE " + condition;
    if (!record.ExecuteSQL(text.c_str())) return Result::Failed;
    if (!record.Select(condition, false))
        return record.GetErrorCode() == QVObject::ErrNone ? Result::Missing : Result::Failed;
    FinishStatement(record);
    return Result::Read;
}

void CounterIncrement::FinishStatement(QVObject& record) {
    std::vector<std::vector<char>> saved;
    QVObject::ColumnView view{};
    for (int i = 0; record.GetColumn(i, view); ++i) {
        const char* buffer = static_cast<const char*>(view.buffer);
        saved.emplace_back(buffer, buffer + (view.bufferLength > 0 ? view.bufferLength : 0));
    }
    while (record.Fetch()) {
    }
    for (int i = 0; record.GetColumn(i, view); ++i)
        if (!saved[i].empty()) std::memcpy(view.buffer, saved[i].data(), saved[i].size());
}
