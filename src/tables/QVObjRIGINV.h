#pragma once
#include "db/QVTableRecord.h"

// The count rows of a physical inventory (table RIGINV, company database): per article,
// warehouse and, when locations are counted, location, the stock on record, the counted quantity
// and the unit price. Every selection but kind 6 of BrowseRange is limited to the inventory the
// object was made for.
class QVObjRIGINV : public QVTableRecord {
public:
    static constexpr int ObjectId = 10230;

    // codeType "A": text article codes; any other numeric codes (right-aligned in 30).
    QVObjRIGINV(QVDbase* connection, const char* inventory, int codeLength, const char* codeType, bool locationMode);

    // The warehouse of BrowseRange kinds 3 to 5 ("%3.3s"; blank: none).
    void SetWarehouseFilter(const char* warehouse);
    // The last row number of the continuation selection (kind 5 in location mode).
    void SetLastRowNumber(int number) { lastRowNumber_ = number; }
    // The row of this number in the inventory.
    bool SelectByNumber(double number);
    // Whether the inventory has a row not yet counted (also when the selection failed); the object
    // is left at end of data.
    bool HasUncountedRows(const char* inventory);
    // Records the counted quantity and the unit price of the article's rows of this inventory (of
    // one warehouse and location when given; a blank location: every location). In the
    // dual-currency mode the price is the euro price of a year kept in euro and the national one
    // otherwise, the other derived through the application's currency (national prices at the
    // national decimals, euro prices at the price decimals); outside it only PREZZO is written.
    // Joins the caller's transaction or runs in its own.
    bool RecordCount(const char* article, const char* warehouse, double counted, double price, const char* location);
    // Numbers the inventory's rows 1, 2, 3 ... in article, warehouse and location order, in the
    // caller's transaction or one of its own; false (and nothing changed) when a statement fails.
    bool RenumberRows();
    // Every row of an inventory.
    bool DeleteInventory(const char* inventory);

    const char* GetBrowseTitle() override { return "Inventari di Vavevozed"; }
    bool WriteRecord(FILE*) override { return true; }
    bool ReadRecord(FILE*) override { return true; }
    bool BrowseFrom(const char* value, int key) override;
    bool FormatBrowseLine(char* buffer, int key) override;
    // The article's row; also by warehouse and location when the record holds them.
    bool FindByCode(const char* article) override;
    bool BrowseRange(const char* from, const char* to, int kind) override;
    void ClearRecord() override;

    char CODICE[6];
    double NUMERO;
    char DESCRIZION[41];
    char VAVEVOZED[4];
    char ARTICOLO[31];
    char UM[4];
    double GIACENZA;
    double RILEVATO;
    double PREZZO;
    double EPREZZO;
    char REVIS_SN[2];
    char TAGLIE_SN[2];
    char CODTAGLIA[3];
    char STATO[2];
    char UTENTE[9];
    char ULT_AGG[9];
    char UBICAZIONE[11];

private:
    // An article bound in its 30-character stored form.
    void StoredCode(const char* value, char (&out)[31]) const;
    const char* Order() const;

    char inventory_[6] = "";
    bool numericCodes_;
    bool locationMode_;
    char keyMask_[31] = "";
    char warehouse_[4] = "";
    int lastRowNumber_ = 0;
};
