#pragma once
#include "db/QVTableRecord.h"

// The stock causals (table CAUSMAGA, company database): for each of eleven stock buckets whether a
// movement adds ('+'), subtracts ('-') or leaves it alone ('N'), whether quantities and values
// move, the prices a movement updates, the forced warehouse, the linked causal and the effect type.
// Four keys: description, code, grouping and warehouse. The list line shows the grouping and the
// warehouse columns as the constructor's switches ask.
class QVObjCAUSMAGA : public QVTableRecord {
public:
    static constexpr int ObjectId = 10014;
    static constexpr int BucketCount = 11;

    QVObjCAUSMAGA(QVDbase* connection, bool groupingColumn, bool warehouseColumn);

    // The list print's layout: 1 plain, 2 with the grouping, 3 with the warehouse, 4 with both.
    int LayoutVariant() const { return layout_; }
    // The sign buffer of a bucket (0 inventory to 10 awaiting scrapping); null outside.
    const char* BucketSign(int bucket) const;
    // The effect type's description (empty for a letter outside the table).
    static const char* EffectDescription(const char* letter);

    bool BrowseFrom(const char* value, int key) override;
    bool FormatBrowseLine(char* buffer, int key) override;
    bool FindByCode(const char* code) override;
    bool BrowseRange(const char* from, const char* to, int key) override;
    bool FormatPrintLine(char* buffer, int printKind) override;
    void ClearRecord() override { ClearColumns(); }

    char CODCAUMAG[4];
    char CODRAGCAU[4];
    char CODCAUCON[4];
    char DESCAUMAG[31];
    char CODZODARE[4];
    char MOVINVENT[2];
    char MOVCADAAQ[2];
    char MOVALTRIC[2];
    char SCAPERVEN[2];
    char ALTRISCAR[2];
    char ORDCLIENT[2];
    char ORDFORNIT[2];
    char IMPEGNATO[2];
    char ATTESACOL[2];
    char ATTESASPE[2];
    char ATTESAROT[2];
    char MOVAVALOR[2];
    char MOVAQUANT[2];
    char ULTPREACQ[2];
    char AGGPREVEN[2];
    char TIPOPREZZ[2];
    char AGG_TOTALI[2];
    char STATO[2];
    char UTENTE[9];
    char ULT_AGG[9];
    char TIPOEFFETT[2];

private:
    const char* KeyColumn(int key) const;
    void FillReport(const char* effect);

    const char* buckets_[BucketCount];
    int layout_;
};
