#pragma once
#include "db/CodeFormat.h"
#include "db/QVTableRecord.h"

#include <memory>

class QVObjTABCLABI;

// The chart of accounts (table PIACON): groups, accounts inside a group and the sub-accounts that
// journal rows are posted to. The object knows the company's account code format (numeric or text
// and its length), can be restricted to one account kind ("A" general, "C" customers, "F"
// suppliers), can join the group and account descriptions (SPMASTRI, TACONTI) and prints the
// "Tabella Sottoconti" list in two layouts.
class QVObjPIACON : public QVTableRecord {
public:
    static constexpr int ObjectId = 10111;
    static constexpr int KindNameCount = 9;

    QVObjPIACON(QVDbase* connection, bool numericAccounts, int accountLength, const char* accountKind, bool join);
    ~QVObjPIACON() override;

    // Blank: no kind filter; "A", "C" or "F": that kind; any other letter: "A". TIPOCONTO follows.
    void SetAccountKind(const char* kind);
    const char* GetAccountKind() const { return kindFilter_; }
    // The currency-accounts-only flag ("S": browse only accounts with MONETA_SN 'S').
    void SetCurrencyOnly(const char* flag);

    const char* NormalizeAccount(const char* text) { return format_.Normalize(text); }
    const char* AccountKey(const char* text) { return format_.Key(text); }
    bool IsEmptyAccount(const char* text) const { return format_.IsEmpty(text); }
    // Fills buffer (51 bytes) with "X" up to the width left of the right edge by the account and
    // ten more positions, at most 50; returns that width.
    int GetTextMask(int rightEdge, char* buffer) const;
    void GetKindName(int n, char* buffer) const;

    // Updates of every sub-account of a group and account ("GGG.CCC"), in the caller's open
    // transaction (the caller commits or rolls back) or else in one of their own.
    bool SetAccountType(const char* groupAndAccount, const char* type);
    bool SetCurrencyFlag(const char* groupAndAccount, const char* flag);
    bool SetClassification(const char* groupAccount, const char* unused, const char* classification);

    bool FormatPrintLine(char* buffer, int printKind) override;
    bool BrowseFrom(const char* value, int key) override;
    bool FormatBrowseLine(char* buffer, int key) override;
    bool FindByCode(const char* code) override;
    bool BrowseRange(const char* from, const char* to, int key) override;
    void ClearRecord() override;

    char GRUPPO[4];
    char CONTO[4];
    char GCONTO[8];
    char SOTTOCONTO[11];
    char DESCRIZION[51];
    char SEQUENZA[7];
    char TIPOCONTO[2];
    char TIPO_SP_RC[2];
    char TIPO[2];
    char CODCLASSIF[11];
    char CENTRCO[7];
    char SEGNO[2];
    char AUTO_SN[2];
    char PARTAP_SN[2];
    char VALUTA_SN[2];
    char ANALITICA[2];
    char EXPORTED[2];
    char MONETA_SN[2];
    char STATO[2];
    char UTENTE[9];
    char ULT_AGG[9];
    char BLOCCO_SN[2];
    char CIVAACQ_SN[2];
    char CIVAVEN_SN[2];
    char AccountDescription[41];  // TACONTI.DESCRIZION (join)
    char GroupDescription[41];    // SPMASTRI.DESCRIZION (join)

private:
    bool UpdateGroupAccount(const char* column, const char* groupAndAccount, const char* value);
    bool RunUpdate(const SqlCondition& statement);
    bool PrintSubaccount(char* buffer);
    bool PrintTree(char* buffer);
    bool PrepareSubaccountReport(int reportId);
    const char* KindText() const;
    const char* SignText() const;
    const char* ClassificationDescription();
    const char* TypologyDescription();

    CodeFormat format_;
    // The balance-sheet classification items (TABCLABI), in the common database.
    std::unique_ptr<QVObjTABCLABI> classifications_;
    bool join_;
    char kindFilter_[2] = "";
    char currencyOnly_[2] = "N";
    char kindNames_[KindNameCount][46] = {};
    char accountMask_[CodeFormat::MaxWidth + 1] = "";
    int printCounter_ = 0;
    char printedGroup_[4] = "";
    char printedAccount_[4] = "";
    char typologyDescription_[129] = "";
};
