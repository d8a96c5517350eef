#pragma once
#include "db/QVTableRecord.h"

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <utility>

class QVObjCLIFO;
class QVObjTIPODOCU;

// The header of every commercial document (table TESDOCUM, company database): protocol number,
// counterparty, destination, payment, transport, totals and the printed, invoiced and e-invoice
// state. Besides the record operations it offers the fixed selections of the batch runs and of
// the e-invoice send list and the updates of single header fields. Every write joins the caller's
// open transaction (or owns one when none is open) and answers false when its statement failed or,
// for an operation on one document, touched no row.
class QVObjTESDOCUM : public QVTableRecord {
public:
    static constexpr int ObjectId = 10057;
    static constexpr int BrowseTitleMessage = 28400;

    // main: the company connection (TESDOCUM); second: the common one; year: the financial year.
    QVObjTESDOCUM(QVDbase* main, QVDbase* second, const char* year);
    ~QVObjTESDOCUM() override;

    // ---- record operations
    bool BrowseFrom(const char* value, int key) override;
    bool FormatBrowseLine(char* buffer, int key) override;
    const char* GetKeyCaption(int key) override;
    const char* GetKeyMask(int key) override;
    bool FindByCode(const char* code) override;
    // 0: open documents of the record's kind, counterparty and warehouse; 1: one document by the
    // protocol key (number 7, year 4, type 2); 2: fulfilled orders; 3: numbered documents of the
    // counterparty whose C_F is "P". Any other mode selects nothing.
    bool BrowseRange(const char* from, const char* to, int key) override;
    void ClearRecord() override;

    // ---- numbering
    // Draws the type's next number (in the caller's transaction) into NUMEPROTOC; false, with
    // NUMEPROTOC as it was, when the type is missing or the draw failed.
    bool AssignProtocolNumber(const char* typeCode);
    bool SetProtocolNumber(const char* number, const char* protocolNumber);

    // ---- flags
    // Mode 0 and 2 mark the document fulfilled, mode 3 open again; any other mode runs nothing.
    bool SetFulfilledFlag(const char*, const char*, const char*, const char*, const char* number, int mode);
    bool MarkPrinted(const char* definitiveNumber, const char* definitiveDate, const char* definitiveYear,
                     const char* definitiveType, const char* number, const char* summaryDate);
    bool ClearInvoicedState(const char* number);

    // ---- partial updates
    bool SetDownPayment(const char* number, double euroAmount, double currencyAmount, double amount);
    bool SetPackagesAndWeight(const char* number, double packages, double weight);
    bool SetLinkedDocument(const char* linkedNumber, const char* linkedType, const char* linkedDate,
                           const char* linkedWarehouse, const char* year, const char* number);
    bool SetDestination(const char* number, const char* recipient, const char* destination);

    // ---- staged update of the editable header
    struct HeaderValues {
        const char* number; const char* protocolNumber; const char* destinationDocument; const char* payment;
        const char* paymentDate; double currencyDiscount; double paymentDiscount; const char* priceList;
        const char* expectedDate; const char* warehouse; const char* recipient; const char* destination;
        const char* agent; double agentCommission; const char* areaManager; double areaCommission;
        const char* costCentre; const char* abi; const char* cab; const char* vatSubjection;
        const char* stampDuty; const char* stampVat; double discounts[5]; double surcharges[2];
        const char* rateDate; double rate; const char* fulfilled; const char* invoiced; const char* definitive;
        const char* printed; const char* toInvoice; const char* suspendedVat; const char* goodsAppearance;
        double packages; const char* withholding;
    };
    struct ShippingValues {
        const char* transportBy; const char* collectionExpenses; double transportCharges; const char* transportVat;
        double sundryCharges; const char* sundryVat; const char* notes; const char* carriage;
        const char* shippingMethod; double weight; const char* departureDate; const char* departureTime;
        const char* deliveryDate; const char* deliveryTime; const char* carriers[3]; const char* forwarders[2];
        const char* language; bool deliveryNote; const char* name; const char* address; const char* town;
        const char* postalCode; const char* goodsDescription;
    };
    void SetPendingHeaderValues(const HeaderValues& values);
    void SetPendingShippingValues(const ShippingValues& values);
    // One UPDATE of every pending value (blank texts as NULL) on the pending document number.
    bool UpdateFromPendingValues();

    // ---- deletions (the header only; the caller deletes the rows in the same transaction)
    bool DeleteByNumber(const char* number);
    bool DeleteByNumberDirect(const char* number);

    // ---- selections (true when a first row was read)
    struct BatchBounds {
        const char* dateFrom; const char* dateTo; const char* numberFrom; const char* numberTo; const char* kind;
        const char* recipientFrom; const char* recipientTo; const char* type; bool byDocumentKind;
        bool onlyUnprinted; const char* invoicingPeriod; const char* unused; QVObjCLIFO* customers;
        const char* documentDateFrom; const char* documentDateTo; const char* extendedFrom;
        const char* extendedTo; const char* agentFrom; const char* agentTo; const char* currencyLetter;
    };
    bool SelectForBatch(const BatchBounds& bounds);
    bool SelectKindRRange(const char* dateFrom, const char* dateTo, const char* numberFrom, const char* numberTo,
                          const char* recipientFrom, const char* recipientTo, const char* protocolType,
                          QVObjCLIFO* customers, const char* agentFrom, const char* agentTo,
                          const char* definitiveYear);
    bool SelectByDefinitiveDocument(const char* type, const char* number, const char* date, const char* year,
                                    const char* recipient);
    bool SelectKindFRange(const char* dateFrom, const char* dateTo, const char* numberFrom, const char* numberTo,
                          const char* recipientFrom, const char* recipientTo, const char* flag3,
                          QVObjCLIFO* customers, const char* agentFrom, const char* agentTo,
                          const char* protocolYear, const char* areaFrom, const char* areaTo);
    struct EInvoiceBounds {
        const char* dateFrom; const char* dateTo; const char* numberFrom; const char* numberTo;
        const char* recipientFrom; const char* recipientTo; const char* protocolType; const char* documentKind;
        QVObjCLIFO* customers;
    };
    void AppendEInvoiceCondition(const EInvoiceBounds& bounds, SqlCondition& condition, bool sent);
    bool SelectEInvoices(const EInvoiceBounds& bounds, bool sent);
    // Marks sent (sent off) or unsent (sent on) exactly the headers SelectEInvoices would list.
    bool SetEInvoicesSent(const EInvoiceBounds& bounds, bool sent);

    // ---- the send list's preparation
    void SetCustomerRecord(QVObjCLIFO* customers) { customerRecord_ = customers; }
    // Joins CFVEN for the customer folder; send mode 1 lists the customers that receive through the
    // exchange system, 0 the others.
    bool JoinCustomerFolder(bool sendMode);

    const char* GetYear() const { return year_; }
    QVObjTIPODOCU* DocumentTypes() const { return types_.get(); }
    bool IsFolderJoined() const { return folderJoined_; }

    char NUMERO[8];
    char ESERPROTOC[5];
    char NUMEPROTOC[8];
    char TIPOPROTOC[3];
    char DATAPROTOC[9];
    char ESERRIFERI[5];
    char NUMERIFERI[8];
    char TIPORIFERI[3];
    char DATARIFERI[9];
    char ESERCOLLEG[5];
    char NUMECOLLEG[8];
    char TIPOCOLLEG[3];
    char DATACOLLEG[9];
    char ESERDEFINI[5];
    char NUMEDEFINI[8];
    char TIPODEFINI[3];
    char DATADEFINI[9];
    char NUMEDOCUME[8];
    char DATADOCUME[9];
    char DATAPREEVA[9];
    char C_F[2];
    char CLI_FOR[11];
    char DESTINATAR[11];
    char LUOGO_DEST[4];
    char DOCUM_DEST[4];
    char VAVEVOZED[4];
    char MAGACOLLEG[4];
    char PAGAMENTO[5];
    char DATADECPAG[9];
    double SCONTOPAGA;
    double SCONTOVALU;
    char ABI[6];
    char CAB[6];
    char ASPESTBENI[6];
    double NUMCOLLI;
    char ADDESPE_SN[2];
    double SPETRASPOR;
    char IVATRASPOR[5];
    double SPESEVARIE;
    char IVASPEVARI[5];
    char ADDEBOL_SN[2];
    char IVABOLLI[5];
    char DATACONSE[9];
    char ORACONSE[6];
    char DATAPARTEN[9];
    char ORAPARTEN[6];
    char AGENTE[6];
    double PROVVIAGEN;
    char CAPOZONA[6];
    double PROVVICAZO;
    char TRASPACURA[2];
    double PESOKG;
    char VETTORE_1[6];
    char VETTORE_2[6];
    char VETTORE_3[6];
    char SPEDIZIO_1[6];
    char SPEDIZIO_2[6];
    char PORTO[4];
    char MODALSPEDI[4];
    char ANNOTAZION[61];
    char LISTINO[6];
    double SCONTO1;
    double SCONTO2;
    double SCONTO3;
    double SCONTO4;
    double SCONTO5;
    double MAGGIORAZ1;
    double MAGGIORAZ2;
    char EVASO_SN[2];
    char STAMPAT_SN[2];
    char DEFINIT_SN[2];
    char DAFATTU_SN[2];
    char ASSOGCLIEN[5];
    char IVAMASSIMA[5];
    char TIPODOCUM[2];
    char VALUTA[4];
    double CAMBIO;
    char DATACAMBIO[9];
    char NAZIONE[4];
    double TOTIMPORTO;
    double TOTIMPVALU;
    char CAUSTRASPO[4];
    char CAUSZODARE[4];
    char CAUSCONTAB[4];
    char FATTURATA[2];
    char LINGUA[2];
    char CENTRCOSTO[7];
    char FLAG1[2];
    char FLAG2[2];
    char FLAG3[2];
    char FLAG4[2];
    char FLAG5[2];
    char FILE1[9];
    char FILE2[9];
    char FILE3[9];
    char FILE4[9];
    char FILE5[9];
    char STATO[2];
    char UTENTE[9];
    char ULT_AGG[9];
    char FATIVASOSP[2];
    char DESASPBENI[61];
    char RGSOC_DEST[51];
    char INDIR_DEST[36];
    char LOCAL_DEST[36];
    char CAP_DEST[6];
    char STAES_DEST[4];
    char COM_DEST[5];
    char DCOM_DEST[51];
    char PTEL_DEST[11];
    char TEL_DEST[31];
    char PFAX_DEST[11];
    char FAX_DEST[31];
    char PRBOLLA_SN[2];
    double SPETRAVAL;
    double SPEVARVAL;
    char NUMEDOCRIF[11];
    char DATADOCRIF[9];
    char TIPODOCIVA[3];
    char REVISIO_SN[2];
    double ACCONTO;
    double VACCONTO;
    double PESONETTO;
    double VOLUME;
    double TARA;
    double ESPETRASPO;
    double ESPESEVARI;
    double ECAMBIO;
    double ETOTIMPORT;
    double EACCONTO;
    char VALCONT[2];
    char ADDSPPA_SN[2];
    char CODSPEDIZI[26];
    char IDVETTORE[2];
    char PROV_DEST[6];
    char CASSA[11];
    char RDA_SN[2];
    double RDAPERCENT;
    char IVAINCASSO[5];
    double KGCO2MEDIA;
    double KMSPEDITI;
    char CALCOLACO2[2];
    double TRUCKKMCO2;
    double TRAINKMCO2;
    double SHIPKMCO2;
    double PLANEKMCO2;
    char CIG[11];
    char CUP[16];
    char XML_EXIST[2];
    char XML_SN[2];
    char DTINIVALCT[9];
    char DTFINVALCT[9];
    char SOSPESO_SN[2];
    char DATAPFATT[9];
    char PERIODOFAT[2];
    char PAXML_SN[2];
    char FILEXMLPA[6];
    char INVIATA_SN[2];
    char RAGGR_SN[2];
    char BOLLOEL_SN[2];
    char SPLITPA_SN[2];
    char NUMDOCUMEX[21];
    char ORDLAV_SN[2];
    char STATOORLAV[2];
    char NUMERORLAV[8];
    char CLIORLAV[11];
    char NUMEDOCREX[31];
    char DATFATRIEP[9];
    char IPANSO[7];

    // The members of the send list.
    int ListPrintState = 0;
    int SendResult = 3;
    char CustomerFolder[65] = "";
    bool RecordFinished = true;
    bool PreSendCheck = false;

private:
    struct Pending;
    // Runs a write through the connection in a joined or own transaction; with one document the
    // statement must touch a row.
    bool RunWrite(const SqlCondition& statement, bool oneDocument);
    void AppendBounds(SqlCondition& condition, const char* column, const char* from, const char* to);
    void AppendNumberBounds(SqlCondition& condition, const char* from, const char* to);
    void AppendRecipientBounds(SqlCondition& condition, QVObjCLIFO* customers, const char* from, const char* to);
    void AppendCustomerGroup(SqlCondition& condition, bool subSelect);
    bool AddCustomerTable();
    bool ExportSales(const char* number);
    void Stage(const char* column, const char* value);
    // The width of a text column of TESDOCUM (0 for another name).
    size_t ColumnWidth(const char* column) const;
    // Every value fits its column; otherwise the first that does not is reported and false.
    bool Fit(std::initializer_list<std::pair<const char*, const char*>> values) const;

    char year_[10] = "";
    bool yearInEuro_ = false;
    bool immediateCommit_ = false;
    QVDbase* connection_;
    QVDbase* second_;
    std::unique_ptr<QVObjTIPODOCU> types_;
    std::unique_ptr<Pending> pending_;
    QVObjCLIFO* customerRecord_ = nullptr;
    bool sendMode_ = false;
    bool folderJoined_ = false;
};
