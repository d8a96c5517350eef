#pragma once
#include "db/QVTableRecord.h"

// The commercial and fiscal data of a customer, supplier or prospect (table CFVEN), kept beside its
// row of CLIFO: agent, carriers, price list, discounts, document notes, credit line, letter of
// intent, withholding-tax payee data, bank and e-invoicing data, default warehouses. A row is read
// by kind and code (SetType, then FindByCode); it has no browse keys.
class QVObjCFVEN : public QVTableRecord {
public:
    static constexpr int ObjectId = 10060;

    explicit QVObjCFVEN(QVDbase* connection);

    // The first character of kind becomes the type filter and TIPO.
    void SetType(const char* kind);
    const char* GetType() const { return type_; }
    // Moves every row of one price list to another, inside the caller's transaction or one of its
    // own; false when the update (or the commit of its own transaction) failed.
    bool ReplacePriceList(const char* oldCode, const char* newCode);

    const char* GetBrowseTitle() override { return ""; }
    bool BrowseFrom(const char*, int) override { return true; }
    bool FormatBrowseLine(char*, int) override { return true; }
    bool BrowseRange(const char*, const char*, int) override { return true; }
    bool FormatPrintLine(char*, int) override { return true; }
    // The row of the type filter and the code (as CLIFO.CODICE holds it).
    bool FindByCode(const char* code) override;
    // Every column to its default, the credit line and plafond included; TIPO the type filter when
    // it is C, F or P.
    void ClearRecord() override;

    char TIPO[2];
    char CODCF[11];
    char CODINDSP[4];
    char CODINDDOC[4];
    char CODAG[6];
    char CODPORTO[4];
    char CODVETT1[6];
    char CODVETT2[6];
    char CODVETT3[6];
    char ASSFIS[5];
    char CODSCINC[4];
    char CODLIST[6];
    double SCONTOCL;
    char CODABIPR[6];
    char CODCABPR[6];
    char SPEDIZ1[6];
    char SPEDIZ2[6];
    double SCONTO1;
    double SCONTO2;
    double SCONTO3;
    double SCONTO4;
    double SCONTO5;
    double MAGGIORAZ1;
    double MAGGIORAZ2;
    char IVAOMAG_SN[2];
    char IVACOMP_SN[2];
    char IVARIDO_SN[2];
    char RAGGDOC[2];
    char TESNOTE1[61];
    char TESNOTE2[61];
    char PIENOTE1[61];
    char PIENOTE2[61];
    char ZONA[5];
    char PERCIP_SN[2];
    char COGNOME[26];
    char NOME[26];
    char SESSO[2];
    char COD_IDENT[22];
    char DATA_NASC[9];
    char COMUN_NASC[5];
    char STATO_NASC[4];
    char TIPASS770[2];
    char TIPDOCIVA[2];
    char PFAX[11];
    char FAX[31];
    char TELEX[31];
    double FIDO;
    char CONTCORR[16];
    char SC_RICAVO[11];
    char SC_COSTO[11];
    char CCOSTO[7];
    double IMPPLAFOND;
    double NUM_LETT;
    char DATA_LETT[9];
    char DATA_ARRIV[9];
    char DATA_DECOR[9];
    char DATA_FINE[9];
    char CONTRPARSC[11];
    char TIPCONTRPA[4];
    char E_MAILL[65];
    char INTERNETL[65];
    char COD_CLIFO[11];
    char CLIOCCASIO[2];
    double NUMCOPFATT;
    char RAGFATDEST[2];
    char INDIRMULTI[2];
    char GGPART[3];
    char MSALTO1[3];
    char MSALTO2[3];
    char GGSALTO[3];
    char CLIFORCORR[11];
    char CARICA[4];
    char FILE1[9];
    char FILE2[9];
    char FILE3[9];
    char STATO[2];
    char UTENTE[9];
    char ULT_AGG[9];
    char FATIVASOSP[2];
    char PRBOLLA_SN[2];
    char CLASSIFIC1[6];
    char CLASSIFIC2[6];
    char CLASSIFIC3[6];
    char CLASSIFIC4[6];
    char MSGDOCUM[2];
    char TIPOPERCI[2];
    char SEDEINPS[6];
    char POSIINPS[21];
    char CODMAGAZ[4];
    char CAUSALE770[2];
    char SOTDISTINT[11];
    double EFIDO;
    double EIMPPLAFON;
    char VALSEC_SN[2];
    char ADDSPVA_SN[2];
    char ADDSPPA_SN[2];
    char ADDSPBO_SN[2];
    double IMPMORD;
    double IMPMSPED;
    double EIMPMORD;
    double EIMPMSPED;
    char NNOTE[51];
    char DOMIPERC[41];
    char CAP_PERC[6];
    char LOC_PERC[21];
    char PROV_PERC[6];
    char COD_COMPER[5];
    char MOD_SPEDI[4];
    char CODIBAN[35];
    char CIN[2];
    char BIC[12];
    char CARTWEB[65];
    double PROVAGEN;
    double PROVCAPO;
    char USAPRVEN[2];
    char DATACREAZ[9];
    char NUMLETT[17];
    double GG_MEDIPAG;
    char CODDESTPA[7];
    char FATTPA_SN[2];
    char ALLEGA_SN[2];
    char DT_AT_FTPA[9];
    char RIF_AMM_PA[21];
    char SPLITPA_SN[2];
    char CAUSAL770X[3];
    char B2B_SDI_SN[2];
    char COD_B2BSDI[8];
    char PEC_254[255];
    char STB_SN[2];
    char STBIDPAESE[3];
    char STBINDIRIZ[61];
    char STBNCIVICO[9];
    char STBCOMUNE[61];
    char STBPROV[3];
    char STBCAP[6];
    char RAF_SN[2];
    char RAFIDPAESE[3];
    char RAFCODICEF[29];
    char RAFDENOMIN[81];
    char RAFFISI_SN[2];
    char RAFNOME[61];
    char RAFCOGNOME[61];
    char MAGAZPF[4];
    char MAGAZTZ[4];
    char MAGAZMP[4];
    char TERZ_SN[2];
    char COMFUS[5];
    char CODFISEPR[17];
    char NOPEC_SN[2];
    char TNOTE1_SN[2];
    char TNOTE2_SN[2];
    char PNOTE1_SN[2];
    char PNOTE2_SN[2];
    char LETTERA_SN[2];
    char TELEMAT_SN[2];
    char PROTTELRIC[25];
    char RIF_ASR_SN[2];
    char REGFIS[5];
    char CODESENZ[3];

private:
    char type_[2] = " ";
};
