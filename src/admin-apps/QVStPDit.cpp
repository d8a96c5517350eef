#include "QVStPDit.h"

#include "accounting/QVObjMOVCO.h"
#include "db/PreparedInsert.h"
#include "db/QVDbase.h"
#include "db/QVObject.h"
#include "vat/QVObjMOVIVA.h"
#include "warehouse/QVObjMOVIMAG.h"

#include <cstring>

QVStPDit::QVStPDit(QVDbase* connection) {
    if (!connection || !connection->PreparedStatementsEnabled()) return;
    records_[AccountingInsert] = std::make_unique<QVObjMOVCO>(connection, "", "", "", false, false);
    records_[VatInsert] = std::make_unique<QVObjMOVIVA>(connection);
    records_[StockInsert] = std::make_unique<QVObjMOVIMAG>(connection, "", "", 0, 0, 0, 0, "", 0, false, false);
    // A blank text goes in as NULL, as the movements' own appends write it.
    for (int slot = 0; slot < Slots; ++slot) inserts_[slot] = std::make_unique<PreparedInsert>(*records_[slot], true);
}

QVStPDit::~QVStPDit() { ReleaseStatements(); }

void QVStPDit::ReleaseStatements() {
    for (auto& insert : inserts_)
        if (insert) insert->Free();
}

bool QVStPDit::IsPrepared(int slot) const {
    return slot >= 0 && slot < Slots && inserts_[slot] && inserts_[slot]->HoldsStatement() &&
           inserts_[slot]->GetErrorCode() == PreparedInsert::ErrNone;
}

bool QVStPDit::CopyValues(const QVObject& from, QVObject& to) const {
    if (from.GetColumnCount() != to.GetColumnCount()) return false;
    for (int i = 0; i < from.GetColumnCount(); ++i) {
        QVObject::ColumnView source{};
        QVObject::ColumnView target{};
        if (!from.GetColumn(i, source) || !to.GetColumn(i, target)) return false;
        if (source.cType != target.cType || source.bufferLength != target.bufferLength ||
            std::strcmp(source.name, target.name) != 0)
            return false;
        std::memcpy(target.buffer, source.buffer, static_cast<size_t>(source.bufferLength));
    }
    return true;
}

bool QVStPDit::SetParams(QVObject* record, int slot) {
    if (!record || !IsPrepared(slot) || !CopyValues(*record, *records_[slot])) return false;
    return inserts_[slot]->Execute();
}
