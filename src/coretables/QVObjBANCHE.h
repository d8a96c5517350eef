#pragma once
#include "db/QVTableRecord.h"

#include <memory>

class QVObjABICAB;
class QVObjPIACON;

// The company's bank accounts (table BANCHE, company database), keyed by the ledger sub-account
// that stands for the account. Each row is shown with its account's description from the chart of
// accounts; the branch of the account is named through the bank branches. The search has one key
// (the banks by account) or, for the bank master window, three: the two keys of the chart of
// accounts (searched by the chart itself), then the banks.
class QVObjBANCHE : public QVTableRecord {
public:
    static constexpr int ObjectId = 10127;

    QVObjBANCHE(QVDbase* company, QVDbase* common, bool numericAccounts, int accountWidth, bool threeKeys);
    ~QVObjBANCHE() override;

    // The branch of a bank code "ABICD-CABCD" (ABI, a separator, CAB): true when it exists and is
    // active, its description then in BranchDescription (empty otherwise).
    bool LookupBranch(const char* bankCode);
    // Every account may be deleted.
    bool CanDelete() const { return true; }

    int GetKeyCount() override { return threeKeys_ ? 3 : 1; }
    const char* GetKeyCaption(int key) override;
    const char* GetKeyMask(int key) override;
    bool BrowseFrom(const char* value, int key) override;
    bool Fetch() override;
    bool FormatBrowseLine(char* buffer, int key) override;
    bool FindByCode(const char* account) override;
    bool BrowseRange(const char* from, const char* to, int key) override;
    // The class has no list print.
    bool FormatPrintLine(char*, int) override { return true; }
    void ClearRecord() override;

    QVObjPIACON& Accounts() const { return *accounts_; }
    QVObjABICAB& Branches() const { return *branches_; }

    char SOTTOCONTO[11];
    char TIPO_CC[2];
    char NUMERO_CC[16];
    char CODBANCA[12];
    double FIDO;
    double INTSUPFIDO;
    double GGBANCAFP;
    double GGBANCASP;
    double SPESEEFFET;
    double SPESECONTO;
    double SPESEINSOL;
    double SPESECHIUS;
    double COMMAXSCOP;
    double LIMESCLUS;
    double SPESESCRIT;
    double LIMMAXSCOP;
    double GGXINTPAS;
    double GGXINTATT;
    char STATO[2];
    char UTENTE[9];
    char ULT_AGG[9];
    double EFIDO;
    double ESPESEEFFE;
    double ESPESECONT;
    double ESPESEINSO;
    double ESPESECHIU;
    double ESPESESCRI;
    double ELIMMAXSCO;
    double GG_RICBAN;
    double GG_RIBA;
    double GG_TRATTA;
    double GG_TRATTAC;
    double GG_CAMB;
    double GG_RID;
    char CIN[2];
    char IBAN[35];
    char BIC[12];
    char IBIR_MD_SN[2];
    char DTVLBON_SN[2];

    // The description of the row's ledger account (empty when the account is missing).
    char AccountDescription[51] = "";
    // The description of the branch found by LookupBranch.
    char BranchDescription[51] = "";

private:
    int BankKey() const { return threeKeys_ ? 2 : 0; }
    // The chart object on the row's account, its description copied (or emptied when missing).
    void SynchroniseAccount(bool unlessHeld);

    std::unique_ptr<QVObjPIACON> accounts_;
    std::unique_ptr<QVObjABICAB> branches_;
    bool threeKeys_;
    bool delegating_ = false;
};
