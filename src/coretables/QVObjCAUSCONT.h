#pragma once
#include "tables/CodeTableRecord.h"

#include <memory>

class QVObjMOVCO;
class QVObjREGIVA;
class QVObjTIDOIVA;

// The accounting causals (table CAUSCONT, company database): the code every journal entry carries,
// which decides its VAT document and register, numbering, open-item sign, suspended VAT, reverse
// charge, due dates, accruals and deferrals. Beside the code-table pattern it prints two lines a
// causal with the names of its registers and document type, checks whether movements use a causal
// and maps the accrual and deferral kinds.
class QVObjCAUSCONT : public CodeTableRecord {
public:
    static constexpr int ObjectId = 10120;
    // The accrual kind of a causal that has none.
    static constexpr long NoAccrualKind = -999;

    // connection: the company's; common: the common database's (the VAT document types).
    QVObjCAUSCONT(QVDbase* connection, QVDbase* common);
    ~QVObjCAUSCONT() override;

    // Two lines a causal: false after the first (132 characters), true after the second (140).
    bool FormatPrintLine(char* buffer, int printKind) override;
    void ClearRecord() override;

    // True when no accounting movement carries the causal. A selection that fails answers false
    // (in use): the layer has shown the error.
    bool IsFreeOfMovements(const char* code);
    // The character code of the accrual ('A' 'B' 'C') or deferral ('D' 'E' 'F') kind of the causal
    // (of the current record when code is null); NoAccrualKind when it is neither, for another
    // TIPORATRIS and for a causal that is not found.
    long GetAccrualKind(const char* code);
    // The causals of VAT on cash basis, in code order; true when there is a first one.
    bool SelectCashBasisCausals();
    // Marks the causal of the first three characters of code inactive.
    bool Deactivate(const char* code);

    char CODICE[4];
    char DESCRIZION[16];
    char DOCUMIVA[2];
    char TIPODOCIVA[3];
    char REGISTRIVA[3];
    char TIPONUMERA[2];
    char SEGNOPERPA[2];
    char PAGIVASOSP[2];
    char REGIVASOSP[3];
    char ACQINTRACO[2];
    char REGIVAVEND[3];
    char COMPATERZI[2];
    char PAGAMVERSA[2];
    char CAUSALEINC[4];
    char SOLOANALIT[2];
    char SIMULAZION[2];
    char SCADENZAR[2];
    char INSOLUTO[2];
    char ANTICIVALU[2];
    char CONTRBANC[2];
    char TIPOCAUSAL[2];
    char MOVIMESOSP[2];
    char MOVIMINVAL[2];
    char SCORIVA_SN[2];
    char STATO[2];
    char UTENTE[9];
    char ULT_AGG[9];
    char FEXTCEE_SN[2];
    char TRIBUTI_SN[2];
    char CODASS770[2];
    char CESPITI_SN[2];
    char COMPTER_SN[2];
    char IVASOSP_SN[2];
    char RATEI_SN[2];
    char RISCONT_SN[2];
    char TIPORATRIS[2];
    char RIVA_AF_SN[2];
    char QVFLAG1[2];
    char REVERSE_SN[2];
    char IVAXCAS_SN[2];
    char INCLGIO_SN[2];
    char SPLIAC_SN[2];
    char SPSURGVEN[2];

private:
    bool PrintFirstLine(char* buffer);
    bool PrintSecondLine(char* buffer);
    void SetUpReport();
    // The register's description (empty for a blank or missing code).
    const char* RegisterDescription(const char* code);

    std::unique_ptr<QVObjREGIVA> registers_;
    // The VAT document types (common database).
    std::unique_ptr<QVObjTIDOIVA> documentTypes_;
    std::unique_ptr<QVObjMOVCO> movements_;
    int printLine_ = 0;
};
