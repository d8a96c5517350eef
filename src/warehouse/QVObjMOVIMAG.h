#pragma once
#include "db/QVTableRecord.h"

#include <memory>
#include <string>

class MovementJournalPrint;
class StockCardPrint;
class MovementSizeRows;
class StockPosting;
struct StockSigns;
class QVObjANAMAGA;
class QVObjCAUSMAGA;
class QVObjPRULTACQ;

// The stock-movement rows (table MOVIMAG, company database): every row that moves goods, from
// warehouse movements ('MM'), documents ('DC') and the working copies of document rows being
// edited ('..'). Besides the row it carries the working state of the stock posting: the posting
// quantity and the quantities per size, the causal and the article to apply, and switches.
class PreparedInsert;
class QVObjMOVIMAG : public QVTableRecord {
public:
    static constexpr int ObjectId = 10033;
    static constexpr int Sizes = 20;
    // The counter of movement numbers.
    static constexpr long NumberCounter = 90001;
    // The warehouse opening causal of the company (posting parameters), left out of the cards.
    static char OpeningCausal[4];
    // Company settings of the posting: euro amounts are kept (the E price columns); locations move
    // only for rows that move quantities; locations are identified per warehouse.
    static bool EuroAmounts;
    static bool LocationsNeedQuantities;
    static bool LocationsPerWarehouse;
    // Outgoing rows are stamped with the purchase cost by the company's cost method.
    static bool StampCost;
    // The last price per article and supplier, and per article and customer, are kept.
    static bool KeepSupplierPrices;
    static bool KeepCustomerPrices;

    // Results of PostStock.
    enum PostResult { Posted = 0, NoNumber = 1, NoCausal = 2, NoArticle = 4, NoSizeRows = 7, StockNotUpdated = 8 };

    // year: the row's default financial year; date and user stamp the rows written; the decimals
    // of prices, currency prices, quantities and amounts; journalOption for the journal print;
    // joined: the article's description, unit and fiscal grouping are selected too (the caller's
    // condition joins ANAMAGA).
    QVObjMOVIMAG(QVDbase* connection, const char* year, const char* date, int priceDecimals, int currencyDecimals,
                 int quantityDecimals, int amountDecimals, const char* user, int journalOption, bool preparedInsert,
                 bool joined);
    ~QVObjMOVIMAG() override;

    // NUMERO (7) followed by RIGA: the row, with its size row when it has one (false when that is
    // missing; the row itself stays loaded).
    bool FindByCode(const char* code) override;
    bool BrowseRange(const char* from, const char* to, int kind) override;
    void ClearRecord() override;
    // Exports the rows of the selection from the current one, of its kind, to the shared file of
    // that kind; see ExportFile.
    bool WriteRecord(FILE* stream) override;
    bool ReadRecord(FILE*) override { return true; }
    // The warehouse journal (kind 1, 7 in packages), the movement list (kind 15) and the article
    // stock cards (kinds 3 to 6, 23 to 26, their 100 variants, 30 and 31); other kinds give an
    // empty line.
    bool FormatPrintLine(char* buffer, int printKind) override;
    int GetKeyCount() override { return 0; }
    const char* GetBrowseTitle() override { return nullptr; }
    const char* GetKeyCaption(int) override { return nullptr; }
    const char* GetKeyMask(int) override { return nullptr; }
    bool BrowseFrom(const char*, int) override { return false; }
    bool FormatBrowseLine(char*, int) override { return false; }

    // The row written with the stamps (RIGAPROT takes RIGA); false when the insert failed.
    bool Insert();
    // The current row written back, stamped; false when the update failed.
    bool Update();
    // Deletes the current row and its size row. reverse: its stock is taken back first, which the
    // posting offers; without it false and nothing deleted.
    bool Delete(bool reverse);
    void Lock();
    void Unlock();
    // Leaves every value as it is (no rounding in either mode).
    void NormalizeAmounts(int) {}

    // Writes the row (a new one under the next row number, or the current one revised) and
    // applies its causal to the stock totals (postStock) and the location stock (postLocations);
    // followLink: a causal linked to another posts a second row through it (a transfer). The
    // caller owns the transaction: any result but Posted means it must roll back.
    int PostStock(bool isNew, bool followLink, bool postStock, bool postLocations);
    // Takes the stock effects of the current stored row away (by its own sign copies); the row is
    // left as it is. False when a stock row could not be found, created or updated.
    bool ReverseStockPosting();
    // Applies the current stored row again (by its sign copies) in the caller's transaction or
    // one of its own; false, with its own transaction rolled back, when its size row is missing
    // or a stock update failed.
    bool RepostStoredRow();

    // The stock on hand and the available quantity of the key (warehouse 3 + article 30) in the
    // record's year, with the second year's stock added when one is given; sizes: per size from
    // the size stock. Also the stock at the row's location (the stock on hand without one). False
    // when a stock row it needs is missing.
    bool GetStockBalance(const char* key, bool sizes, const char* secondYear = nullptr);
    // The purchase cost of the article by the cost method (0 last purchase price, 1 standard price,
    // 2 average load cost of the year, 3 the same with the opening stock); 0 without a divisor.
    double PurchaseCost(int method);

    // Row maintenance over many rows. Each answers false at the first statement that failed and
    // runs nothing after it; none commits what it did not begin.
    // Fulfilment of an order row (modes 0-4: first the order number, second its protocol row, or the
    // size row's row in mode 2) and the reference links (modes 5-11: first the reference row,
    // second the new row number of mode 5). A blank number runs nothing and answers true.
    bool UpdateFulfilment(const char* reference, double quantity, const char* first, const char* second,
                          const double (&sizes)[Sizes], int mode);
    // EVASO lowered by withdrawn (and raised by added when replace begins with 'N'), then the
    // order row closed or reopened (a row closed by force reopens only with RepostOrders).
    bool AdjustFulfilment(const char* replace, double withdrawn, double added, const char* number, const char* row);
    bool UpdateRowFulfilment(double quantity, const char* number, const char* row, int mode);
    bool AddSizeFulfilment(const char* number, const char* row, const double (&sizes)[Sizes], const char* option, int mode);
    bool DeleteMovement(const char* number);
    // Deletes the rows of a warehouse movement, taking their stock back, in the caller's
    // transaction or one of its own; stops at the first failure (its own transaction rolled back).
    // A row deleted meanwhile by another workstation is passed over.
    bool DeleteMovementRows(const char* number);
    bool DeleteMovementRowsWithSizes(const char* number);
    bool DeleteWorkingSizeRow(const char* number, const char* row);
    // partner: kind letter followed by the 10-character code.
    bool ConfirmWorkingRows(const char* document, double discount1, const char* partner, const char* working,
                            const char* linkDate, const char* linkNumber, const char* protocol, const char* discarded,
                            double discount2);
    bool ConfirmDocumentRows(const char* linkDate, const char* protocol, const char* linkNumber, double discount1,
                             const char* document, double discount2);
    bool UpdateDocumentHeaderData(const char* number, const char* selection, const char* giftVat, const char* protocolDate,
                                  const char* external, const char* documentDate, const char* ipa);
    bool UpdateExchangeRate(const char* number, double rate, const char* rateDate, double euroRate);
    bool UpdateLocalPrices(const char* number);
    bool SetProtocolNumber(const char* number, const char* protocol);
    // key: number (7) + row (5); a job order beginning with a letter stands for 10 and up.
    bool SetJobOrderNumber(const char* key, const char* jobOrder);
    void AlignRowNumbers(const char* number, const char* row, const char* protocolRow);
    bool SetSerialNumber(const char* number, const char* row, const char* serial);
    void SetRowQuantitySwitch(bool on) { RepostOrders = on; }
    void SetCausalQuantitySwitch(bool on) { PostOrders = on; }
    void ResetSelection() {}
    bool DeleteRowsByMode(const char* number, const char* row, int mode);
    // Posts the current row's quantity (and sizes) at the unit value through the causal into the
    // order, yearly and size totals, without writing the row; false when a total could not be
    // updated, or the causal or article is missing.
    bool PostStockDirect(double unitValue);
    // Recomputes every stock total from the stored rows, each into its own year, in one
    // transaction (the caller's or its own).
    bool RebuildStockFromMovements();
    // The header data copied into every row stays when the values are blank.
    bool SelectiveHeader = false;
    // Kept by ConfirmDocumentRows for the posting and valuation.
    char DocumentPartner[11] = "";
    char DocumentCurrency[4] = "";
    double DocumentRate = 0;

    // A new NUMERO from the counter (the letter and base-36 forms above 9,999,999; a failed draw
    // gives the negative value) and the row counter back to 0. False when the draw failed.
    bool AssignNewNumber();
    // The movement number of a counter value.
    static void FormatMovementNumber(long value, char (&number)[8]);

    void SetCausalRecord(QVObjCAUSMAGA* causal) { causal_ = causal; }
    void SetArticleRecord(QVObjANAMAGA* article) { article_ = article; }
    void SetQuantity(double quantity);
    void SetSizeQuantities(const double (&quantities)[Sizes]);
    void SetFulfilled(double quantity);
    void SetSizeFulfilled(const double (&quantities)[Sizes]);
    void SetArticleCodePrintLength(int length, const char* codeKind);
    // The size rows of the movement rows (the size table's record, or a stand-in).
    void SetSizeRows(std::unique_ptr<MovementSizeRows> rows);

    // The shared export file of a row kind ('MM' rmovma.txt, 'DC' rdocum.txt) in the folder
    // korfiles of the user's documents; empty for any other kind.
    static std::string ExportFile(const char* kind);

    // Working fields.
    double PostingQuantity = 0;
    double SizeQuantity[Sizes] = {};
    double SizeFulfilled[Sizes] = {};
    double FulfilledTotal = 0;
    bool HasSizes = false;
    long RowCounter = 0;
    bool EuroPrices = false;
    bool ConvertPrices = true;
    bool PostOrders = true;
    bool RepostOrders = true;
    bool ReverseSizes = true;
    int CostMethod = 0;
    char SecondLocation[11] = "";
    char InvoiceCustomer[11] = "";
    char FallbackCurrency[4] = "";
    double FallbackRate = 0;
    double CurrencyNetPrice = 0;
    double AlternativeEuroGross = 0;
    // Journal filters (the lower warehouse bound is VAVEVOZED, the upper one DESARTICOL, the user
    // UTENTE).
    char CausalFilter[4] = "";
    bool ValuedOnly = false;
    char LocationFrom[11] = "", LocationTo[11] = "";
    char GroupingFrom[6] = "", GroupingTo[6] = "";
    char JournalOrder = 'D';
    bool ExcludeOpening = false;
    char FromDate[9] = "";
    char CardFrom[9] = "", CardTo[9] = "", CardWarehouse[4] = "";
    // Stock cards: the opening stock comes from the previous year (the caller reads the financial
    // years: the print year not yet begun in the books while the year before it is still open).
    bool OpeningFromPreviousYear = false;
    int ArticleCodeLength = 0;
    // Print options: the article filters of the journal, the movement list's row limit (0: none),
    // the decimals of euro prices.
    bool ActiveOnly = false;
    bool InactiveOnly = false;
    int RowLimit = 0;
    int EuroPriceDecimals = 2;
    const char* Year() const { return year_; }
    int QuantityDecimals() const { return quantityDecimals_; }
    int PriceDecimals() const { return priceDecimals_; }
    int CurrencyDecimals() const { return currencyDecimals_; }
    QVObjANAMAGA* ArticleRecord() const { return article_; }
    MovementSizeRows* SizeRows() const { return sizeRows_.get(); }
    // The per-size quantities of the current row's size row (zeros when it is missing).
    void StoredSizeQuantities(double (&quantities)[Sizes]) const;
    // The sizes of the size grid the extended journal prints.
    int SizeCount = 0;
    // The selection ends after the current row (the movement list's row limit): no further fetch.
    void EndRows() { rowsEnded_ = true; }
    bool Fetch() override { return !rowsEnded_ && QVTableRecord::Fetch(); }
    // Stock results of GetStockBalance.
    double StockOnHand = 0;
    double AvailableQuantity = 0;
    double SizeStock[Sizes] = {};
    double SizeAvailable[Sizes] = {};
    double LocationStock = 0;
    double LocationSizeStock[Sizes] = {};
    char ArticleCodeKind[2] = "";

    char ESERCIZIO[5];
    char NUMERO[8];
    char RIGA[6];
    char TIPO[3];
    char DATA[9];
    char ESEDOC[5];
    char NUMERODOC[8];
    char RIGADOC[6];
    char TIPODOC[3];
    char DATADOC[9];
    char ESERCIPROT[5];
    char NUMEROPROT[8];
    char RIGAPROT[6];
    char TIPOPROT[3];
    char DATAPROT[9];
    char TIPOEFFET[2];
    char ESERIF[5];
    char NUMERORIF[8];
    char RIGARIF[6];
    char TIPORIF[3];
    char DATARIF[9];
    char ESECOLLEG[5];
    char NUMCOLLEG[8];
    char RIGACOLLEG[6];
    char TIPOCOLLEG[3];
    char DATACOLLEG[9];
    char DATAPREEVA[9];
    char ARTICOLO[31];
    char VARIANTE[11];
    char STAGIONE[4];
    char VAVEVOZED[4];
    char IMBALLO[6];
    char UNIMISURA[4];
    char MOVITAG_SN[2];
    char TIPOTAGLIA[3];
    char CALZATA[3];
    char CAUSALE[4];
    char DESCRAGG[21];
    char C_F[2];
    char CLI_FOR[11];
    char CONTROPART[11];
    char CODVALUTA[4];
    char DATAVALUTA[9];
    double CAMBIO;
    double QUANTITA;
    double QUANTCONFE;
    double EVASO;
    double PRNETTO;
    double PRLORDO;
    char PRIVACOMPR[2];
    char IVAOMAGGI[2];
    double PRLISTINO;
    double BASERICAR;
    double PERCRICAR;
    double PRVALUTA;
    double PRVALUTAN;
    double SCONTO1;
    double SCONTO2;
    double SCONTO3;
    double SCONTO4;
    double SCONTO5;
    double MAGGIOR1;
    double MAGGIOR2;
    char CODIVA[5];
    char CODLISTIN[6];
    double PESOKG;
    double NUMCOLLI;
    double NUMPARTITA;
    char AGENTE[6];
    double PROVAGENTE;
    char CAPOZONA[6];
    double PROVCAPOZO;
    char SOSPESO_SN[2];
    char NOTA_SN[2];
    char COMM_SN[2];
    char NETTO_SN[2];
    char OMAGGIO_SN[2];
    char DEFINIT_SN[2];
    char PROVVIS_SN[2];
    char MAGFISC_SN[2];
    char EVASION_SN[2];
    char DISTINT_SN[2];
    char INVENTARIO[2];
    char CARICO[2];
    char SCARICO[2];
    char ACARICO[2];
    char ASCARICO[2];
    char IMPEGNATO[2];
    char ROTTAMATO[2];
    char ORDCLI[2];
    char ORDFORN[2];
    char ATTCOLLAUD[2];
    char ATTSPEDIZ[2];
    char AVALORE[2];
    char AQUANTITA[2];
    char AGG_TOTALI[2];
    char SELEZIONE[51];
    double NUMCARTELL;
    double NUMCOMMESS;
    char FILE1[9];
    char FILE2[9];
    char FILE3[9];
    char UTENTE[9];
    char ULT_AGG[9];
    double PRSTATISTI;
    double PRSTATIST1;
    char NUMPROTRIF[8];
    double PRSTATIST2;
    char CENTRCOSTO[7];
    char REVISIO_SN[2];
    char AGGIORN_SN[2];
    char CHIAVE_EST[31];
    char FORZEVA_SN[2];
    char DESARTICOL[41];
    double ECAMBIO;
    double EPRNETTO;
    double EPRLORDO;
    double EPRLISTINO;
    double EBASERICAR;
    char UBICAZIONE[11];
    char MOLOTTI_SN[2];
    double QTACQUISTO;
    double PRACQUISTO;
    char UNITAMIACQ[4];
    char NOTAIMP_SN[2];
    char NOTASTA_SN[2];
    char NOTARIP_SN[2];
    char BARCODE[22];
    char MATRIC_SN[2];
    char NUM_MATR[11];
    char RETSERV_SN[2];
    char SEZDOGAN[7];
    char PROTINVIO[7];
    char PROGSEZIO[6];
    char DATA_RET[9];
    char NUMERO_RET[16];
    double EIMPSRVRET;
    char DESARCOMPL[121];
    char DESCRART01[41];
    char DESCRART02[41];
    char CIG[11];
    char CUP[16];
    char AGGIODW_SN[2];
    char NUMDOCUMEX[21];
    char NUMERORLAV[8];
    char CLIORLAV[11];
    char IPANSO[7];
    // Joined from the article master.
    char ANAMAGA_DESCRIZION[41] = "";
    char ANAMAGA_UNITAMIVEN[4] = "";
    char ANAMAGA_RAGGRUPFIS[6] = "";

private:
    StockSigns CausalSigns() const;
    StockSigns RowSigns() const;
    bool ApplyStock(const StockSigns& signs, int direction, bool orders, bool sizeOrders, bool locations,
                    const double* sizes);
    void ConvertEntryPrices();
    bool BalanceWithoutSizes(const char* key, const char* secondYear);
    bool BalanceWithSizes(const char* key, const char* secondYear);
    bool ReadLocationStock();
    void StampPurchaseCost();
    bool UpdateArticlePrices(bool postStock);
    bool KeepSupplierPrice();
    bool KeepCustomerPrice();
    // The price steps of a stored row applied again: purchase cost, the article's prices and the
    // party's last prices, when the causal and article records stand on the row's.
    bool RepostPrices();
    bool RepostSupplierPrice();
    bool RepostCustomerPrice();
    void NewPriceRow(QVObjPRULTACQ& row, const char* party, const char* kind, const char* currency);
    void StampPriceRow(QVObjPRULTACQ& row);
    void CopyCustomerTerms(QVObjPRULTACQ& row);
    bool WritePriceRow(QVObjPRULTACQ& row, bool found);
    // The party of a reposted row: CLI_FOR, else the invoice customer.
    const char* RepostParty() const;
    void ToStockUnit();
    void CopyCausal();
    bool WriteRow(bool isNew);
    int FollowLink(bool postStock, bool postLocations);
    bool Run(const SqlCondition& statement);
    bool DeleteRows(const char* number, bool sizes);
    bool ExportRows(int fd, long running, const char* kind);
    void FormatExportLine(std::string& line, long running);

    char year_[5] = "";
    char date_[9] = "";
    char user_[9] = "";
    int priceDecimals_, currencyDecimals_, quantityDecimals_, amountDecimals_;
    int journalOption_;
    bool preparedInsert_;
    bool joined_;
    QVObjCAUSMAGA* causal_ = nullptr;
    QVObjANAMAGA* article_ = nullptr;
    std::unique_ptr<MovementSizeRows> sizeRows_;
    std::unique_ptr<StockPosting> posting_;
    std::unique_ptr<QVObjPRULTACQ> lastPrices_;
    // The INSERT of new rows, prepared once (the prepared-insert switch, while the connection
    // allows prepared statements).
    std::unique_ptr<PreparedInsert> preparedRow_;
    // The stock rebuild reposts the totals only: the prices stay as the postings left them.
    bool totalsOnly_ = false;
    std::unique_ptr<MovementJournalPrint> journal_;
    std::unique_ptr<StockCardPrint> cards_;
    bool rowsEnded_ = false;
};
