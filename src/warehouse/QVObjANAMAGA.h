#pragma once
#include "ArticleSearchList.h"
#include "db/CodeFormat.h"
#include "db/QVTableRecord.h"

// The general record class of the article master (table ANAMAGA): programs all over the system
// read an article with it, turn an article code into its stored, key or display form, show
// articles in the search window (which the customisation plug-in may supply) and select article
// ranges for prints. It creates no index: the article master's own class owns them.
class QVObjANAMAGA : public QVTableRecord {
public:
    static constexpr int ObjectId = 10035;

    // codeKind "N": numeric codes; "A": text codes. The two options belong to the record's users.
    QVObjANAMAGA(QVDbase* connection, QVDbase* second, int codeWidth, const char* codeKind, char optionCharacter,
                 int optionNumber);

    // The code as typed and shown, its key form for conditions (one shared result buffer: copy the
    // first result before asking for a second) and whether it is empty.
    const char* FormatCode(const char* code) { return code_.Normalize(code); }
    const char* FormatCodeKey(const char* code) { return code_.Key(code); }
    bool IsCodeEmpty(const char* code) const { return code_.IsEmpty(code); }
    bool IsNumericCode() const { return code_.IsNumeric(); }
    int GetCodeWidth() const { return code_.Length(); }
    // The shown part of the current row's code.
    const char* ShownCode() const { return code_.Shown(CODICE); }
    // The description in use: DESARCOMPL with extended descriptions, else DESCRIZION.
    const char* DisplayDescription() const { return extendedDescriptions_ ? DESARCOMPL : DESCRIZION; }

    // New VAT code over a range of articles (blank bounds are open) in one transaction.
    bool ChangeVatCode(const char* newCode, const char* oldCode, const char* changeDate, const char* codeFrom,
                       const char* codeTo, const char* groupFrom, const char* groupTo, const char* type);
    bool SetLastPurchasePrice(const char* code, double price, double euroPrice, const char* date);
    void SetSerialOnly(bool on) { SerialOnly = on; }

    bool Fetch() override;
    bool FormatPrintLine(char* buffer, int printKind) override;
    bool BrowseFrom(const char* value, int key) override;
    bool FormatBrowseLine(char* buffer, int key) override { return list_.Line(buffer, key); }
    bool FindByCode(const char* code) override;
    bool BrowseRange(const char* from, const char* to, int key) override;
    void ClearRecord() override;

    // Selection settings (ClearRecord resets all but CreatedUpTo and PlainOnlyActive).
    char GroupFrom[10] = "";
    char GroupTo[10] = "";
    char CreatedUpTo[11] = "";  // DD/MM/YYYY
    bool FilterCreatedUpTo = false;
    bool OnlyActive = false;
    bool OnlyInactive = false;
    bool OrderByCodeOnly = true;
    bool SerialOnly = false;
    bool LocatedOnly = false;
    bool PlainExcludeLots = false;
    bool PlainOnlyActive = false;
    bool YearOnly = true;

    char CODICE[31];
    char DESCRIZION[41];
    char DESARCOMPL[121];
    char DESCRART01[41];
    char DESCRART02[41];
    char CODICEALTE[31];
    char TIPO[2];
    char UNITAMIACQ[4];
    char UNITAMIVEN[4];
    char UNITAMITEC[4];
    double COEFACQVEN;
    double COEFTECVEN;
    char VALUTAVEND[4];
    double PREZZOVALU;
    char DATACREAZI[9];
    char VALORIZZAZ[2];
    char LISTINOACQ[6];
    char LISTINOVEN[6];
    char GRUPPOMERC[10];
    char RAGGRUPFIS[6];
    char CODICEIVA[5];
    char CODIVAOLD[5];
    char CODIVARID[5];
    char CODIVARIDB[5];
    char DATVECALIQ[9];
    char CONTRASIVA[3];
    char CLASDOGANA[11];
    char CODICEFORN[11];
    char CONTROACQ[11];
    char CONTROVEN[11];
    double PRULTACQUI;
    char DTULTACQUI[9];
    double SCORTASICU;
    double NUMPEZCONF;
    double PUNTORIORD;
    double QUANTRIORD;
    double GIORNRIORD;
    double PRSTANDARD;
    double PESOKG;
    char CODICEIMBA[6];
    double NUMPEZIMBA;
    double NUMPEZSTRA;
    double NUMSTRATI;
    char CODTAGLIA[3];
    char CODICEVUOT[31];
    char CATESCONTO[4];
    double PAGLISTINO;
    double PROGINTPAG;
    char ASSORTIMEN[2];
    char ESAURIMENT[2];
    char INARRIVO[2];
    char CODICEUBIC[11];
    char MARCHIO[7];
    double ARROTONDAM;
    char CODMAGPROD[4];
    char LOTTO[2];
    char FILE1[9];
    char FILE2[9];
    char FILE3[9];
    char FLAG1[2];
    char FLAG2[2];
    char FLAG3[2];
    char FLAG4[2];
    char FLAG5[2];
    char STATO[2];
    char UTENTE[9];
    char ULT_AGG[9];
    char CODICERICE[31];
    double EPRULTACQU;
    double EPREZZOVAL;
    double EARROTONDA;
    double EPRSTANDAR;
    char CCOSTO[7];
    double COEFINTRA;
    char UBICAZ_SN[2];
    char LOTTI_SN[2];
    char TIP_OR_LOT[2];
    char SOLOQT_SN[2];
    char NOTASTD[6];
    double PREZZOLIRE;
    double SCACQ1;
    double SCACQ2;
    double SCACQ3;
    double SCACQ4;
    double SCACQ5;
    double SCACQ6;
    double SCACQ7;
    double SCVEN1;
    double SCVEN2;
    double SCVEN3;
    double SCVEN4;
    double SCVEN5;
    double SCVEN6;
    double SCVEN7;
    double PREZZOEURO;
    char USAPRACQ[2];
    double PRZLIRE2;
    double SCACQ12;
    double SCACQ22;
    double SCACQ32;
    double SCACQ42;
    double SCACQ52;
    double SCACQ62;
    double SCACQ72;
    double SCVEN12;
    double SCVEN22;
    double SCVEN32;
    double SCVEN42;
    double SCVEN52;
    double SCVEN62;
    double SCVEN72;
    double PRZEURO2;
    char DATAVALID[9];
    char USAPRACQ2[2];
    char MATRIC_SN[2];
    char DTIGAR_SN[2];
    char DTFGAR_SN[2];
    char DTIMAN_SN[2];
    char DTFMAN_SN[2];
    char MATUSR1_SN[2];
    char MATUSR2_SN[2];
    char MATUSR3_SN[2];
    char DESCRUSR1[21];
    char DESCRUSR2[21];
    char DESCRUSR3[21];
    double DURGARANZ;
    char SERVIZI_SN[2];
    char COD_SERVIZ[9];
    char EROGAZIONE[2];
    char NATURAPAG[2];
    char PER_FATPA[2];
    char RIF_AM_PAR[21];

private:
    bool BulkUpdate(const SqlCondition& statement);

    CodeFormat code_;
    char codeKind_;
    char keyMask_[CodeFormat::MaxWidth + 1] = "";
    char optionCharacter_;
    int optionNumber_;
    bool locationSwitch_;
    bool warehouseSwitch_;
    bool extendedDescriptions_;
    ArticleSearchList list_;
};
