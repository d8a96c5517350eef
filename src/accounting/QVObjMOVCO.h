#pragma once
#include "db/QVTableRecord.h"

#include <memory>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

class QVObjQVCONFIG;
class QVObjTASALSOT;
class QVObjMOVIVA;
class JournalPrint;
class DueDateSchedulePrint;
class EffectsAndStampDutyPrint;
class LedgerCardPrint;
class SettledCardFilter;
class CardViewPrint;
class OpenItemCardPrint;
class CustomerSchedulePrint;
class AgentSchedulePrint;
class AgentCustomerSchedulePrint;
class CurrencySchedulePrint;
class MonthlySummaryPrint;
class QVObjPIACON;

// The accounting movements (table MOVCO): every row of a journal registration, every due-date
// instalment (open item) and every balancing or rounding row. Besides its columns the record
// carries the year, date and user it was made for (the defaults and the audit stamp of its
// writes), the option fields that its selection kinds read and the rows' accounts and causals
// when it joins the chart of accounts, or the customers' commercial data when it joins those.
// It has no browse keys: it never serves the search window.
class QVObjMOVCO : public QVTableRecord {
public:
    static constexpr int ObjectId = 10110;

    // year: the financial year (ESEREGISTR and ESECOMPET by default, the year condition of the
    // selections); updateDate and userCode: the audit stamp of every write.
    QVObjMOVCO(QVDbase* connection, const char* year, const char* updateDate, const char* userCode,
               bool joinAccounts, bool joinCustomerData);
    ~QVObjMOVCO() override;

    // The row of NUMERO (the first seven characters of the code) and RIGA (the rest); it becomes
    // the row that Update, Delete and Lock address.
    bool FindByCode(const char* code) override;
    // The same, with the joined account and causal columns filled when the object joins them.
    bool FindByCodeJoined(const char* code);
    // Writes of the current row with the audit stamp: Update keeps a blank construction user or
    // date as read, Insert writes them as they are; both set AGGIORN_SN to "S".
    bool Update(bool throughConnection);
    bool Insert(bool throughConnection);
    // Deletes the current row with its side effects, all or nothing (in the caller's transaction
    // when one is open): the VAT rows of its registration when MOV_IVA_SN is "S", the row's amounts
    // off the account balance, the row. False, with nothing changed, when a step fails.
    bool Delete(bool throughConnection);

    // ------------------------------------------------------------ numbering and posting
    // The results of PostRow.
    enum PostResult { PostNoNumber = 1, PostNoAccount = 2, PostBadSign = 3, Posted = 4, PostNotWritten = 5 };
    // NUMERO as the registration counter's value n writes it: seven digits up to 9,999,999, then a
    // letter and six digits up to 34,999,999, then Z and six base-36 digits.
    static void FormatRegistrationNumber(long n, char* number);
    // Opens a new registration: the next registration number (and the next FILE1 number when
    // asked), row counter and registration totals at 0.
    void AssignNewNumber(bool withFile1);
    // Posts the current row as the next row of the registration: converts its amounts between the
    // two currencies, adds them to the account balance and, when write is set, inserts the row.
    // PostNotWritten when the amounts cannot be converted, the balance or the row cannot be
    // written: the caller then rolls its registration back.
    int PostRow(bool write);
    // Writes the rounding row that balances the registration's totals in dual currency; true when
    // a row was written.
    bool PostRoundingDifference();
    // The row's amounts added to (or taken off) the account balance of the object's year; false
    // when the balance could not be written.
    bool AddToAccountBalance();
    bool RemoveFromAccountBalance();
    // The opening-balance request of the next posting (one shot).
    void SetForeignCurrencyFlag(bool on) { foreignCurrency = on; }
    // The next posted row is inserted through a statement of the connection (one shot), so that a
    // caller can post while it still fetches a selection of this object.
    void SetDirectWrite(bool on) { theDirectWrite = on; }
    // Confirms the temporary registration of NUMERO: its VAT rows and its rows lose the temporary
    // mark. False when either statement fails.
    bool ConfirmRegistration();
    // Deletes the rounding rows of a posted registration (amount kind "E": the euro entry's), each
    // with its VAT rows and balance, all or nothing. False when a row could not be deleted.
    bool DeletePostedRegistration(const char* number, const char* amountKind);

    QVObjQVCONFIG* Counter() const { return theCounter.get(); }
    QVObjTASALSOT* Balance() const { return theBalance.get(); }
    QVObjMOVIVA* VatRows() const { return theVatRows.get(); }

    long theRowCounter = 0;
    double theRegistrationDebit = 0;
    double theRegistrationCredit = 0;
    bool theConvertAmounts = true;
    bool theDirectWrite = false;

    // The selection kinds: see the .cpp. An unknown kind selects nothing and answers false.
    bool BrowseRange(const char* from, const char* to, int kind) override;

    // One-statement maintenance by registration, row or key.
    bool DeleteRegistration(const char* number);
    bool SetMatchingReference(const char* number, const char* row, const char* reference);
    bool SetEventCode(const char* number, const char* eventCode);
    bool SetInvoiceControlFlag(const char* number);
    bool DeleteItemRoundingRows(const char* reference, const char* account, bool euro);
    // The bank-list data of one row: its account and presenting bank, the numbering kind unless the
    // kind begins with 'A', the user and date when given.
    bool SetBankListData(const char* number, const char* row, const char* kind, const char* account,
                         const char* presentingBank, const char* numbering, const char* user, const char* updated);
    // Frees the due dates of a bank list, narrowed by the record's UTENTE, ATT_PASSIV, TIPOEFFETT
    // and SOSPESO_SN when set; in the caller's transaction when one is open, else in one of its own
    // that a failure rolls back.
    bool ReleaseBankList(const char* bankList);
    // Deletes the simulated rows registered between two dates, of the record's UTENTE and of
    // theCausalFilter when set; with the data-warehouse export on, warehouseRemoval first records
    // each registration concerned as removed (a refused record deletes nothing and answers false).
    bool DeleteSimulatedRows(const char* from, const char* to);
    std::function<bool(const char* number)> warehouseRemoval;
    // Selections of the first row of a causal, cost centre or account (the row found is current).
    bool SelectByCausal(const char* causal);
    bool SelectByCostCentre(const char* costCentre);
    bool SelectByAccount(const char* account);
    bool AcceptAll(const char*, const char*) { return true; }

    // No browse keys, no record text to read.
    const char* GetBrowseTitle() override { return nullptr; }
    bool BrowseFrom(const char*, int) override { return false; }
    bool FormatBrowseLine(char*, int) override { return false; }
    bool ReadRecord(FILE*) override { return true; }
    // The largest transfer number the fixed line holds.
    static constexpr long MaxTransferNumber = 9999999;
    void ClearRecord() override;

    const char* GetYear() const { return theYear; }
    // The prints end a print early by setting the end of data.
    void EndPrint() { SetEndOfData(true); }
    bool JoinsAccounts() const { return theJoinAccounts; }
    bool JoinsCustomerData() const { return joinCFVEN; }

    // Option fields read by the selections. Those marked "kept" survive ClearRecord.
    bool euroMode = false;               // amounts entered in euro (dual currency)
    bool orderedByName = false;          // the last selection ordered the rows by name
    char theCausalFilter[4] = "";        // CAUSALE of the ledger-card kinds
    bool theJournalYearOnly = false;     // kept: journal kinds also require ESECOMPET = the year
    bool theJournalCausalsOnly = false;  // journal kinds keep the causals printed in the journal
    char referenceDate[9] = "";          // from-date of an account card
    char theToDate[9] = "";              // date up to of an account card
    char thePreviousYear[5] = "";        // second year of an account card
    bool theIncludeSimulated = false;    // account cards keep simulated rows
    int theCardOrder = 0;                // secondary order of kinds 1011 and 1012
    bool theCostSimulated = false;       // kept: cost-centre kinds keep simulated rows
    bool theCostYearOnly = false;        // kept: cost-centre kinds keep the rows registered in the year
    char theAgentFrom[6] = "";
    char theAgentTo[6] = "";
    char theAccountKind[2] = "";         // kept: PIACON.TIPOCONTO
    char theGroupAccountFrom[8] = "";    // kept: PIACON.GCONTO bounds
    char theGroupAccountTo[8] = "";
    char theGroupFrom[4] = "";           // kept: PIACON.GRUPPO bounds
    char theGroupTo[4] = "";
    char theOpenItemCurrency[4] = "";    // currency of open-item kind 51
    char theOpenItemDate[9] = "";        // kept: date bound of open-item kind 51 ...
    char theOpenItemDateKind[2] = "";    // kept: ... on DATAREG ("R") or on DATACOMPET

    // Filters of the due-date and bank-list kinds (cleared by ClearRecord unless marked "kept").
    char theDocDateFrom[11] = "";        // DATADOCUM bounds
    char theDocDateTo[11] = "";
    char theRegDateFrom[11] = "";        // DATAREG bounds
    char theRegDateTo[11] = "";
    int theClassCount = 0;               // customer classes in use (CFVEN.CLASSIFIC1 to 4)
    char classFilter1[6] = "";
    char classFilter2[6] = "";
    char classFilter3[6] = "";
    char classFilter4[6] = "";
    long theBankAbi = 0;                 // CODBANCA: the ABI alone, or ABI and CAB
    long theBankCab = 0;
    char zoneFilter[5] = "";             // CFVEN.ZONA
    char thePaymentCode[5] = "";         // CODPAGAM
    bool includeUnpaid = false;          // the schedules also take the unpaid rows
    char theItemsSide[2] = "";           // kept: ATT_PASSIV of the schedules
    char theOpenAtDate[9] = "";          // kept: the rows still open at this date ...
    bool theOpenAtDateOn = false;        // ... when on
    bool foreignCurrency = false;        // kept: the last selection asked for one currency
    std::string dueDateCondition;        // the schedule condition the schedule prints reuse ...
    int dueDateConditionLength = 0;      // ... whose first characters are the due-date range

    // The accounting transfer file: which rows the row writer takes (1 every row, 2 the rows whose
    // CASO is not "4", 3 only those whose CASO is "4", any other value none; CASO "1" and "2"
    // never), the transfer number of the registration being written and the last line written.
    int theExportMode = 0;
    long transferNumber = 0;
    bool transferNumberKnown = false;
    long firstTransferNumber = 0;
    bool firstTransferNumberSet = false;
    std::string lastTransferLine;

    // Appends the current row to the transfer file at path as one fixed-width line, numbered one
    // more than the file's last registration (0 when the file cannot be read). Every row of a
    // registration carries the same number until transferNumberKnown is cleared. False when a row
    // the mode takes could not be written.
    bool WriteTransferRow(const char* path, int mode);
    // Appends the VAT-register row of the registration just written: a copy of its last line on
    // the account of the causal's VAT register, with zero amounts. False when it cannot be written.
    bool WriteVatRegisterRow(const char* path, int mode);
    // Exports the registrations of the current selection, from the current row, to "XMOVCO.TXT" in
    // the transfer folder (their VAT rows to "XMOVIV.TXT"), holding the file against other exports
    // from the reading of the last number to the last line. False, with a message, when the file
    // cannot be held or written or the transfer numbers are used up.
    bool WriteRecord(FILE* stream) override;
    // The file of the export (the transfer folder's "XMOVCO.TXT").
    static std::string TransferFilePath();
    // The transfer line of the current row with the given transfer number.
    std::string FormatTransferLine(long number) const;
    // Links every row of the registration (its first seven characters) to a B2B XML file and a
    // position in it; false, and nothing done, for a blank number.
    bool SetB2BFileReference(const char* number, const char* fileName, const char* position);
    // The graphical layout variant of the open-item cards: true for 1 to 3.
    bool SetReportVariant(int variant);
    int reportVariant = -1;
    bool reportVariantSet = false;
    // The due-date selections keep only the rows suspended or due after the date.
    void SetOpenAtDate(const char* date);
    // Marks as printed in the definitive journal the rows registered between two dates (of the
    // year when theJournalYearOnly is set), through the connection.
    bool MarkJournalRowsPrinted(const char* from, const char* to);

    // The images of the rows a matching window loaded, to tell before it saves whether another
    // user changed them. The store holds MaxRowSnapshots images: a further one is refused (false).
    static constexpr int MaxRowSnapshots = 410;
    void BeginRowSnapshots();
    bool TakeRowSnapshot();
    // True when the current row differs from image index, or no such image was taken.
    bool RowChangedSinceSnapshot(int index) const;
    void EndRowSnapshots();
    // The image of the current row: every MOVCO column in order, texts right-aligned in their
    // width, numbers "%19.5f".
    std::string RowImage() const;
    bool snapshotsOn = false;
    int snapshotCount = 0;

    // What the account-card view print reads: its line file, the kind of card (-1 ledger card,
    // any other value open-item card), the from date, the closing figures, the decimals of the
    // amounts and the number of lines of the file.
    void SetCardViewContext(FILE* file, int selector, const char* fromDate, double partialBalance, double finalDebit,
                            double finalCredit, double finalBalance, int decimals, int lineCount);
    // The open-item cards: the item filter (0 every item) and the description in the language.
    int openItemFilter = 0;
    bool descriptionInLanguage = false;
    bool blankReferenceColumns = false;  // the view print blanks the reference columns
    FILE* cardViewFile = nullptr;
    int cardViewSelector = -1;
    char cardViewText[9] = "";
    double cardPartialBalance = 0;
    double cardFinalDebit = 0;
    double cardFinalCredit = 0;
    double cardFinalBalance = 0;
    int cardDecimals = 0;
    int cardLineCount = 0;

    // Options of the schedule windows kept on the record for them, and a flag byte that only
    // clearing the record resets.
    void SetScheduleOptions(int number, bool flag) {
        scheduleOptionNumber = number;
        scheduleOptionFlag = flag;
    }
    void SetFlagByte(char flag) { flagByte = flag; }
    int scheduleOptionNumber = 0;
    bool scheduleOptionFlag = false;
    char flagByte = 0;

    // ------------------------------------------------------------ prints
    // One line of the print kind a call (0 while the print goes on, 1 with its last line); a kind
    // without a print answers 1 and leaves the buffer as it was.
    bool FormatPrintLine(char* buffer, int printKind) override;
    // The schedules grouped by agent (kinds 31 and 41), with the unpaid sums limited to the agent being
    // closed for the duration of the call; true for any other kind.
    bool FormatAgentScheduleLine(char* buffer, int printKind);
    // A new journal: its first row number and totals, the account-heading flag, state 0.
    void BeginJournal(long firstRowNumber, bool flag);
    void SetReferenceDate(const char* date);
    // The filters of the schedule selections: document and registration date bounds, the first
    // count customer classes (the others emptied) and the bank's ABI and CAB.
    void SetScheduleFilters(const char* docFrom, const char* docTo, const char* regFrom, const char* regTo, int count,
                            const char* class1, const char* class2, const char* class3, const char* class4, long abi,
                            long cab);
    void SetAgentFilter(bool flag, const char* agent);
    void SetAgentTo(bool flag, const char* agent);
    void SetAccountRangeFilter(const char* groupAccountFrom, const char* groupAccountTo, const char* groupFrom,
                               const char* groupTo);
    void NoOperation() {}
    bool theAgentFlag = false;
    // The due amounts of the selection by effect type (rows 0-12) and due month (columns 0-11), the
    // month totals in row 20, and the open unpaid items; reads the selection to its end.
    static constexpr int SummaryRows = 21;
    static constexpr int SummaryUnpaidRow = 13;
    static constexpr int SummaryTotalRow = 20;
    double monthlySummary[SummaryRows][12] = {};
    void PrepareMonthlySummary();
    // The monthly summary print: its first month (0-11) and year, and national amounts in thousands.
    int summaryFirstMonth = 0;
    int summaryFirstYear = 0;
    bool amountsInThousands = false;
    // unpaidTotal: the open unpaid items of the last schedule selection, of one account or of all
    // (0 without includeUnpaid).
    // With months, the unpaid items are also added month by month of their due dates (slot 0
    // January).
    void SumUnpaidItems(const std::string& account = std::string(), double* months = nullptr);
    // Journal helpers: the mark of the current row, its amounts by competence year, whether rows
    // before a date are still unprinted (false also when that cannot be read), and the mark of the
    // other currency's rounding rows after a definitive print.
    bool MarkRowPrinted();
    void AccumulateYearTotals();
    bool NoUnprintedRowsBefore(const char* date);
    bool MarkRoundingRowsPrinted(const char* from, const char* to);

    int printState = 0;
    long journalRowNumber = 0;
    double debitTotal = 0;
    double creditTotal = 0;
    double debitCarried = 0;
    double creditCarried = 0;
    double debitTotalEuro = 0;
    double creditTotalEuro = 0;
    double debitCarriedEuro = 0;
    double creditCarriedEuro = 0;
    bool accountHeadingPending = false;
    bool showVatRegister = false;
    // The last definitive journal print ended early (a row could not be marked): roll back.
    bool journalFailed = false;
    static constexpr int YearTotalCount = 10;
    struct YearTotal {
        double year = 0;
        double debit = 0;
        double credit = 0;
    };
    struct EuroYearTotal {
        double debit = 0;
        double credit = 0;
    };
    YearTotal yearTotals[YearTotalCount];
    EuroYearTotal yearTotalsEuro[YearTotalCount];

    // The due-date schedules: the collection layout, the totals of the print and the open unpaid
    // items of the selection. The sum of the unpaid items is asked of unpaidItemsSum (the schedule
    // condition, whether the customer data is joined, the account or blank for every account);
    // without it the unpaid bills of MOVCO under the selection's condition (limited to the agent
    // being closed while agentUnpaidFilter is set). The schedule grouped by customer keeps each group's totals.
    bool showCollectionStatus = false;
    double grandExpired = 0;
    double grandToFallDue = 0;
    double grandCollected = 0;
    double grandNotCollected = 0;
    double unpaidTotal = 0;
    std::function<double(const std::string& condition, bool joinCustomerData, const std::string& account)>
        unpaidItemsSum;
    double customerExpired = 0;
    double customerToFallDue = 0;
    double customerCollected = 0;
    double customerNotCollected = 0;
    // The schedules grouped by agent: the agent of the group being printed and its name, whether
    // the unpaid sum is limited to that agent (set while an agent schedule line is made), and where
    // an agent's name is looked up (true and the name when the agents know the code).
    char previousAgent[6] = "";
    std::string agentName;
    bool agentUnpaidFilter = false;
    std::function<bool(const std::string& code, std::string& name)> agentNameLookup;
    double agentExpired = 0;
    double agentToFallDue = 0;
    double agentCollected = 0;
    double agentNotCollected = 0;
    // The schedule in currency: groups by currency code (and by due date within a currency with
    // dueDateBreak), the group being printed and the totals of its currency; currencyPrintFlag is
    // set while a line of it is made and limits the unpaid sum to the group.
    bool dueDateBreak = false;
    bool currencyPrintFlag = false;
    char groupCurrency[4] = "";
    char groupDueDate[9] = "";
    double currencyExpired = 0;
    double currencyToFallDue = 0;
    double currencyCollected = 0;
    double currencyNotCollected = 0;
    // The name of the row's agent for its heading ("  " and the name, empty when the agents do not
    // know the code), kept in agentName.
    std::string AgentNamePiece();

    // The ledger cards: rows dated by competence, simulated rows counted, due dates shown in the
    // description, the previous year's balances kept in the national currency, the chart of
    // accounts that names counterparts, the caller's heading text rewritten at each card (and the
    // first card's heading), and whether empty or settled cards are left out.
    bool datesByCompetence = false;
    bool countSimulated = false;
    bool dueDatesInDescription = false;
    bool previousYearInNational = false;
    bool suppressSettledAccounts = false;
    bool leaveOutEmptyCards = false;
    QVObjPIACON* counterpartLookup = nullptr;
    char* headingOut = nullptr;
    size_t headingSize = 0;
    std::string currentCardHeading;
    void SetCounterpartLookup(QVObjPIACON* accounts) { counterpartLookup = accounts; }
    void SetHeadingBuffer(char* heading, size_t size) {
        headingOut = heading;
        headingSize = heading ? size : 0;
    }

    // The suspended-effects run (its work file, opened by the caller) and the stamp-duty figures.
    FILE* workFile = nullptr;
    double stampRegistrations = 0;
    double stampBlocks = 0;
    double stampUnitAmount = 0;
    double stampTotal = 0;
    char stampDateFrom[9] = "";
    char stampDateTo[9] = "";
    // The financial year of the record and of its account balances from now on.
    void UseYear(const char* year);

    // Sets the account-card dates: from (referenceDate), up to (theToDate) and the previous year.
    void SetCardDates(const char* from, const char* to, const char* previousYear);

    char NUMERO[8];
    char RIGA[6];
    char ESEREGISTR[5];
    char DATAREG[9];
    char ESECOMPET[5];
    char DATACOMPET[9];
    char DATANEGOZ[9];
    char DATAVALUTA[9];
    char DATAMATURA[9];
    char DATASCAD[9];
    char DATADECORR[9];
    char DATAPRESEN[9];
    char DATAPROTOC[9];
    char DATASALDAC[9];
    char DATACAMBIO[9];
    char DATAINIZIO[9];
    char DATAFINE[9];
    char DATAPRBANC[9];
    char DATADOCUM[9];
    char NUMDOCUM[11];
    char NUMPROTOC[8];
    char NUMRIFSALD[8];
    char NUMDISTINT[8];
    char NUMEFFETTO[8];
    char NUMPRBANC[8];
    char SOTTOCONTO[11];
    char C_F[2];
    char CONTROPART[11];
    char SOTDISTINT[11];
    char CAUSALE[4];
    char DESCRAGG[31];
    char DESLINGUA[31];
    char SEGNO[2];
    double IMPORTO;
    char CODVALUTA[4];
    double IMPVALUTA;
    double CAMBIO;
    double IMPRATEO;
    double IMPRISCONT;
    double NUMRATA;
    double TOTRATE;
    double IMPFATTURA;
    char CODBANCA[12];
    char CODBANCAPR[12];
    char CCOSTO[7];
    char REGIVA[3];
    char TIPODOCIVA[3];
    char CODPAGAM[5];
    char AGENTE[6];
    char CAPOZONA[6];
    char NRIGGIORN[8];
    char SOSPESO_SN[2];
    char SIMULAZ_SN[2];
    char COMPTER_SN[2];
    char DISTCTERZ[8];
    char SOLOANA_SN[2];
    char TEMPORA_SN[2];
    char SCADENZ_SN[2];
    char ATT_PASSIV[2];
    char TIPOEFFETT[2];
    char PAGE_C_SN[2];
    char INSOLUT_SN[2];
    char ANTVALU_SN[2];
    char CTRLBAN_SN[2];
    char TIPOCAUSAL[2];
    char STAMPAT_SN[2];
    char CONSECB_SN[2];
    char P_PAREG_SN[2];
    char MOV_IVA_SN[2];
    char MOV_VAL_SN[2];
    char TIPONUMERA[2];
    char AR74TER[2];
    double INTERESSI;
    double SPESE;
    char DATADECINT[9];
    char NUMLTSOLLE[8];
    char DATLTSOLLE[9];
    char FILELTSOLL[9];
    double NUMSOLLECI;
    char DATULTLT[9];
    double IMPRICEVUT;
    char SPPAGAT_SN[2];
    char INTPAGA_SN[2];
    char INSPAGA_SN[2];
    char RIEMISS_SN[2];
    char CODICEIVA[5];
    double IMPORTOIVA;
    char DTCOMPCONT[9];
    char FILE1[9];
    char CASO[2];
    char STATO[2];
    char ULT_AGG[9];
    char UTENTE[9];
    char RIFENUMERO[8];
    char AVVOCATO[11];
    char PRATICANUM[8];
    char PRATICADAT[9];
    char INSOLUTNUM[8];
    char INSOLUTRIG[6];
    char AGGIORN_SN[2];
    char CONTCORR[16];
    double EIMPORTO;
    double EIMPFATTUR;
    double ESPESE;
    double EIMPRICEVU;
    double EIMPORTOIV;
    double ECAMBIO;
    char ARROTOND[2];
    char VALCONT_SN[2];
    char DOCUM_DEST[4];
    char EXTNUMBER[21];
    char TRANSF_NR[9];
    char TRANSF_DT[9];
    char PROBPAGAM[2];
    char MAG_NUMERO[8];
    char MAG_RIGA[6];
    char BLOCSCADE[2];
    char CIN[2];
    char BLOCSOLLE[2];
    char MOTBLOCCO[51];
    char IBAN[35];
    char ESCBENSTR[2];
    char CODEVENTO[31];
    char CIG[11];
    char CUP[16];
    char RIFXCASSA[8];
    char IVAXCAS_SN[2];
    char IVACALC_SN[2];
    double EIMPSLOR;
    char TIPOSEQSDD[2];
    char TPSQSDDANA[2];
    char AGGIODW_SN[2];
    char FILEXMLB2B[33];
    char POSXMLB2B[5];
    char SEMPLIF_SN[2];
    char NUMDOCUMEX[31];
    char CTRL_FE_SN[2];

    // PIACON and CAUSCONT (accounts join).
    char AccountCode[11];
    char AccountDescription[51];
    char AccountType[2];
    char AccountBlocked[2];
    char CausalCode[4];
    char CausalDescription[16];
    // CFVEN (customer data join).
    char PartnerCode[11];
    char CLASSIFIC1[6];
    char CLASSIFIC2[6];
    char CLASSIFIC3[6];
    char CLASSIFIC4[6];
    char ZONA[5];

private:
    void DeclareJoins();
    bool ConvertAmounts();
    enum class BalanceChange { Post, Rounding, Add, Remove };
    bool ChangeAccountBalance(BalanceChange change);
    bool InsertPostedRow();
    void AdvanceRowCounter();
    bool ReadRoundingAccount();
    void JoinCustomerData();
    long NextTransferNumber(const char* path) const;
    bool ExportRegistration(const std::string& path, bool& more, bool& vatRowsWanted, bool& written);
    void AddRoundingExclusion(SqlCondition& condition, bool qualified) const;
    bool SelectNumbers(SqlCondition& condition, const char* from, const char* to, int kind);
    bool SelectOpenItems(const char* from, const char* to);
    bool SelectChartOpenItems(const char* from, const char* to);
    bool SelectByProtocol(const char* from, int kind);
    bool SelectInvoicesByProtocol(const char* from, const char* to);
    bool SelectJournal(const char* from, const char* to, int kind);
    bool SelectLedgerCards(const char* from, const char* to, int kind);
    bool SelectAccountCards(const char* from, const char* to, int kind);
    bool SelectCostCentres(const char* from, const char* to, int kind);
    void AddUserFilter(SqlCondition& condition) const;
    void AddJournalCausals(SqlCondition& condition) const;
    void AddAccountsJoin(SqlCondition& condition) const;
    void AddChartBounds(SqlCondition& condition) const;
    void JoinCustomerDataOnDemand();
    bool SelectSchedule(const char* from, const char* to, int kind);
    void AddScheduleOrder(SqlCondition& condition, int kind) const;
    bool SelectBankListCandidates(const char* from, const char* to, int kind);
    bool SelectBankListRows(const char* from, const char* to, int kind);
    void AddItemFilters(SqlCondition& condition) const;
    bool SelectDueDates(const char* from, const char* to, int kind);
    bool SelectOpenReceivables(const char* from, const char* to);
    bool SelectDueDatesOfAccountKind(const char* from, const char* to);
    bool SelectBillsToPrint();

    char theYear[7] = "";
    char theUpdateDate[9] = "";
    char theUserCode[9] = "";
    bool theJoinAccounts;
    bool joinCFVEN;
    bool theCustomerDataJoined = false;  // CFVEN is in the FROM list
    std::unique_ptr<QVObjQVCONFIG> theCounter;
    std::unique_ptr<QVObjTASALSOT> theBalance;
    std::unique_ptr<QVObjMOVIVA> theVatRows;
    std::vector<std::string> rowSnapshots;
    std::unique_ptr<JournalPrint> journalPrint_;
    std::unique_ptr<DueDateSchedulePrint> schedulePrint_;
    std::unique_ptr<EffectsAndStampDutyPrint> effectsPrint_;
    std::unique_ptr<LedgerCardPrint> ledgerPrint_;
    std::unique_ptr<SettledCardFilter> settledFilter_;
    std::unique_ptr<CardViewPrint> cardViewPrint_;
    std::unique_ptr<OpenItemCardPrint> openItemPrint_;
    std::unique_ptr<CustomerSchedulePrint> customerSchedulePrint_;
    std::unique_ptr<AgentSchedulePrint> agentSchedulePrint_;
    std::unique_ptr<AgentCustomerSchedulePrint> agentCustomerSchedulePrint_;
    std::unique_ptr<CurrencySchedulePrint> currencySchedulePrint_;
    std::unique_ptr<MonthlySummaryPrint> monthlySummaryPrint_;
};
