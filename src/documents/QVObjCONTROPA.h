#pragma once
#include "db/QVTableRecord.h"

// The company's posting parameters (table CONTROPA, one row without a key): default accounts and
// causals of purchases and sales, the causal and account of each payment-instrument type
// ("effect"), the opening and closing causals and accounts of the year, production causals,
// allowance, exchange-difference, unpaid-bill and free-goods accounts, dunning settings, accrual
// causals and the codes used when documents are registered.
//
// The effect-type columns are entries of arrays that callers index by effect type: 0 direct
// remittance ("0"), 1 drawn bill, 2 bank receipt, 3 assignment, 4 promissory note, 5 letter of
// credit, 6 accepted drawn bill, 7 RiBa, 8 late payment, 9 bill of exchange, 10 bank transfer
// ("B"), 11 other payment ("A"), 12 direct debit ("F"). Entries 13 to 17 of EffectCausals hold
// the alternative causals of entries 1, 2, 6, 7 and 9; entries 18 and 19 have no column.
class QVObjCONTROPA : public QVTableRecord {
public:
    static constexpr int ObjectId = 10079;
    static constexpr int EffectTypes = 13;
    static constexpr int CausalSize = 4;
    static constexpr int AccountSize = 11;

    explicit QVObjCONTROPA(QVDbase* connection);

    // Reads the row and exchanges the alternative causals of drawn bills, bank receipts, accepted
    // drawn bills, RiBa and bills of exchange with the ordinary ones (entries 1, 2, 6, 7, 9 with
    // 13 to 17). False when the table holds no row, so that nothing is posted on blank causals
    // (the buffers are exchanged as they stand all the same).
    bool ReadWithAlternativeEffectCausals();
    bool AlternativeCausalsActive() const { return alternativeCausals_; }

    // The array entry of an effect-type code of the payment terms: "0".."9" are entries 0 to 9,
    // "B" 10, "A" 11, "F" 12 (trailing blanks allowed); -1 for any other code, also an empty one.
    static int EffectTypeEntry(const char* code);

    // The base's table, then its one row of cleared values.
    bool CreateTable(int tableIndex) override;
    bool FormatPrintLine(char* buffer, int printKind) override;
    bool RebuildIndexes() override { return true; }
    int GetKeyCount() override { return 0; }
    const char* GetBrowseTitle() override { return ""; }
    const char* GetKeyCaption(int) override { return nullptr; }
    const char* GetKeyMask(int) override { return nullptr; }
    bool BrowseFrom(const char*, int) override { return true; }
    bool FormatBrowseLine(char*, int) override { return true; }
    // Reads the one row whatever the code.
    bool FindByCode(const char* code) override;
    bool BrowseRange(const char*, const char*, int) override { return true; }
    void ClearRecord() override;

    char EffectCausals[20][CausalSize];
    char EffectCausals2[EffectTypes][CausalSize];
    char EffectAccounts[EffectTypes][AccountSize];
    char EffectAccounts2[EffectTypes][AccountSize];
    char DocumentCausals[12][CausalSize];

    char CONTROACQ[11];
    char CONTROVEN[11];
    char EFFETTI[11];
    char SPESEBOLLI[11];
    char SPESEINCAS[11];
    char SPESETRASP[11];
    char CONTOSCONT[11];
    char RESOCLIENT[11];
    char SPESEVARIE[11];
    char TIPODOCFAT[3];
    char CAUAPEMAGA[4];
    char CAUAPECONT[4];
    char CAUCHIUCON[4];
    char PROF_E_PER[11];
    char APEBILANCI[11];
    char CHIUBILANC[11];
    char UTILE_PERD[11];
    char CAUIMP_MP[4];
    char CAUSCA_MP[4];
    char CAUCAR_PF[4];
    char CENTROCOST[7];
    char CAUANNIMP[4];
    char CAUANNSCA[4];
    char CAUANNCAR[4];
    char ABBUONIATT[11];
    char ABBUONIPAS[11];
    char DIFCAMBATT[11];
    char DIFCAMBPAS[11];
    char INSOLUTI[11];
    char OMAGG_MERC[11];
    char OMAGG_IVA[11];
    char CAUOMAGGI[4];
    double GGCOMPORTO;
    char DTDECORINT[2];
    double PERCINTER;
    double SPESEINSOL;
    char INTLETT_SN[2];
    char STAGE_SN[2];
    char DETTINT_SN[2];
    char ADDSPE_SN[2];
    char STONERIBAN[11];
    char CAUINSOL[4];
    char CAUSPESE[4];
    char CAUSALDO[4];
    char CAUACCONTO[4];
    char CAUCOCIPAS[4];
    char CAUINSBAN[4];
    char CASSA[11];
    char PAGAM_SN[2];
    char SOTTOTERZI[11];
    char CAUCOTERZI[4];
    double ESPESEINSO;
    char SOTTOEURO[11];
    char CAUCOEURO[4];
    char CAUCORATEI[4];
    char SOIVAINDET[11];
    char SPETRASACQ[11];
    char SPEVARIACQ[11];
    char CAUGIEFFET[4];
    char CAUSALDACO[4];
    char GIROC_SN[2];
    char SOTTOCASSA[11];
    char SOTTOERARI[11];
    char GIROC_PAG[2];
    char CAUCOGIRPG[4];
    char CAUCOGIRER[4];
    double GGCOMPSOL;
    char INTLETS_SN[2];
    char STAGES_SN[2];
    char DETINTS_SN[2];
    char TIPODOC_RP[3];
    char CODIVA_RP[5];
    char IVASPES_RP[5];
    double MINIMP_RP;
    char DATAINI_RP[9];
    char CODART_RP[31];
    char BCE_SN[2];
    char LANECOM[2];
    char CAUS_RATEI[4];
    char CAUS_RISCO[4];
    char RATEI_ATT[11];
    char RATEI_PASS[11];
    char RISCO_ATT[11];
    char RISCO_PASS[11];
    char CAUS_RATIN[4];
    char CAUS_RISIN[4];
    char TIPODOCST[3];
    char CAUSALFORN[4];
    char CAUSALALTR[4];
    char DOCCARLOT[3];
    char FORNCARLOT[11];
    char RDASOTTOCO[11];
    double RDAPERCENT;
    char IVAINCASSO[5];
    char CNT_CIGCUP[2];
    char IVATRASPOR[5];
    char IVAVARIE[5];
    char DOCIMCONT[3];
    char DOCGENBOL[3];
    char MAGDEFBOL[4];
    char RDACAU770S[2];
    char RDACAU770X[3];
    char OM_MER_PAS[11];
    char OM_IVA_PAS[11];
    char CAUOMAPAS[4];
    char GIRENAS_SN[2];
    char SOTTERENAS[11];
    char SOTTSPLIPA[11];
    double RDAXML;
    char RDART[2];

private:
    bool alternativeCausals_ = false;
};
