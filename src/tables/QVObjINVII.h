#pragma once
#include "db/QVTableRecord.h"

// The document dispatch settings of customers and suppliers (table INVII, company database): for a
// party and a document type, the contact reference (TABRIAZ) a document is sent to and the effect
// type. With the contact join the rows come with the contact's name, e-mail and fax. Not offered
// in the search window.
//
// The key of FindByCode is 18 characters at fixed places: the party type (1), the party code as
// stored (10), the document type (2), the contact reference (3) and two unused characters; each
// part is compared exactly.
class QVObjINVII : public QVTableRecord {
public:
    static constexpr int ObjectId = 10347;
    static constexpr size_t KeyLength = 18;

    QVObjINVII(QVDbase* connection, bool numericCodes, int codeWidth, bool contactJoin);

    // The party's rows turn to customer rows, in the caller's transaction or one of their own.
    bool SetPartyTypeCustomer(const char* partyCode);
    // Deletes the party's rows (not on an object built with the contact join: false).
    bool DeleteParty(const char* partyCode);

    const char* GetBrowseTitle() override { return nullptr; }
    bool BrowseFrom(const char*, int) override { return false; }
    bool FormatBrowseLine(char*, int) override { return false; }
    bool FindByCode(const char* key) override;
    // partyKey: the party type and the stored party code (11 characters). Kinds 0 and 1 without the
    // contact join: the party's rows; kind 2 with it: those of one document type, with the contacts.
    bool BrowseRange(const char* partyKey, const char* documentType, int kind) override;
    bool FormatPrintLine(char*, int) override { return true; }
    bool WriteRecord(FILE*) override { return true; }
    bool ReadRecord(FILE*) override { return true; }
    void ClearRecord() override { ClearColumns(); }

    bool NumericCodes() const { return numericCodes_; }
    int CodeWidth() const { return codeWidth_; }

    char TIPOCF[2];
    char CODCF[11];
    char TIPODOCUM[3];
    char RIFERIMENT[4];
    char TIPOEFFETT[2];
    char STATO[2];
    char UTENTE[9];
    char ULT_AGG[9];
    char NOMINATIVO[51] = "";
    char E_MAILL[65] = "";
    char PFAX[11] = "";
    char FAX[31] = "";

private:
    bool numericCodes_;
    int codeWidth_;
    bool contactJoin_;
};
