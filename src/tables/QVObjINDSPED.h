#pragma once
#include "db/QVTableRecord.h"

#include <memory>
#include <string>

class QVObjCFVEN;
class QVObjCLIFO;
class QVObjCOMUNI;
class QVObjSTATIEST;

// The further addresses of customers and suppliers (table INDSPED, company database): delivery
// addresses, correspondence addresses, public administration offices with their e-invoice data.
// The object works inside one party, set by the owner (SetPartyType, SetPartyCode) after every
// ClearRecord: its search, lookup and list print keep to that party. With four-line partner
// searches (FourLinePartnerSearch) an address takes three lines of the search list; the list
// print takes four lines an address.
class QVObjINDSPED : public QVTableRecord {
public:
    static constexpr int ObjectId = 10061;

    QVObjINDSPED(QVDbase* company, QVDbase* common, bool numericCodes, int codeWidth);
    ~QVObjINDSPED() override;

    void SetPartyType(const char* type);
    void SetPartyCode(const char* code);
    const char* GetPartyType() const { return partyType_; }
    const char* GetPartyCode() const { return partyCode_; }

    const char* GetBrowseTitle() override;
    bool BrowseFrom(const char* value, int key) override;
    bool FormatBrowseLine(char* buffer, int key) override;
    bool FindByCode(const char* addressCode) override;
    // Keys 0 and 1: party codes from and to (as stored), within the party type when one is set.
    bool BrowseRange(const char* from, const char* to, int key) override;
    bool FormatPrintLine(char* buffer, int printKind) override;
    void ClearRecord() override;

    char TIPO[2];
    char CODCF[11];
    char CODIND[4];
    char RAGSOC[51];
    char INDIR[36];
    char LOCALITA[36];
    char CAP[6];
    char STATOES[4];
    char COM[5];
    char DES_COM[51];
    char PTEL[11];
    char TEL[31];
    char PFAX[11];
    char FAX[31];
    char IVARID[2];
    char RAGRECAPIT[2];
    char PROVINCIA[6];
    char LONGITUDIN[21];
    char LATITUDINE[21];
    char STATO[2];
    char UTENTE[9];
    char ULT_AGG[9];
    char CODDESTPA[7];
    char RIF_AMM_PA[21];
    char COD_B2BSDI[8];
    char PEC_254[255];

private:
    // The party code in key form.
    std::string PartyKey();

    std::unique_ptr<QVObjSTATIEST> countries_;
    std::unique_ptr<QVObjCOMUNI> municipalities_;
    std::unique_ptr<QVObjCLIFO> partners_;
    std::unique_ptr<QVObjCFVEN> commercial_;
    char partyType_[2] = "";
    char partyCode_[11] = "";
    std::string title_;
    int browseLine_ = 0;
    int printLine_ = 0;
};
