#pragma once
#include "db/QVTableRecord.h"

#include <string>

// The companies of the installation (table DITTE of the common database): registry and fiscal
// data, the connect string of the company's own database, VAT credit and pro-rata figures,
// folders, bank-collection identifiers and the optional blocks of the e-invoice header. It
// prints the list of companies (seven lines a company) and the heading pages of the bound
// registers. The password a connect string may hold never appears in what the class writes out.
class QVObjDITTE : public QVTableRecord {
public:
    static constexpr int ObjectId = 10129;
    // Print kinds of FormatPrintLine.
    enum { CompanyList = 0, CompanyListAlso = 1, RegisterHeadings = 2 };
    static constexpr int PrintLineSize = 512;

    explicit QVObjDITTE(QVDbase* connection);

    // The next bound-register heading print: pages first to last, the register's description
    // (40 characters shown) and the numbering year (at most 4 characters, blank: none).
    void SetRegisterPages(double firstPage, double lastPage, const char* description, const char* year);
    // The eleven pro-rata percentages to 100 and PRORATA_SN to "N".
    void ResetProrata();
    // The check digit of a VAT number and the check letter of a fiscal code (a company's fiscal
    // code that begins with a digit is its VAT number).
    static bool CheckVatNumber(const char* text);
    static bool CheckFiscalCode(const char* text);
    // DTABASE as it may be shown or written out: the password masked.
    std::string MaskedConnectString() const;

    // The company's report templates, document templates and user reports folders (RPTPATH,
    // DOCPATH, RPTUSRPATH, ending in '/'), else the default of each kind; false, and the buffer
    // emptied, when the folder does not fit.
    bool GetReportsFolder(char* buffer, size_t size) const;
    bool GetDocumsFolder(char* buffer, size_t size) const;
    bool GetUserReportsFolder(char* buffer, size_t size) const;
    // The one-line REPORTINFO header of the report renderer: the company's registry data, its
    // three logos and its three template folders. False only when no file is given.
    bool WriteReportInfo(FILE* stream) const;

    bool WriteRecord(FILE* stream) override;
    bool ReadRecord(FILE* stream) override;
    bool FormatPrintLine(char* buffer, int printKind) override;
    bool RebuildIndexes() override;
    bool BrowseFrom(const char* value, int key) override;
    bool FormatBrowseLine(char* buffer, int key) override;
    bool FindByCode(const char* code) override;
    bool BrowseRange(const char* from, const char* to, int key) override;
    void ClearRecord() override;

    char CODDITTA[6];
    char RAGSOC[51];
    char DTABASE[51];
    char INDIR1[41];
    char INDIR2[41];
    char CAP[6];
    char LOCALITA[21];
    char PROVINCIA[3];
    char COMUNE[5];
    char DES_COM[51];
    char PART_IVA[13];
    char CODFISCALE[17];
    char NAT_GIURID[3];
    char PERS_FIS[2];
    char SESSO[2];
    char NASCITA[9];
    char COMNASC[5];
    char DESCOMNASC[51];
    char PROVCOMN[3];
    char COD_CRED[6];
    char DESCR[4][25];  // DESCR1 to DESCR4
    char FIRMA[21];
    char PROV_INTF[16];
    char NO_AUTOR[11];
    char DATA_AUTOR[9];
    char CCIA[31];
    char TRIBUNALE[31];
    double PLAFOND8;
    double CRED_IVA;
    char STATO[2];
    char UTENTE[9];
    char ULT_AGG[9];
    char CODCONC[4];
    char CODTES[4];
    char PTEL[11];
    char TEL[31];
    double CRED_IVA_N[10];  // CRED_IVA_0 to CRED_IVA_9
    double PRORATA;
    double PRORATA_N[10];   // PRORATA_0 to PRORATA_9
    char PRORATA_SN[2];
    double ECRED_IVA;
    double ECRED_IV[10];    // ECRED_IV_0 to ECRED_IV_9
    char NNOTA[5][51];      // NNOTA1 to NNOTA5
    char TIPOCODRID[2];
    char TIPOINCRID[2];
    char COD_ATT[6];
    char NOMEPERS[26];
    char COGNOMEP[27];
    char COD_ATT_08[7];
    char LOGOFNAME[129];
    char RPTPATH[129];
    char DOCPATH[129];
    char LOGODOCUM[129];
    char RPTUSRPATH[129];
    char CODNAZRES[4];
    char CODNAZNAS[4];
    char RESIEST_SN[2];
    char FAX[31];
    char MAIL[101];
    char LONGITUDIN[21];
    char LATITUDINE[21];
    char MOBUID[129];
    char MOBPWD[65];
    char MOBTYPE[2];
    char SEPACREID[24];
    char TIPOSDD[2];
    char CUC[36];
    char DIRFILEPA[129];
    char TRASM_SN[2];
    char IDPAESE[3];
    char IDCODICE[29];
    char REGFIS[5];
    char SOGGEMIT[3];
    char STB_SN[2];
    char STBIDPAESE[3];
    char STBINDIRIZ[41];
    char STBNCIVICO[11];
    char STBCOMUNE[51];
    char STBCAP[6];
    char REA_SN[2];
    char REAUFFICIO[3];
    char REANUMERO[21];
    double REACAPITAL;
    char REASOCIOUN[3];
    char REASTATOLI[3];
    char RAF_SN[2];
    char RAFIDPAESE[3];
    char RAFCODICEF[29];
    char RAFDENOMIN[51];
    char RAFFISI_SN[2];
    char RAFNOME[26];
    char RAFCOGNOME[27];
    char NUM_BOLLO[15];
    char PIEDEPATH[129];
    char TZ_SN[2];
    char TZIDPAESE[3];
    char TZIDFISCAL[29];
    char TZCODICEF[17];
    char TZDENOMIN[51];
    char TZFISI_SN[2];
    char TZNOME[26];
    char TZCOGNOME[26];
    double ECREDIVAAP;
    char FORGIUR[2];
    char INTRACODUA[5];

private:
    bool CompanyListLine(char* buffer);
    bool RegisterHeadingLine(char* buffer);
    void AmountsLine(char* buffer) const;
    void PrepareRegisterReport();

    int listLine_ = 0;
    double page_ = 0;
    double lastPage_ = 0;
    char registerDescription_[41] = "";
    char registerYear_[5] = "";
    int pageLine_ = 0;
};
