#pragma once
#include "db/QVTableRecord.h"

#include <memory>

class VatRegisterPrint;

// The VAT rows of registered invoices and credit notes (table MOVIVA): one row per VAT code of a
// registration (NUMERO), with register, protocol, document, the amounts in the national currency,
// in euro and in a foreign currency, and the flags that the register print, the settlement, the
// payments and the communications set. Journal entry and document posting insert the rows; the
// register print, the settlement and the VAT reports read them.
//
// Amounts: with dual currency (EuroPrint) Update and Insert derive one set of amounts from the
// other (euro entry: the national amounts from the euro ones; else the euro amounts from the
// national ones). Without dual currency the company keeps one set, the national columns at the
// company's decimals (NationalDecimals), and the euro columns are written as 0.
//
// The one-statement state updates below run on the record's own statement: they join the
// transaction the caller has open and never commit.
class QVObjMOVIVA : public QVTableRecord {
public:
    static constexpr int ObjectId = 10112;
    // RIGA has three digits: one run of the row counter numbers 000 to 999.
    static constexpr int MaxRows = 1000;
    // The length of a line of the accounting transfer file.
    static constexpr int TransferLineLength = 502;

    // joinAccounts: PIACON (account and description) joins the rows, for the register print;
    // suspendedOnly: BrowseFrom and FindByProtocol keep only the suspended-VAT rows.
    QVObjMOVIVA(QVDbase* connection, const char* objectName = nullptr, bool joinAccounts = false,
                bool suspendedOnly = false);
    ~QVObjMOVIVA() override;

    bool Update(bool throughConnection);
    // Numbers RIGA from the row counter, completes the blank years, competence month and
    // suspension flag from DATAREG, derives the amounts and appends the row. False, and nothing
    // written, once the counter has numbered 1000 rows.
    bool Insert(bool throughConnection);
    bool Delete(bool throughConnection);

    // Appends the rows of the selection, from the current one, to "XMOVIV.TXT" in the user's
    // documents folder, NUMERO replaced by the write number. False when the file cannot be opened
    // or a line cannot be written.
    bool WriteRecord(FILE* stream) override;
    bool ReadRecord(FILE*) override { return true; }
    // The row of NUMERO (the first seven characters of the code) and RIGA (the rest).
    bool FindByCode(const char* code) override;
    // Key 0: the first rows of the unpaid registrations of the browse account in the browse
    // register, from a protocol on.
    bool BrowseFrom(const char* protocol, int key) override;
    bool FormatBrowseLine(char* buffer, int key) override;
    // The selection modes 0, 1, 2, 3, 22, 23, 100, 222 and 999 (see the .cpp); any other selects
    // nothing and answers false.
    bool BrowseRange(const char* from, const char* to, int key) override;
    void ClearRecord() override;

    // The transfer line of the current row with the write number (502 characters).
    std::string FormatTransferLine() const;

    // ------------------------------------------------------------ the VAT register print
    // Opens a register print of the register (its first 2 characters) on the connection: the line
    // state, the totals by VAT code and the protocol checks start afresh.
    void BeginRegisterPrint(const char* registerCode, QVDbase* connection);
    // The register print (kinds 0, 1, 10, 11, 998, 999): one line per call, true at the end.
    bool FormatPrintLine(char* buffer, int kind) override;
    // Adds the current row to the totals by VAT code (the progressive preload calls it per row).
    void AccumulateVatTotals();
    // Printed: marks as printed the unprinted rows of the registrations that the definitive print
    // of the register has printed, within from..to (dates YYYYMMDD), in the caller's transaction.
    // Not printed: the rows of the register in from..to back to unprinted. False when a statement
    // failed or the list of printed registrations was lost.
    bool SetRegisterPrinted(const char* from, const char* to, bool printed);
    // True when the register has no unprinted definitive row before the date; false when it has
    // one (it stays current) or the selection failed.
    bool HasNoUnprintedRowsBefore(const char* date);
    VatRegisterPrint& RegisterPrint() { return *registerPrint_; }
    void SetEuroEntry(bool on) { euroEntry_ = on; }

    // ------------------------------------------------------------ state updates and lookups
    bool DeleteByNumber(const char* number);
    bool DeleteInvoiceRows(const char* number);
    // TEMPORA_SN to 'N' on the rows of the record's own NUMERO; true, and nothing run, when blank.
    bool ConfirmTemporary();
    bool SetPaid(const char* number, const char* flag);
    bool SetValidatedAndCommunicated(const char* number);
    // key: NUMERO alone (every row) or, longer than 8 characters, NUMERO and RIGA (that row).
    bool ResetValidation(const char* key, bool clearCommunication);
    bool ResetValidationAndForcing(const char* key, bool clearAll);
    // key: NUMERO and the letters of COMUNIC_SN, FORZATO_SN and VALIDAT_SN at positions 8 to 10.
    bool SetCommunicationFlags(const char* key, bool keepEmpty);
    bool SetReference(const char* number, const char* reference, const char* eventCode);
    bool SetEventCode(const char* number, const char* eventCode);
    bool SetPaymentMode(const char* number, const char* paymentMode);
    bool SetRowCommunicated(const char* number, const char* row, const char* flag);
    bool SetForcedCommunication(const char* number, bool forced);
    bool SetSplitPayment(const char* number);

    void SetRegisterFilter(const char* text);
    void SetAccountFilter(const char* text);
    void SetYearFilter(const char* text);
    // key: the protocol (7 characters) and the account (10). The row found becomes the one that
    // Update, Delete and Lock address.
    bool FindByProtocol(const char* key, bool unpaidOnly);
    bool SetWriteNumber(long number);

    bool EuroEntry() const { return euroEntry_; }
    bool JoinsAccounts() const { return joinAccounts_; }
    bool SuspendedOnly() const { return suspendedOnly_; }
    int RowCounter() const { return rowCounter_; }
    const char* RegisterFilter() const { return registerFilter_; }
    const char* AccountFilter() const { return accountFilter_; }
    const char* YearFilter() const { return yearFilter_; }
    const char* PeriodYear() const { return periodYear_; }
    const char* PeriodMonth() const { return periodMonth_; }
    long WriteNumber() const { return writeNumber_; }

    // Set to false, the next Update or Insert stores the amounts as they are; it is true again after.
    bool convert = true;
    // BrowseFrom leaves out the split-payment rows (false after ClearRecord).
    bool excludeSplitPayment = false;
    // The register the register print runs on, read by the selection modes 0, 1 and 100 (blank
    // after ClearRecord).
    char printRegister[3] = "";

    char NUMERO[8];
    char RIGA[4];
    char ANNOIVA[5];
    char DATAREG[9];
    char NUMPROTOC[8];
    char DATADOC[9];
    char NUMERODOC[11];
    char SOTTOCONTO[11];
    char C_F[2];
    char DATAINIZIO[9];
    char DATAFINE[9];
    char TIPODOCIVA[3];
    char REGISTRO[3];
    char REGCOLLEG[3];
    char NUMREGCOLL[8];
    char ANNOREGCOL[5];
    char VALUTA[4];
    double TOTFTVALUT;
    double TOTFATTURA;
    double IMPONIBILE;
    char CODIVA[5];
    double IMPOSTA;
    double IMPRATEO;
    double IMPRISCONT;
    char RITARDO_SN[2];
    char STLIQ_SN[2];
    char STAMPAT_SN[2];
    char MESEPLAFO[3];
    char ANNOPLAFO[5];
    char TEMPORA_SN[2];
    char PAGATA_SN[2];
    char STATO[2];
    char UTENTE[9];
    char ULT_AGG[9];
    char ANNOCOMPET[5];
    char MESECOMPET[3];
    char SOSPESO_SN[2];
    double ETOTFATTUR;
    double EIMPONIBIL;
    double EIMPOSTA;
    double VIMPONIBIL;
    double VIMPOSTA;
    char RIFANNPREC[2];
    char COMUNIC_SN[2];
    char FORZATO_SN[2];
    char VALIDAT_SN[2];
    char CODEVENTO[31];
    char CODRIFERI[8];
    char MODPAGAM[2];
    char TIPONUMERA[2];
    char DATAMAXLIQ[9];
    char IVACASFORZ[2];
    double EIMPONRIC;
    double EIMPOSRIC;
    double EIMPON_NC;
    double EIMPOS_NC;
    double TOTALE_NC;
    char IVACALC_SN[2];
    char IVAFAGG_SN[2];
    char RIFXSOSP[8];
    char SPLITPA_SN[2];
    char PROTOC_ST[2];
    char SEMPLIF_SN[2];
    char SPESXML_SN[2];
    char SPLIAC_SN[2];
    char SPSURGVEN[2];
    char NUMERODOCE[31];
    // PIACON (accounts join).
    char AccountCode[11];
    char AccountDescription[51];
    char STATOXML[2];
    char FILEXMLB2B[33];
    char INTXML_SN[2];
    char TIPODOCXML[5];
    char ID_SDI[37];

private:
    friend class VatRegisterPrint;
    void DeriveAmounts();
    void CompleteFromRegistrationDate();
    bool SelectRange(const SqlCondition& condition);
    bool SelectRegisterPeriod(const char* from, const char* to, const char* printed);
    bool ExecuteForNumber(SqlCondition& statement, const char* number);
    bool ExecuteForKey(const char* head, const char* key);

    bool joinAccounts_;
    bool suspendedOnly_;
    bool euroEntry_;
    int rowCounter_ = 0;
    long writeNumber_ = 0;
    char registerFilter_[3] = "";
    char accountFilter_[11] = "";
    char yearFilter_[5] = "";
    char periodYear_[5] = "";
    char periodMonth_[3] = "";
    std::unique_ptr<VatRegisterPrint> registerPrint_;
};
