#include "QVObjVETTORICLIFO.h"

#include "CarrierSupplier.h"
#include "db/RecordSettings.h"
#include "vat/QVObjCLIFO.h"

#include <cstdio>
#include <cstring>

namespace {
template <size_t N>
void Copy(char (&target)[N], const char* text) {
    std::snprintf(target, N, "%s", text ? text : "");
}
}  // namespace

// The carriers' own columns, selected from VETTORI alone.
class QVObjVETTORICLIFO::CarrierRows : public QVTableRecord {
public:
    explicit CarrierRows(QVDbase* connection) : QVTableRecord(connection, ObjectId) {
        SetTableName("VETTORI", false);
        Column(0, "CODVETTORE", CODVETTORE);
        Column(0, "CODFORNITO", CODFORNITO);
        Column(0, "STATO", STATO);
        Column(0, "UTENTE", UTENTE);
        Column(0, "ULT_AGG", ULT_AGG);
        Column(0, "IDVETTORE", IDVETTORE);
    }
    bool Select(const SqlCondition& condition) { return SelectWhere(condition, false); }
    bool BrowseFrom(const char*, int) override { return false; }
    bool FormatBrowseLine(char*, int) override { return false; }
    bool FindByCode(const char*) override { return false; }
    bool BrowseRange(const char*, const char*, int) override { return false; }
    void ClearRecord() override { ClearColumns(); }

    char CODVETTORE[6];
    char CODFORNITO[11];
    char STATO[2];
    char UTENTE[9];
    char ULT_AGG[9];
    char IDVETTORE[2];
};

QVObjVETTORICLIFO::QVObjVETTORICLIFO(QVDbase* connection, bool numericSupplierCodes, int supplierCodeWidth)
    : QVTableRecord(connection, ObjectId),
      suppliers_(std::make_unique<QVObjCLIFO>(connection, "F", numericSupplierCodes, supplierCodeWidth, false)),
      carriers_(std::make_unique<CarrierRows>(connection)) {
    SetTableName("VETTORI", true);
    SetTableName("CLIFO", false);
    Column(0, "CODVETTORE", CODVETTORE);
    Column(0, "CODFORNITO", CODFORNITO);
    Column(0, "STATO", STATO, "S");
    Column(0, "UTENTE", UTENTE);
    Column(0, "ULT_AGG", ULT_AGG);
    Column(0, "IDVETTORE", IDVETTORE);
    Column(1, "CODICE", CODICE);
    Column(1, "RAGIONESOC", RAGIONESOC);
    Column(1, "PTEL", PTEL);
    Column(1, "TEL", TEL);
    Column(1, "INDIR1", INDIR1);
    Column(1, "INDIR2", INDIR2);
    Column(1, "CAP", CAP);
    Column(1, "LOCALITA", LOCALITA);
    Column(1, "COMUNE", COMUNE);
    Column(1, "PROVINCIA", PROVINCIA);
    Column(1, "COFI", COFI);
    Column(1, "PAIV", PAIV);
    RecordText({"CODVETTORE", "CODFORNITO", "STATO", "UTENTE", "ULT_AGG"});
    BrowseKeys(14500, {{"XXXXX", 14501}});
    Indexes({{"CVETTORI", "CREATE INDEX CVETTORI ON VETTORI (CODVETTORE)"}});
    ClearRecord();
}

QVObjVETTORICLIFO::~QVObjVETTORICLIFO() = default;

void QVObjVETTORICLIFO::ClearRecord() {
    suppliers_->ClearRecord();
    ClearColumns();
}

// The join and the supplier kind stand before the key comparison, so that the search window's
// modes, which rewrite that comparison, keep them.
bool QVObjVETTORICLIFO::BrowseFrom(const char* value, int key) {
    SqlCondition condition("CLIFO.TIPO='F' AND CLIFO.CODICE=VETTORI.CODFORNITO AND ");
    if (key == 0) {
        condition.Add("CLIFO.RAGIONESOC>='%s'", value ? value : "");
        if (OrderByOn()) condition.AddText(" ORDER BY CLIFO.RAGIONESOC");
    } else if (key == 1) {
        condition.Add("VETTORI.CODVETTORE>='%s'", value ? value : "");
        if (OrderByOn()) condition.AddText(" ORDER BY VETTORI.CODVETTORE");
    } else {
        return false;
    }
    carrierRows_ = false;
    if (!SelectWhere(condition, false)) return false;
    if (suppliers_->FindByCode(CODFORNITO)) Copy(RAGIONESOC, suppliers_->RAGIONESOC);
    else suppliers_->ClearRecord();
    return true;
}

bool QVObjVETTORICLIFO::FormatBrowseLine(char* buffer, int key) {
    if (key != 0) return false;
    std::snprintf(buffer, 80, "%s %s %s", CODVETTORE, CODFORNITO, RAGIONESOC);
    std::snprintf(buffer + 80, 80, "%s", CODVETTORE);
    return true;
}

bool QVObjVETTORICLIFO::SelectCarriers(const SqlCondition& condition, bool storeIdentifier) {
    carrierRows_ = true;
    ClearUniqueIdentifier();
    if (!carriers_->Select(condition)) {
        SetEndOfData(true);
        return false;
    }
    SetEndOfData(false);
    TakeCarrierRow();
    if (storeIdentifier) SetUniqueIdentifier(condition);
    return true;
}

void QVObjVETTORICLIFO::TakeCarrierRow() {
    Copy(CODVETTORE, carriers_->CODVETTORE);
    Copy(CODFORNITO, carriers_->CODFORNITO);
    Copy(STATO, carriers_->STATO);
    Copy(UTENTE, carriers_->UTENTE);
    Copy(ULT_AGG, carriers_->ULT_AGG);
    Copy(IDVETTORE, carriers_->IDVETTORE);
    CopySupplier();
}

// The supplier's columns from the supplier object, read again only for another supplier; empty
// when the supplier row is missing.
void QVObjVETTORICLIFO::CopySupplier() {
    CopyCarrierSupplier(*suppliers_, *this);
    Copy(CODICE, suppliers_->CODICE);
}

bool QVObjVETTORICLIFO::FindByCode(const char* code) {
    return SelectCarriers(SqlCondition("CODVETTORE='%s'", code ? code : ""), true);
}

bool QVObjVETTORICLIFO::FindWithSupplier(const char* code) { return FindByCode(code); }

bool QVObjVETTORICLIFO::BrowseRange(const char* from, const char* to, int key) {
    if (key != 0 && key != 1) return false;
    SqlCondition condition("CODVETTORE>='%s' AND CODVETTORE<='%s'", from ? from : "", to ? to : "");
    if (OrderByOn()) condition.AddText(" ORDER BY VETTORI.CODFORNITO");
    return SelectCarriers(condition, false);
}

bool QVObjVETTORICLIFO::Fetch() {
    if (!carrierRows_) {
        if (!QVTableRecord::Fetch()) return false;
        CopySupplier();
        return true;
    }
    if (!carriers_->Fetch()) {
        SetEndOfData(true);
        return false;
    }
    TakeCarrierRow();
    return true;
}

bool QVObjVETTORICLIFO::FormatPrintLine(char* buffer, int printKind) {
    suppliers_->SetType("F");
    if (printKind == 0 || printKind == 1)
        std::sprintf(buffer, "  %1.1s      %5.5s    %10.10s %50.50s", STATO, CODVETTORE, CODFORNITO, RAGIONESOC);
    return true;
}
