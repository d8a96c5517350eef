#pragma once
#include "db/QVTableRecord.h"

// The last prices (table PRULTACQ, company database): per article and party the last purchase
// from a supplier (kind 'F') or the last sale to a customer (kind 'C'), with its document,
// date, quantity and prices, and for customers its discounts and surcharges.
class QVObjPRULTACQ : public QVTableRecord {
public:
    static constexpr int ObjectId = 10266;

    // descriptionJoin: the article's description is read too (the search list of the articles
    // bought from or sold to one party).
    QVObjPRULTACQ(QVDbase* connection, bool descriptionJoin);

    // The lookup key: article (30), party (10), kind (1).
    static void Key(const char* article, const char* party, const char* kind, char (&key)[42]);

    struct Price {
        const char* currency;
        const char* number;
        double price, euroPrice, currencyPrice, quantity;
        const char* date;
    };
    struct CustomerTerms {
        double euroNet, currencyNet;
        double discounts[5];
        double surcharges[2];
        const char* row;
    };
    // Writes the supplier's (customer's) row of the article, created when missing, in the
    // caller's transaction or one of its own; false when the write failed.
    bool SaveSupplierPrice(const char* article, const char* supplier, const Price& price);
    bool SaveCustomerPrice(const char* article, const char* customer, const Price& price, const CustomerTerms& terms);
    // The supplier's row of the article again from the newest of the supplier's purchases of it
    // whose causal keeps last prices (the row is not created when missing), or the row deleted when
    // no such purchase remains; in the caller's transaction or one of its own. False when a read
    // or write failed.
    bool RebuildFromMovements(const char* supplier, const char* article);
    // Prices multiplied and the quantity divided by the coefficient (not 0) on the supplier rows.
    bool RescaleByCoefficient(const char* article, double coefficient);
    void SetPartyFilter(const char* party);

    bool FindByCode(const char* code) override;
    // Modes 0 suppliers of an article, 1 articles of a supplier, 2 articles of a customer,
    // 3 customers of an article; currency: only the rows in it (empty: all).
    bool BrowseRange(const char* value, const char* currency, int mode) override;
    bool BrowseFrom(const char* value, int key) override;
    bool FormatBrowseLine(char* buffer, int key) override;
    bool WriteRecord(FILE*) override { return true; }
    bool ReadRecord(FILE*) override { return true; }
    bool FormatPrintLine(char*, int) override { return true; }
    int GetKeyCount() override { return 1; }
    const char* GetBrowseTitle() override { return "Articoli Acquistati/Venduti"; }
    const char* GetKeyCaption(int) override { return ""; }
    const char* GetKeyMask(int) override { return ""; }
    void ClearRecord() override;

    // The company's article codes: numeric ('N', right-aligned) or not, and their length.
    char CodeKind = 'A';
    int CodeLength = 30;
    // The date the saves stamp (the caller's today).
    char UpdateDate[9] = "";

    char ARTICOLO[31];
    char C_F[2];
    char FORNITORE[11];
    char CODVALUTA[4];
    char NUMERO[8];
    double PRULTACQUI, EPRULTACQU, VPRULTACQU, QTULTACQUI;
    char DTULTACQUI[9];
    char STATO[2];
    char UTENTE[9];
    char ULT_AGG[9];
    double EPRNETTO, VPRNETTO, SCONTO1, SCONTO2, SCONTO3, SCONTO4, SCONTO5, MAGGIOR1, MAGGIOR2;
    char RIGA[6];
    // Joined (read only).
    char CODICE[31];
    char DESCRIZION[41];
    double COEFACQVEN;

private:
    bool Save(const char* article, const char* party, const char* kind, const Price& price, const CustomerTerms* terms);

    bool joined_;
    char party_[11] = "";
};
