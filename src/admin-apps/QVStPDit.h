#pragma once
#include <array>
#include <memory>

#include "db/PreparedRowWriter.h"

class PreparedInsert;
class QVDbase;
class QVObject;

// The prepared inserts of the movement tables of the open company. With prepared statements
// switched on for the company connection (its QVCONFIG row 7), the inserts of the accounting, VAT
// and stock movements are prepared once per company opening, each over a movement record of the
// helper's own, and executed for each row with the row's values; the helper installs itself as the
// connection's prepared-row writer, through which the movement records' inserts go. With the switch
// off nothing is prepared and the movements are appended as usual.
class QVStPDit {
public:
    enum Slot : int {
        AccountingInsert = PreparedRowWriter::AccountingMovements,
        VatInsert = PreparedRowWriter::VatMovements,
        StockInsert = PreparedRowWriter::StockMovements,
        Slots = 3
    };

    explicit QVStPDit(QVDbase* connection);
    ~QVStPDit();
    QVStPDit(const QVStPDit&) = delete;
    QVStPDit& operator=(const QVStPDit&) = delete;

    // Frees every prepared statement and stops taking the connection's rows; SetParams then fails.
    void ReleaseStatements();
    // Inserts the record's row through the slot's statement. False when the slot holds no
    // statement, the record does not declare the columns the statement was prepared from (same
    // order and widths), or the insert failed (the driver's message is shown).
    bool SetParams(QVObject* record, int slot);
    bool IsPrepared(int slot) const;

private:
    // The writer's answer: a record that this helper cannot take (nothing prepared for the slot,
    // other columns) is left to its own append.
    PreparedRowWriter::Outcome Take(QVObject& record, int slot);
    bool CopyValues(const QVObject& from, QVObject& to) const;

    QVDbase* connection_ = nullptr;
    std::array<std::unique_ptr<QVObject>, Slots> records_;
    std::array<std::unique_ptr<PreparedInsert>, Slots> inserts_;
};
