#pragma once
#include "db/DbCType.h"
#include "db/QVTableRecord.h"

#include <cstring>
#include <string>

// The common part of the running stock totals (yearly stock, order and commitment totals, stock by
// size): rows that postings add to and never write whole. A row is created empty on first use,
// inside the caller's transaction when one is open, behind the unique key of the table, so that two
// workstations creating the same row at once end with one row (the second insert does nothing and
// the row is read again). The totals move only by relative updates stamped with the date and the
// user given at construction.
class StockTotalRecord : public QVTableRecord {
public:
    // The company switch that runs every stock-total update in a transaction of its own. It never
    // ends a caller's transaction: inside one, the updates join it.
    static bool SelfCommit;

    // Whether an increment statement failed since the last ClearIncrementError (the caller then
    // rolls back its transaction).
    bool IncrementFailed() const { return incrementFailed_; }
    void ClearIncrementError() { incrementFailed_ = false; }

    // The table with its unique key: postings rely on the key from the first row on.
    bool CreateTable(int tableIndex) override;

    bool BrowseFrom(const char*, int) override { return false; }
    bool FormatBrowseLine(char*, int) override { return false; }
    bool WriteRecord(FILE*) override { return true; }
    bool ReadRecord(FILE*) override { return true; }

protected:
    StockTotalRecord(QVDbase* connection, int objectId, const char* shortName, const char* date, const char* user);
    // The CREATE text of the table's unique key in the form of this database (kept by the object,
    // for Indexes); keyColumns name the warehouse as VAVEVOZED.
    const char* UniqueKey(const char* table, const char* indexName, const char* keyColumns);

    const char* Date() const { return date_; }
    const char* User() const { return user_; }

    // Splits a lookup key: the first three characters the warehouse, the rest the article, both in
    // their fixed-width key forms.
    static void SplitKey(const char* key, char (&warehouse)[4], char (&article)[31]);

    // Inserts the record's buffers as a new row unless the key is taken already (by a concurrent
    // creator too), then reads the row by the condition, keeping it as the identifier. Runs in the
    // caller's transaction or one of its own.
    bool CreateAndFind(const SqlCondition& identifier);

    // "NAME=NAME+x," for every numeric column accepted by the filter whose buffer is not zero.
    template <typename Filter>
    void AppendIncrements(SqlCondition& set, Filter accept);
    // The condition of the row of a warehouse (blank: the all-warehouse row) and an article, in
    // the record's year where it keeps one.
    // (None here: a class that finds its rows otherwise does not use FindOrCreate and AddToRows.)
    virtual SqlCondition RowCondition(const char*, const char*) const { return SqlCondition(); }
    // The row condition of the tables kept by financial year.
    static SqlCondition YearRowCondition(const char* year, const char* warehouse, const char* article);
    // The buffers of a new row of the warehouse (blank: the all-warehouse row) and article.
    virtual void PrepareNewRow(const char*, const char*) { ClearRecord(); }
    // FindByCode of every stock total: the row of the key (warehouse 3 + article), created when
    // missing together with the all-warehouse row; false for a blank article without a row.
    bool FindOrCreate(const char* code);
    // "UPDATE table SET increments,stamps WHERE" the row of the warehouse and article; withTotal:
    // the all-warehouse row first, then the warehouse row when one is named.
    template <typename Filter>
    void AddToRows(const char* table, const char* warehouse, const char* article, bool withTotal, Filter accept);
    // Runs one relative update on the connection (in a transaction of its own under SelfCommit
    // when none is open); a failure is remembered.
    void RunIncrement(const SqlCondition& statement);

private:
    bool InsertIfMissing();
    void AppendIncrementItem(SqlCondition& set, const char* name, double value);

    char date_[9] = "";
    char user_[9] = "";
    bool incrementFailed_ = false;
    std::string index_;
};

template <typename Filter>
void StockTotalRecord::AppendIncrements(SqlCondition& set, Filter accept) {
    ColumnView view{};
    for (int i = 0; GetColumn(i, view); ++i) {
        if (view.cType != DbCType::Double || view.table != GetTableName(0) || !accept(view.name)) continue;
        double value = *static_cast<const double*>(view.buffer);
        if (value != 0) AppendIncrementItem(set, view.name, value);
    }
}

template <typename Filter>
void StockTotalRecord::AddToRows(const char* table, const char* warehouse, const char* article, bool withTotal,
                                 Filter accept) {
    auto run = [&](const char* rowWarehouse) {
        SqlCondition statement("UPDATE ");
        statement.AddText(table);
        statement.AddText(" SET ");
        AppendIncrements(statement, accept);
        statement.Add("ULT_AGG='%s',UTENTE='%s' WHERE ", Date(), User());
        statement.AddText(RowCondition(rowWarehouse, article).Text());
        RunIncrement(statement);
    };
    bool named = warehouse[0] != '\0' && std::strspn(warehouse, " ") != std::strlen(warehouse);
    if (!withTotal) {
        if (named) run(warehouse);  // a blank warehouse is stored as NULL: no warehouse row to reach
        return;
    }
    run("");
    if (named) run(warehouse);
}
