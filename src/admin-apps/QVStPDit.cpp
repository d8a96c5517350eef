#include "QVStPDit.h"

#include "accounting/QVObjMOVCO.h"
#include "db/PreparedInsert.h"
#include "db/QVDbase.h"
#include "db/QVObject.h"
#include "vat/QVObjMOVIVA.h"
#include "warehouse/QVObjMOVIMAG.h"

#include <cstring>
#include <vector>

namespace {

std::vector<QVObject::ColumnView> FirstTableColumns(const QVObject& record) {
    std::vector<QVObject::ColumnView> columns;
    const char* table = record.GetTableName(0);
    QVObject::ColumnView column{};
    for (int i = 0; table && record.GetColumn(i, column); ++i)
        if (column.table && std::strcmp(column.table, table) == 0) columns.push_back(column);
    return columns;
}

}  // namespace

QVStPDit::QVStPDit(QVDbase* connection) : connection_(connection) {
    if (!connection || !connection->PreparedStatementsEnabled()) return;
    records_[AccountingInsert] = std::make_unique<QVObjMOVCO>(connection, "", "", "", false, false);
    records_[VatInsert] = std::make_unique<QVObjMOVIVA>(connection);
    records_[StockInsert] = std::make_unique<QVObjMOVIMAG>(connection, "", "", 0, 0, 0, 0, "", 0, false, false);
    // A blank text goes in as NULL, as the movements' own appends write it.
    for (int slot = 0; slot < Slots; ++slot) inserts_[slot] = std::make_unique<PreparedInsert>(*records_[slot], true);
    PreparedRowWriter::Install(connection, this, [this](QVObject& record, int slot) { return Take(record, slot); });
}

QVStPDit::~QVStPDit() { ReleaseStatements(); }

void QVStPDit::ReleaseStatements() {
    PreparedRowWriter::Remove(connection_, this);
    for (auto& insert : inserts_)
        if (insert) insert->Free();
}

bool QVStPDit::IsPrepared(int slot) const {
    return slot >= 0 && slot < Slots && inserts_[slot] && inserts_[slot]->HoldsStatement() &&
           inserts_[slot]->GetErrorCode() == PreparedInsert::ErrNone;
}

// The values of the first table's columns; the record may join other tables, whose columns the
// insert leaves alone.
bool QVStPDit::CopyValues(const QVObject& from, QVObject& to) const {
    const std::vector<QVObject::ColumnView> source = FirstTableColumns(from);
    const std::vector<QVObject::ColumnView> target = FirstTableColumns(to);
    if (source.empty() || source.size() != target.size()) return false;
    for (size_t i = 0; i < source.size(); ++i) {
        if (source[i].cType != target[i].cType || source[i].bufferLength != target[i].bufferLength ||
            std::strcmp(source[i].name, target[i].name) != 0)
            return false;
    }
    for (size_t i = 0; i < source.size(); ++i)
        std::memcpy(target[i].buffer, source[i].buffer, static_cast<size_t>(source[i].bufferLength));
    return true;
}

bool QVStPDit::SetParams(QVObject* record, int slot) {
    return record && Take(*record, slot) == PreparedRowWriter::Outcome::Written;
}

PreparedRowWriter::Outcome QVStPDit::Take(QVObject& record, int slot) {
    if (!IsPrepared(slot) || !CopyValues(record, *records_[slot])) return PreparedRowWriter::Outcome::NotTaken;
    return inserts_[slot]->Execute() ? PreparedRowWriter::Outcome::Written : PreparedRowWriter::Outcome::Failed;
}
