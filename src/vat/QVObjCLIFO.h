#pragma once
#include "db/CodeFormat.h"
#include "db/QVTableRecord.h"

// The customers, suppliers and prospects (table CLIFO): name, addresses, tax codes, payment terms,
// invoice dispatch, direct-debit mandate and flags. The object knows the company's code format
// (numeric codes right-aligned in ten characters, or text codes; shown in the configured width),
// can be restricted to one kind, can join the commercial data (CFVEN) to list the payees of
// withholding tax or the partners of one agent, and offers the checks of Italian VAT numbers and
// fiscal codes.
class QVObjCLIFO : public QVTableRecord {
public:
    static constexpr int ObjectId = 10017;
    static constexpr int KeyWidth = 10;
    static constexpr int MaxMask = 50;

    // kind "C", "F", "P" or " " (every kind); width: the code as shown (1 to 10); join: the
    // commercial data columns PERCIP_SN and CODAG are read with the row.
    QVObjCLIFO(QVDbase* connection, const char* kind, bool numericCodes, int width, bool join);

    // A null kind or any letter but P and F: 'C'. The type filter and TIPO follow.
    void SetType(const char* kind);
    bool IsCustomer() const { return TIPO[0] == 'C'; }
    const char* GetTypeFilter() const { return typeFilter_; }
    // The agent whose partners the joined browse lists (blank: every agent).
    void SetAgentFilter(const char* code);
    // The joined browse lists only the payees of withholding tax.
    void SetPayeeFilter(bool on) { payeeFilter_ = on; }

    // The code as shown (numeric: "%<w>.0f"; text: the caller's text loses its trailing blanks,
    // then "%-<w>.<w>s"), and as stored ("%10.0f", empty for 0; "%-10s"). Both return the object's
    // buffer, which the next call overwrites.
    const char* FormatCode(char* code);
    const char* FormatCodeKey(const char* code);
    bool IsCodeEmpty(const char* code) const { return format_.IsEmpty(code); }
    // Fills mask (51 bytes) with "X" up to the room left before a column after the code and ten
    // more positions, at most 50; returns that width.
    int GetCodeMask(int column, char* mask) const;

    // "TIPO='<filter>' AND PAIV='<vat>'", the row found becoming the current one.
    bool FindByVatNumber(const char* vat);

    // Italian VAT number (eleven digits with a check digit) and fiscal code (sixteen characters
    // with a check letter, or a company's VAT number). Blank texts are accepted.
    // CheckVatNumber removes the trailing blanks of the text.
    static bool CheckVatNumber(char* text);
    static bool CheckFiscalCode(char* text);

    // The class has no list print: the line stays as it is.
    bool FormatPrintLine(char*, int) override { return true; }
    const char* GetBrowseTitle() override;
    const char* GetKeyCaption(int key) override;
    bool BrowseFrom(const char* value, int key) override;
    bool FormatBrowseLine(char* buffer, int key) override;
    bool FindByCode(const char* code) override;
    bool BrowseRange(const char* from, const char* to, int key) override;
    void ClearRecord() override;

    char TIPO[2];
    char CODICE[11];
    char FATTURAREA[11];
    char RAGIONESOC[51];
    char INDIR1[41];
    char INDIR2[41];
    char CAP[6];
    char LOCALITA[21];
    char COMUNE[51];
    char COD_COMUNE[5];
    char PROVINCIA[6];
    char NAZIONE[51];
    char COD_NAZION[4];
    char STATOINTRA[2];
    char COFI[17];
    char PAIV[13];
    char PTEL[11];
    char TEL[31];
    char CODPAG[5];
    char PER_FATTUR[2];
    char LINGUA[2];
    char CODVAL[4];
    char NOMEBREVE[16];
    char ALLEGAT_SN[2];
    char STATO[2];
    char UTENTE[9];
    char ULT_AGG[9];
    char AGGIORN_SN[2];
    char RAGGR_SN[2];
    char FTMAIL_SN[2];
    char FTFAX_SN[2];
    char FTE_MAIL[65];
    char FTFAXNUM[41];
    char EXPORTED[2];
    char ADDINT_SN[2];
    char SOLLSCA_SN[2];
    char PERCENT_DA[2];
    double PERC_INT;
    char BLOCCO_SN[2];
    char SOGGIVA_SN[2];
    char PERSFISICA[2];
    char TP_CENTRAL[2];
    char RDA_SN[2];
    char RDASOTTOCO[11];
    char DARIFAZ_SN[2];
    char LONGITUDIN[21];
    char LATITUDINE[21];
    char BLACKLIST[2];
    char BLACKLISTF[2];
    char DATIANA_SN[2];
    char ALLCOMUNIC[2];
    char XMLCBI2_SN[2];
    char CODPAGA[5];
    char CODPAGB[5];
    char SOLO30G[2];
    char SMARINO_SN[2];
    char CODIDIVA[31];
    char NUMMANSDD[36];
    char DTMANSDD[9];
    char TIPOSEQSDD[2];
    char TIPOSEPADD[2];
    char SPEXML_SN[2];
    char NOMCOGN_SN[2];
    char SPERG_SN[2];
    char TRANSF_SN[2];
    char OSS_SN[2];
    // CFVEN, with the commercial-data join only.
    char PERCIP_SN[2];
    char CODAG[6];

private:
    bool SelectJoined(const SqlCondition& condition, bool storeIdentifier, const SqlCondition& identifier);

    CodeFormat format_;
    bool join_;
    bool payeeFilter_ = false;
    char typeFilter_[2] = "";
    char agentFilter_[6] = "";
    char codeMask_[KeyWidth + 1] = "";
    int browseLine_ = 0;
};
