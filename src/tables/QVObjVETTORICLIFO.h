#pragma once
#include "db/QVTableRecord.h"

#include <memory>

class QVObjCLIFO;

// The carriers (table VETTORI) read with their supplier row (CLIFO, kind "F"): the supplier's name,
// phone, address, fiscal code and VAT number stand beside the carrier. The browse by name joins the
// two tables; the lookups and the range read the carriers alone, each once, and take the supplier's
// data from the supplier object, so that a carrier whose supplier row is missing is still found
// (with empty supplier columns).
class QVObjVETTORICLIFO : public QVTableRecord {
public:
    static constexpr int ObjectId = 10274;

    QVObjVETTORICLIFO(QVDbase* connection, bool numericSupplierCodes, int supplierCodeWidth);
    ~QVObjVETTORICLIFO() override;

    // Key 0: by supplier name; key 1: by carrier code; both over the carriers that have a supplier.
    bool BrowseFrom(const char* value, int key) override;
    bool FormatBrowseLine(char* buffer, int key) override;
    bool FindByCode(const char* code) override;
    // The carrier with its supplier's data.
    bool FindWithSupplier(const char* code);
    bool BrowseRange(const char* from, const char* to, int key) override;
    bool Fetch() override;
    bool FormatPrintLine(char* buffer, int printKind) override;
    void ClearRecord() override;

    char CODVETTORE[6];
    char CODFORNITO[11];
    char STATO[2];
    char UTENTE[9];
    char ULT_AGG[9];
    char IDVETTORE[2];
    char CODICE[11];
    char RAGIONESOC[51];
    char PTEL[11];
    char TEL[31];
    char INDIR1[41];
    char INDIR2[41];
    char CAP[6];
    char LOCALITA[21];
    char COMUNE[51];
    char PROVINCIA[6];
    char COFI[17];
    char PAIV[13];

    class CarrierRows;

private:
    // Selects the carriers alone; the current row and the supplier's data follow.
    bool SelectCarriers(const SqlCondition& condition, bool storeIdentifier);
    // The carrier columns of the carriers' row, then the supplier's columns from the supplier object.
    void TakeCarrierRow();
    void CopySupplier();

    std::unique_ptr<QVObjCLIFO> suppliers_;
    std::unique_ptr<CarrierRows> carriers_;
    bool carrierRows_ = false;  // the current selection is the carriers' own
};
