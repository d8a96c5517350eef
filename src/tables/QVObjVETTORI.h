#pragma once
#include "db/QVTableRecord.h"

#include <memory>

class QVObjCLIFO;
class QVObjVETTORILookup;

// The carriers (table VETTORI, company database): a carrier code naming a supplier, whose name and
// address the carrier takes (copied from the supplier record after each row; emptied when the
// supplier is missing). With the carrier-search-by-name setting the search is the joined view's
// (QVObjVETTORILookup): two keys, the carriers listed by their supplier's name.
class QVObjVETTORI : public QVTableRecord {
public:
    static constexpr int ObjectId = 10055;

    QVObjVETTORI(QVDbase* connection, bool numericSupplierCodes, int supplierCodeWidth);
    ~QVObjVETTORI() override;

    // The carrier with its supplier's data; false only when the carrier is missing.
    bool SelectWithSupplier(const char* code);

    int GetKeyCount() override;
    const char* GetBrowseTitle() override;
    const char* GetKeyCaption(int key) override;
    const char* GetKeyMask(int key) override;
    bool BrowseFrom(const char* value, int key) override;
    bool Fetch() override;
    bool FormatBrowseLine(char* buffer, int key) override;
    // The carrier alone: the supplier's data are not refreshed.
    bool FindByCode(const char* code) override;
    // Keys 0 and 1 alike: carrier codes from and to, in supplier-code order.
    bool BrowseRange(const char* from, const char* to, int key) override;
    bool FormatPrintLine(char* buffer, int printKind) override;
    void ClearRecord() override;

    char CODVETTORE[6];
    char CODFORNITO[11];
    char STATO[2];
    char UTENTE[9];
    char ULT_AGG[9];
    char IDVETTORE[2];

    // The supplier's data.
    char RAGIONESOC[51] = "";
    char PTEL[11] = "";
    char TEL[31] = "";
    char INDIR1[41] = "";
    char INDIR2[41] = "";
    char CAP[6] = "";
    char LOCALITA[21] = "";
    char COMUNE[51] = "";
    char PROVINCIA[6] = "";
    char COFI[17] = "";
    char PAIV[13] = "";

private:
    // The supplier record on CODFORNITO (read again only for another supplier) and its data copied,
    // or emptied when the supplier is missing.
    void CopySupplier();
    void EmptySupplier();

    std::unique_ptr<QVObjCLIFO> suppliers_;
    std::unique_ptr<QVObjVETTORILookup> lookup_;
    bool byName_;
    bool delegated_ = false;
};
