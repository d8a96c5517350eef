#pragma once
#include "db/QVTableRecord.h"

#include <memory>
#include <string>

class QVFile;
class QVReportDataset;
class QVObjCount;
class QVObjREGIVA;
class QVObjSTATIEST;
class QVObjTABIVA;
class QVObjTIDOIVA;

// The VAT rows joined with the customer or supplier they belong to, summed by account, VAT code and
// document type (grouped columns) or row by row (detail rows): the yearly customer and supplier
// lists, the turnover by customer or supplier and the totals of EU partners by competence period.
// Read only. The three lookups handed to SetLookups stay owned by the caller.
//
// Selections (BrowseRange, by type):
//   0  yearly lists: from/to = registration date (8) + account (10); with the register join.
//   2  turnover by account, 3 by name: from/to = account (10) + registration date (8).
//   4  rows by document date: from/to = account (10) + document date (8); detail rows, no register.
//   5  EU partners by competence: from/to = year (4) + month (2); linked-register mode.
class QVObjMOVIVATurnover : public QVTableRecord {
public:
    static constexpr int ObjectId = 10160;
    static constexpr int FilterSlots = 12;
    static constexpr size_t UnknownListWidth = 84;
    // Catalogue numbers: the heading of the error file and the month names (January first).
    static constexpr int ErrorFileTitleMessage = 16445;
    static constexpr int ErrorFileCustomersMessage = 16446;
    static constexpr int ErrorFileSuppliersMessage = 16447;
    static constexpr int ErrorFileColumnsMessage = 16448;
    static constexpr int FirstMonthMessage = 16632;
    // The monthly detail of an account needs more than twelve month slots: the period is too long.
    static constexpr int PeriodTooLongMessage = 16645;

    QVObjMOVIVATurnover(QVDbase* connection, const char* objectName, bool registerJoin, bool detailRows,
                        bool linkedRegister);
    ~QVObjMOVIVATurnover() override;

    bool WriteRecord(FILE*) override { return true; }
    bool ReadRecord(FILE*) override { return true; }
    int GetKeyCount() override { return 0; }
    const char* GetBrowseTitle() override { return nullptr; }
    const char* GetKeyCaption(int) override { return nullptr; }
    const char* GetKeyMask(int) override { return nullptr; }
    bool BrowseFrom(const char*, int) override { return false; }
    bool FormatBrowseLine(char*, int) override { return false; }
    bool FindByCode(const char*) override { return false; }
    // The yearly customer (kinds 0 and 2) and supplier (1 and 3) lists, the turnover by account (4)
    // and with its monthly detail (5), and the list of partners without a valid country (6), one
    // line per call; true with the last line. Any other kind ends at once.
    bool FormatPrintLine(char* buffer, int printKind) override;
    // Whether the last list print ended because the document count failed (the database layer
    // showed the error); such a list is incomplete and is not a legal list.
    bool PrintFailed() const { return printFailed_; }
    bool BrowseRange(const char* from, const char* to, int type) override;
    void ClearRecord() override;

    void SetPartnerType(const char* type);
    void SetYear(const char* year);
    void SetRegister(const char* code, const char* description);
    void SetLookups(QVObjTABIVA* rates, QVObjTIDOIVA* documentTypes, QVObjSTATIEST* states);

    void ClearCodeFilter();
    void AddCodeFilter(const char* code, int slot);
    bool IsCodeInFilter(const char* code) const;
    int CodeFilterCount() const { return filterCount_; }

    // List 0: document types ("%-2.2s "), list 1: VAT codes ("%-4.4s ").
    void NoteUnknownCode(const char* code, int list);
    void ClearUnknownCodes();
    bool HasUnknownCodes(int list) const;
    const std::string& UnknownCodes(int list) const { return list == 0 ? unknownTypes_ : unknownCodes_; }

    // The name of the month (1 to 12) into output (at least 10 bytes); nine blanks for any other.
    void GetMonthName(char* output, int month) const;
    // The amount in the unit of the customer and supplier lists.
    double ScaleAmount(double amount) const;

    // After a type 0 selection: the partners left out of the lists. False when the selection fails
    // (outputs untouched); else true when any amount is not 0.
    bool TotalOutsideLists(double& taxable, double& tax, double& nonTaxable, double& exempt, long& rows);
    // The EU partners' taxable and tax of the competence period, left in GrandTaxable/GrandTax.
    bool SumIntraCustomers(const char* from, const char* to);
    bool SumIntraSuppliers(const char* from, const char* to);
    // The error file of partners without a valid country code.
    void LogMissingCountry();
    void CloseErrorFile(bool reopen);
    bool IsErrorFileOpen() const { return errorFileOpen_; }
    const std::string& ErrorFilePath() const { return errorFilePath_; }

    // The width characters of a text from offset on, blank-padded where the text is shorter.
    static std::string Field(const char* text, size_t offset, size_t width);

    double GrandTaxable() const { return grandTaxable_; }
    double GrandTax() const { return grandTax_; }

    // Set by the calling program.
    bool euroAmounts = false;
    bool spreadsheet = false;
    int spreadsheetRow = 2;
    int monthCount = 0;
    int firstMonth = 1;

    // MOVIVA
    char SOTTOCONTO[11];
    double IMPONIBILE;
    char DATAREG[9];
    double IMPOSTA;
    char DATADOC[9];
    double EIMPONIBIL;
    double EIMPOSTA;
    char CODIVA[5];
    char TIPODOCIVA[3];
    char REGCOLLEG[3];
    // CLIFO
    char RAGIONESOC[51];
    char INDIR1[41];
    char INDIR2[41];
    char LOCALITA[21];
    char PROVINCIA[6];
    char PAIV[13];
    char STATOINTRA[2];
    char NAZIONE[51];
    char COD_NAZION[4];
    // REGIVA (linked-register mode)
    char TIPO[2];

protected:
    bool SumIntra(const char* from, const char* to, char partnerType);
    // Whether the current row's document type is listed (ALLEG_IVA 'S'), asking the lookup on a
    // change of type; an unknown type is noted and counts as not listed.
    bool DocumentTypeListed();
    // The VAT-rate lookup positioned on the current row's code; an unknown code is noted and its
    // treatment column set to "0".
    void LookUpVatCode(char* treatment);
    void WriteErrorLine(const char* text);

    // The amounts of one account or of the partners outside the lists.
    struct ListAmounts {
        double taxable = 0, tax = 0, nonTaxable = 0, exempt = 0;
        double Total() const { return taxable + tax + nonTaxable + exempt; }
        bool Any() const { return taxable != 0 || tax != 0 || nonTaxable != 0 || exempt != 0; }
    };
    // Adds the current row's amounts by the treatment of its VAT code: '1' taxable and tax, '2'
    // non-taxable, '3' exempt (when exemptCounts), others nothing.
    void AddRowAmounts(char treatment, bool exemptCounts, ListAmounts& amounts) const;
    ListAmounts Scaled(const ListAmounts& amounts) const;
    void AddToGrandTotals(const ListAmounts& amounts, double total, double documents);

    // The lists, kinds 0 to 3: the block of the next printed account, the lines under it, the
    // unknown-code block and the end sequences.
    bool PrintList(char* line, int kind);
    // Sums the rows of the current account; false when the account is not printed.
    bool SumAccount(int kind, char* accountLine);
    bool PrintUnknownCodes(char* line, int first, int next);
    bool PrintCustomerEnd(char* line, int kind);
    bool PrintSupplierEnd(char* line, int kind);
    bool PrintCommonEnd(char* line, bool customers);
    void AfterAccountLines();
    bool PrintErrorList(char* line);
    // The turnover by account (kind 4) and with its monthly detail (kind 5).
    bool PrintTurnover(char* line);
    // The dataset of the turnover prints, declared (graphical reports on), or null.
    QVReportDataset* TurnoverDataset(int reportId, const char* title);
    bool PrintMonthlyTurnover(char* line);
    // Whether the current row counts in the turnover: not when its linked register is a register
    // of type Q or S.
    bool CountsInTurnover();
    // Sums the current account's rows into the month slots; false when they need more than twelve.
    bool SumAccountByMonth(double& total);
    std::string TurnoverAmount(double value) const;
    // Columns 1 and 2 of the spreadsheet row: the account (as text) and the name.
    void WriteSpreadsheetAccount();

    bool detailRows_;
    bool linkedRegister_;
    char partnerType_ = ' ';
    char register_[3] = "";
    char registerDescription_[31] = "";
    char year_[5] = "";
    char filter_[FilterSlots][5] = {};
    int filterCount_ = 0;
    QVObjTABIVA* rates_ = nullptr;
    QVObjTIDOIVA* documentTypes_ = nullptr;
    QVObjSTATIEST* states_ = nullptr;
    std::unique_ptr<QVObjCount> documentCounter_;
    std::unique_ptr<QVObjREGIVA> linkedRegisters_;
    char fromDate_[9] = "";
    char toDate_[9] = "";
    std::string savedCondition_;
    char currentAccount_[11] = "";
    char lastDocumentType_[3] = "";
    char lastVatCode_[5] = "";
    std::string unknownTypes_;
    std::string unknownCodes_;
    int printState_ = 0;
    int rowCounter_ = 1;
    double grandTotal_ = 0, grandTaxable_ = 0, grandTax_ = 0, grandNonTaxable_ = 0, grandExempt_ = 0;
    double grandDocuments_ = 0;
    double accountTotal_ = 0;
    std::unique_ptr<QVFile> errorFile_;
    bool errorFileOpen_ = false;
    std::string errorFilePath_;
    char lastLoggedAccount_[11] = "";
    char addressLines_[3][133] = {};
    bool printFailed_ = false;
    int monthOfSlot_[12] = {};
    double amountOfSlot_[12] = {};
};
