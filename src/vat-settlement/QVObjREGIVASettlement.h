#pragma once
#include "SettledRowKeys.h"
#include "SettlementAmounts.h"
#include "SettlementApportionment.h"
#include "SettlementBalanceSteps.h"
#include "SettlementPeriodTotals.h"
#include "SettlementPrintLayout.h"
#include "SettlementSpecialRegimes.h"

#include "db/QVTableRecord.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class QVObjMOVIVASpecialRegime;
class QVObjSTATIEST;
class QVObjTABIVA;
class QVObjTIDOIVA;

// The engine of the periodic VAT settlement: the VAT registers joined with their VAT rows, selected
// for a period; the pass that totals them by register type and VAT code into the rate tables; the
// apportionment of receipts; the balance; and the marking of the counted rows as settled. The same
// object, built in another mode, reads the rows of the VAT summary and of the communication checks
// (layout 1), of the settlement window's totals (layout 2) and of the annual VAT data (layout 20).
//
// Modes given to the constructor: 0 and 10 (settlement; 10 in euro under dual currency), 20 (annual
// data), 1, 11 and 21 (summary and checks; 21 joins the customers and suppliers, always in euro),
// 2 and 12 (settlement window's totals). Mode keeps the layout: 0, 1, 2 or 20.
class QVObjREGIVASettlement : public QVTableRecord {
public:
    static constexpr int ObjectId = 10135;
    static constexpr int HookSelection = 157;
    static constexpr int UnknownCodeMessage = 24274;
    // The configuration row that records the end of VAT on cash basis: once it holds a date the
    // cash-basis prints show the registrations the collections and payments are linked to.
    static constexpr long CashBasisEndRow = 12001;
    // The application option that shows the linked registrations in the cash-basis prints.
    static bool LinkedRegistrationOption;

    QVObjREGIVASettlement(QVDbase* connection, int unused, int mode, bool cashBasis);
    ~QVObjREGIVASettlement() override;

    bool WriteRecord(FILE*) override { return true; }
    bool ReadRecord(FILE*) override { return true; }
    int GetKeyCount() override { return 0; }
    const char* GetBrowseTitle() override { return nullptr; }
    const char* GetKeyCaption(int) override { return nullptr; }
    const char* GetKeyMask(int) override { return nullptr; }
    bool BrowseFrom(const char*, int) override { return false; }
    bool FormatBrowseLine(char*, int) override { return false; }
    bool FindByCode(const char*) override { return false; }
    // Kinds 0 and 10: the period's cash-basis rows; kind 1: the system rows of the S and Q registers.
    bool BrowseRange(const char* from, const char* to, int kind) override;
    void ClearRecord() override;
    // Mode 0: kind 0 the settlement of the selected rows, kind 1 of a period without rows; mode 1:
    // kind 0 the VAT summary, 30 and 31 the checks of the invoice-data and cross-border
    // communications; modes 2 and 20: kind 0 replays ReplayFile. One line a call; true with the last.
    bool FormatPrintLine(char* buffer, int printKind) override;
    // A period without rows is printed (kind 1): the object is not at its end for the print job.
    void PrepareEmptyPeriodPrint() { SetEndOfData(false); }

    // Selection.
    void SetPeriod(const char* from, const char* to, const char* registrationDateLimit);
    void SetLinkedRecord(QVObjTABIVA* rates, QVObjTIDOIVA* documentTypes, QVObjSTATIEST* countries);
    void SetRegistrationDateMode(bool on) { ByRegistrationDate = on; }
    void SetIgnoreSettlementState(bool on) { AnnualSettlement = on; }
    // At most 60 characters; an index outside 0 to 4 or a longer text changes nothing.
    void SetNoteLine(int index, const char* text);
    bool SelectVatRows();
    // The condition SelectVatRows runs (without the customisation's part).
    std::string SelectionCondition() const;

    // The pass over the selected rows (from the current one): the period's totals and rate tables,
    // the apportioned receipts merged, the tables sorted. A definitive print keeps the key of every
    // row it counted. False when the list of counted rows could not be kept.
    bool AccumulateSelection();
    // Settles (undo false) exactly the rows the definitive pass counted, stopping at the first
    // failure with false; undo clears the mark of the period's settled rows. The caller owns the
    // transaction.
    bool MarkRowsSettled(bool undo);
    const SettledRowKeys& CountedRows() const { return counted_; }
    SettledRowKeys& CountedRows() { return counted_; }

    // The apportionment of receipts over the selected rows (layout 0 with a VAT-code record).
    void ComputeApportionment(const char* from, const char* to);
    const SettlementApportionment& Apportionment() const { return apportionment_; }

    // The balance of the period from the pass, with its print lines.
    std::vector<std::string> ComputeBalance();
    std::vector<std::string> ComputeBalanceWithoutRows();
    double DeductibleTax() const;
    double DeductibleTaxFor(double total, const std::array<double, 10>& taxes,
                            const std::array<double, 10>& percentages) const;

    void FormatSettlementAmount(double value, int width, int decimals, char* out) const;
    double RoundToPaymentUnit(double value) const { return Amounts().RoundToPaymentUnit(value); }
    SettlementAmounts Amounts() const;

    const SettlementPeriodTotals& Totals() const { return totals_; }

    // The special-regime tables of the period, from the totals by VAT code of the selection's
    // settings (settlement type, registration date limit, settled rows). Intra-EU purchases: true
    // when some entry is deductible; late purchases: false without rows; suspended VAT: false
    // without cash basis or without rows. The intra-EU taxable leaves the active operations, the
    // suspended taxable joins the operations of its side.
    bool LoadIntraEuPurchases();
    bool LoadDelayedPurchases();
    bool LoadSuspendedVat();
    // The reverse-charge purchases (codes of the reverse charge; the sectors' own rule apart) and the
    // self-invoices of VAT charged by the purchaser, by rate and deductibility; their taxable leaves
    // the active operations.
    // In the annual data the reverse-charge purchases come from every reverse-charge causal, by VAT
    // code, and both they and the self-invoices keep their zero-rate codes; the other
    // reverse-charge purchases, already among them, are not loaded apart.
    void LoadReverseCharge();
    // The purchases of the period from suppliers of San Marino and the Vatican City (intra-EU
    // causals, by competence; codes neither annexed nor of intra-EU kind 'S'). In the annual data
    // they join, by VAT code, the intra-EU purchases without kind 'S' (true when that table has
    // entries); otherwise their sums go to CashBasisTaxable and CashBasisTax (true when the
    // taxable is not 0). Needs the country record of SetLinkedRecord.
    bool LoadSanMarinoVaticanPurchases();
    const SettlementSpecialRegimes& SpecialRegimes() const { return specialRegimes_; }
    // With PlafondSection: the purchases against the plafond of the year of PeriodTo, from January to
    // its month, by month and VAT code; false without the section or without rows.
    bool OpenPlafondQuery();
    // The annual data: the year's sales of the code kinds reported to final consumers (selector 5)
    // or to VAT subjects (6); false, and the sums untouched, outside the annual settlement or
    // without rows.
    bool SumCustomerSales(int selector, double& taxable, double& tax);

    int Mode = 0;
    bool AnnualMode = false;
    bool CashBasis = false;
    bool EuroAmounts = false;
    double AmountDecimals = 0;
    bool CrossBorder = false;

    // Settings of the selection.
    char PeriodFrom[9] = "";
    char PeriodTo[9] = "";
    char RegistrationDateLimit[9] = "";
    char RegisterPeriodFrom[9] = "";
    char RegisterPeriodTo[9] = "";
    char PurchaseRegister[3] = "";
    char SalesRegister[3] = "";
    char ReceiptsRegister[3] = "";
    char CommRegister[3] = "";
    char SettlementType[2] = "";
    bool ByRegistrationDate = true;
    bool AnnualSettlement = false;
    bool NoStateFilter = false;
    bool SettledRows = false;
    bool WithSplitPayment = false;
    bool XmlCommSelection = false;
    bool TransferSelection = false;
    bool ZeroRateReceipts = false;
    // Split-payment sales are kept apart from the suspended sales (company option).
    bool SplitPaymentApart = false;

    // The cash-basis tables and the document list name the linked registrations (the application
    // option, or the end of cash basis recorded in the configuration).
    bool ShowLinkedRegistration = false;

    // Settings of the balance.
    bool DefinitivePrint = false;
    bool RegisterPrint = false;
    bool MonthlyPayer = false;
    bool QuarterlyInterest = true;
    bool ProRata = false;
    double ProRataPercent = 100;
    std::array<double, 10> ProRataPercentByActivity{};
    bool RoundToWholeUnits = false;
    bool PlafondSection = false;
    bool ListCashBasisDocuments = false;
    double CarriedBalance = 0;
    double CreditOffset = 0;
    double SignedCreditOffset = 0;
    double FinalAdjustment1 = 0;
    double FinalAdjustment2 = 0;
    double FinalDeduction = 0;
    double FinalNote1 = 0;
    double FinalNote2 = 0;
    double InterestRate = 0;
    double MinimumPayment = SettlementAmounts::DefaultMinimumPayment;
    std::array<std::string, 5> NoteLines;
    char HeadingText[133] = "";
    // A line the customisation may write under code 157 while the print offers it the object.
    char PlugInText[136] = "";
    // The text file the replays of modes 2 and 20 print; owned by the caller.
    FILE* ReplayFile = nullptr;

    // The sums of LoadSanMarinoVaticanPurchases.
    double CashBasisTaxable = 0;
    double CashBasisTax = 0;

    // Results of the balance.
    double DeductibleVat = 0;
    double OutputVatTotal = 0;
    double PeriodBalance = 0;
    double SettlementBalance = 0;
    bool AmountDue = false;
    double InterestAmount = 0;

    // Bound columns.
    char REG_CODICE[3];
    char REG_DESCRIZ[41];
    char REG_TIPO[2];
    char TIPO_LIQ[2];
    char NUMFAT[3];
    char NUMNDC[3];
    char NUMNDD[3];
    char NUMERO[8];
    char RIGA[4];
    char REGISTRO[3];
    char DATAREG[9];
    char CODIVA[5];
    double IMPONIBILE;
    double IMPOSTA;
    char STLIQ_SN[2];
    char TIPODOCIVA[3];
    char ANNOCOMPET[5];
    char MESECOMPET[3];
    char STAMPAT_SN[2];
    char DATADOC[9];
    char NUMERODOC[11];
    char NUMERODOCE[31];
    double TOTFATTURA;
    char NUMREGCOLL[8];
    char ANNOREGCOL[5];
    char REGCOLLEG[3];
    char IVACALC_SN[2];
    char SPLIAC_SN[2];

private:
    void BindSettlementLayout(bool euro);
    void BindSummaryLayout(bool euro, bool crossBorder);
    void BindReplayLayout(bool euro);
    void AddPeriodCondition(SqlCondition& condition, const char* from, const char* to) const;
    SettlementPeriodTotals::VatCode LookUpCode(const char* code) const;
    bool IsCustomsBill(const char* documentType) const;
    bool InPeriod(const char* from, const char* to) const;

    void WriteLine(char* buffer, const SettlementPrintLayout::Line& line);
    void ComposePrint(int printKind);
    SettlementBalanceSteps BalanceSteps() const;
    void TakeResults(const SettlementBalanceSteps& steps);
    void ComposeSummary(int printKind);
    bool CheckRowCounts(int printKind);
    void AddPlugInLines(std::vector<SettlementPrintLayout::Line>& lines);
    // The year's settlements as the settlement data hold them, from the first month of the period
    // to its last.
    void AddYearSettlements(std::vector<SettlementPrintLayout::Line>& lines);
    // The annual summary box: the year's receipts and the sales to final consumers, their totals,
    // and the sales to VAT subjects.
    void AddAnnualSummary(std::vector<SettlementPrintLayout::Line>& lines);
    void PrepareDataset();
    bool Replay(char* buffer);

    // The cash-basis document list after the settlement: its lines come a row at a time.
    bool StartDocumentList();
    void NextDocumentLines();
    // The start of a document line: date, number, the linked registration when shown, and the
    // document total (blanks for the later rows of one registration).
    std::string DocumentLineHead(const SettlementAmounts& amounts);
    // The width of that start for the register type being listed.
    size_t DocumentHeadWidth() const;
    void DocumentListEnd();
    void DocumentTypeHeading();
    void DocumentTypeTotals();

    // The application option as it stood when the object was built.
    bool linkedRegistrationOption_ = false;
    bool firstCall_ = true;
    enum class ListState { NotStarted, Rows, Done } listState_ = ListState::NotStarted;
    char listType_ = ' ';
    std::string listPreviousNumber_;
    double listTaxable_ = 0;
    double listTax_ = 0;
    std::vector<SettlementPrintLayout::Line> lines_;
    size_t nextLine_ = 0;
    QVObjTABIVA* rates_ = nullptr;
    QVObjTIDOIVA* documentTypes_ = nullptr;
    QVObjSTATIEST* countries_ = nullptr;
    SettlementPeriodTotals totals_;
    SettlementApportionment apportionment_;
    SettledRowKeys counted_;
    SettlementSpecialRegimes specialRegimes_;
    std::unique_ptr<QVObjMOVIVASpecialRegime> intraEuRows_;
    std::unique_ptr<QVObjMOVIVASpecialRegime> delayedRows_;
    std::unique_ptr<QVObjMOVIVASpecialRegime> suspendedRows_;
    std::unique_ptr<QVObjMOVIVASpecialRegime> plafondRows_;
    // The plafond section from the rows OpenPlafondQuery opened.
    void AddPlafondSection(std::vector<SettlementPrintLayout::Line>& lines);

    // Runs the totals record (created on first use with its layout) over the period with the
    // selection's settings; calls add for every total with its VAT code. False without rows.
    template <typename Add>
    bool ReadSpecialTotals(std::unique_ptr<QVObjMOVIVASpecialRegime>& record, int layout, int mode, Add add);
};
