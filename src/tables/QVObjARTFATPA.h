#pragma once
#include "db/QVTableRecord.h"

// The e-invoice code of an article (table ARTFATPA, company database): the type and value pair
// that the electronic invoice writes as the article's code. It is no browse source and has no
// record text.
class QVObjARTFATPA : public QVTableRecord {
public:
    static constexpr int ObjectId = 10424;

    explicit QVObjARTFATPA(QVDbase* connection);

    // The article code type: "N" numeric codes (right-aligned in 30), any other text codes.
    void SetCodeType(const char* type);

    const char* GetBrowseTitle() override { return "Tabella Dati FatturaPA"; }
    bool WriteRecord(FILE*) override { return true; }
    bool ReadRecord(FILE*) override { return true; }
    bool BrowseFrom(const char*, int) override { return false; }
    bool FormatBrowseLine(char*, int) override { return false; }
    bool BrowseRange(const char*, const char*, int) override { return false; }
    // The article's row, the code in its stored 30-character form.
    bool FindByCode(const char* article) override;
    // The columns; the code type stays, so that the next lookup still finds numeric codes.
    void ClearRecord() override { ClearColumns(); }

    char ARTICOLO[31];
    char TIPO[36];
    char VALORE[36];
    char STATO[2];
    char UTENTE[9];
    char ULT_AGG[9];

private:
    char codeType_[2] = "";
};
