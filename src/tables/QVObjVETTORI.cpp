#include "QVObjVETTORI.h"

#include "CarrierSupplier.h"
#include "QVObjVETTORILookup.h"
#include "TableOptions.h"
#include "db/RecordSettings.h"
#include "vat/QVObjCLIFO.h"

#include <cstdio>
#include <cstring>

QVObjVETTORI::QVObjVETTORI(QVDbase* connection, bool numericSupplierCodes, int supplierCodeWidth)
    : QVTableRecord(connection, ObjectId),
      suppliers_(std::make_unique<QVObjCLIFO>(connection, "F", numericSupplierCodes, supplierCodeWidth, false)),
      lookup_(std::make_unique<QVObjVETTORILookup>(connection, numericSupplierCodes, supplierCodeWidth)),
      byName_(CarrierSearchByName) {
    SetTableName("VETTORI", true);
    Column(0, "CODVETTORE", CODVETTORE);
    Column(0, "CODFORNITO", CODFORNITO);
    Column(0, "STATO", STATO, "S");
    Column(0, "UTENTE", UTENTE);
    Column(0, "ULT_AGG", ULT_AGG);
    Column(0, "IDVETTORE", IDVETTORE);
    RecordText({"CODVETTORE", "CODFORNITO", "STATO", "UTENTE", "ULT_AGG"});
    BrowseKeys(14500, {{"XXXXX", 14501}});
    Indexes({{"CVETTORI", "CREATE INDEX CVETTORI ON VETTORI (CODVETTORE)", &UniqueIndexes}});
    ClearRecord();
}

QVObjVETTORI::~QVObjVETTORI() = default;

void QVObjVETTORI::ClearRecord() {
    suppliers_->ClearRecord();
    lookup_->ClearRecord();
    ClearColumns();
    EmptySupplier();
    delegated_ = false;
}

int QVObjVETTORI::GetKeyCount() { return byName_ ? lookup_->GetKeyCount() : QVTableRecord::GetKeyCount(); }
const char* QVObjVETTORI::GetBrowseTitle() {
    return byName_ ? lookup_->GetBrowseTitle() : QVTableRecord::GetBrowseTitle();
}
const char* QVObjVETTORI::GetKeyCaption(int key) {
    return byName_ ? lookup_->GetKeyCaption(key) : QVTableRecord::GetKeyCaption(key);
}
const char* QVObjVETTORI::GetKeyMask(int key) {
    return byName_ ? lookup_->GetKeyMask(key) : QVTableRecord::GetKeyMask(key);
}

void QVObjVETTORI::EmptySupplier() {
    for (char* field : {RAGIONESOC, PTEL, TEL, INDIR1, INDIR2, CAP, LOCALITA, COMUNE, PROVINCIA, COFI, PAIV}) field[0] = '\0';
}

void QVObjVETTORI::CopySupplier() { CopyCarrierSupplier(*suppliers_, *this); }

bool QVObjVETTORI::BrowseFrom(const char* value, int key) {
    delegated_ = false;
    if (byName_) {
        delegated_ = true;
        if (IsActiveRowFilterSet()) lookup_->SetActiveRowFilter(0);
        ClearActiveRowFilter();
        bool found = lookup_->BrowseFrom(value, key);
        SetEndOfData(lookup_->IsEOF());
        return found;
    }
    if (key != 0) return false;
    SqlCondition condition("CODVETTORE>='%s'", value ? value : "");
    if (OrderByOn()) condition.AddText(" ORDER BY VETTORI.CODVETTORE");
    if (!SelectWhere(condition, false)) return false;
    CopySupplier();
    return true;
}

bool QVObjVETTORI::Fetch() {
    if (delegated_) {
        if (lookup_->Fetch()) return true;
        SetEndOfData(true);
        delegated_ = false;
        return false;
    }
    if (!QVTableRecord::Fetch()) return false;
    CopySupplier();
    return true;
}

bool QVObjVETTORI::FormatBrowseLine(char* buffer, int key) {
    if (delegated_ || byName_) return lookup_->FormatBrowseLine(buffer, key);
    if (key != 0) return false;
    std::snprintf(buffer, 80, "%s %s %s", CODVETTORE, CODFORNITO, RAGIONESOC);
    std::snprintf(buffer + 80, 80, "%s", CODVETTORE);
    return true;
}

bool QVObjVETTORI::FindByCode(const char* code) {
    delegated_ = false;
    return SelectWhere(SqlCondition("CODVETTORE='%s'", code ? code : ""), true);
}

bool QVObjVETTORI::SelectWithSupplier(const char* code) {
    if (!FindByCode(code)) return false;
    CopySupplier();
    return true;
}

bool QVObjVETTORI::BrowseRange(const char* from, const char* to, int key) {
    delegated_ = false;
    if (key != 0 && key != 1) return false;
    SqlCondition condition("CODVETTORE>='%s' AND CODVETTORE<='%s'", from ? from : "", to ? to : "");
    if (OrderByOn()) condition.AddText(" ORDER BY VETTORI.CODFORNITO");
    if (!SelectWhere(condition, false)) return false;
    CopySupplier();
    return true;
}

bool QVObjVETTORI::FormatPrintLine(char* buffer, int printKind) {
    suppliers_->SetType("F");
    if (printKind == 0 || printKind == 1)
        std::sprintf(buffer, "  %1.1s      %5.5s    %10.10s   %50.50s", STATO, CODVETTORE, CODFORNITO, RAGIONESOC);
    return true;
}
