#pragma once

class QVObject;

// Draws a number from a counter row: the row's number column is incremented by one and the row as
// it then stands is read into the record's buffers, in one step of the database, so that two
// workstations never read the same value. PostgreSQL increments and returns the changed row in one
// statement (UPDATE ... RETURNING); any other DBMS increments and then reads the row. Both run in
// one transaction (TransactionScope: the caller's open one or one of their own), which on the other
// DBMS holds the row from the increment to the read; a failure rolls back only what it began. Shared by the configuration counters, the asset numbering and the document numbering.
class CounterIncrement {
public:
    enum class Result {
        Read,     // the record's buffers hold the row after the increment
        Missing,  // no row answers the condition (nothing was changed)
        Failed    // the increment, the read or the commit failed; the layer has shown the error
    };

    // table: the record's (first) table; column: the number column; condition: the SQL condition of
    // the counter row, its values already quoted. The record's declared columns, in their order, are
    // the columns read back.
    static Result Increment(QVObject& record, const char* table, const char* column, const char* condition);

private:
    static Result IncrementReturning(QVObject& record, const char* table, const char* column, const char* condition);
    static Result IncrementThenRead(QVObject& record, const char* table, const char* column, const char* condition);
    // Reads the result to its end, so that the statement completes, keeping the row read.
    static void FinishStatement(QVObject& record);
};
