#pragma once
#include "db/QVTableRecord.h"

// Lots and their movements, in one of five layouts chosen at construction:
//   0 lots with their movements (ANALOTTI, MOVLOTTI): the lot movement list and its print;
//   1 the lot-load rows of a document row (TMPCALOT);
//   2 the lots of a stock movement (ANALOTTI, MOVLOTTI);
//   3 the lot flag of the stock movements (MOVIMAG): whether a warehouse has movements with lots;
//   4 the lots of a movement with their stock (MOVLOTTI, GIALOTTI): those whose stock is negative.
// The article, lot, supplier, warehouse and location are the same buffers in every layout, and so
// are the moved quantity and the loaded one. Not a browse source and no record text.
class QVObjANALOTTIMOVLOTTITMPCALOT : public QVTableRecord {
public:
    static constexpr int ObjectId = 10250;
    static constexpr int ReportId = 920;

    // quantityDecimals: those of the company's quantities, for the print line.
    QVObjANALOTTIMOVLOTTITMPCALOT(QVDbase* connection, int mode, int quantityDecimals = 0);
    ~QVObjANALOTTIMOVLOTTITMPCALOT() override;

    // Mode 1: the lot-load rows of a document number, in row order.
    bool SelectLoadRows(const char* number);
    // Mode 2: the lots moved by a stock movement.
    bool SelectMovementLots(const char* movement);
    // Mode 0: the lot movements of a filter of fixed fields (supplier 10, article 30, partner's
    // document dates from and to 8 + 8, lot 20, registration dates from and to 8 + 8, warehouse 3,
    // location 10); a blank field selects everything. Any kind but 0 selects nothing.
    bool SelectLotMovements(const char* filter, int kind);
    // Mode 3: true when the warehouse has at least one real movement (not of type "..") with lots.
    bool SelectWarehouseLotMovements(const char* warehouse);
    // Mode 4: the lots of a movement whose stock is negative (in the movement's warehouse when
    // stock is kept per warehouse).
    bool SelectNegativeLotStock(const char* movement);

    bool WriteRecord(FILE*) override { return true; }
    bool ReadRecord(FILE*) override { return true; }
    // Mode 0, kind 0: the lot movement list line; any other: an empty line.
    bool FormatPrintLine(char* buffer, int printKind) override;
    bool RebuildIndexes() override { return true; }
    int GetKeyCount() override { return 0; }
    const char* GetBrowseTitle() override { return ""; }
    const char* GetKeyCaption(int) override { return nullptr; }
    const char* GetKeyMask(int) override { return nullptr; }
    bool BrowseFrom(const char*, int) override { return true; }
    bool FormatBrowseLine(char*, int) override { return true; }
    bool FindByCode(const char* code) override;
    bool BrowseRange(const char*, const char*, int) override { return true; }
    void ClearRecord() override;

    int Mode() const { return mode_; }
    bool LotStockPerWarehouse() const { return perWarehouse_; }

    char CODICE[11];
    char ARTICOLO[31];
    char LOTTO[21];
    char FORNITORE[11];
    char VAVEVOZED[4];
    char UBICAZIONE[11];
    char NUMDOCCF[11];
    char DTDOCCLIFO[9];
    char OPGIACENZA[2];
    char NUMMOVIMAG[8];
    char RIGMOVIMAG[6];
    char TIPOPROTOC[3];
    char CLI_FOR[11];
    double QUANTUMV;  // QUANTITA of the lot-load rows
    char DTREGISTRA[9];
    char OPIMPEGNAT[2];
    char NUMDOCCFEX[21];
    // Lot-load rows.
    char NUMERO[8];
    char RIGA[6];
    char PROGRESSIV[4];
    // Movements' lot flag.
    char MOLOTTI_SN[2];
    // Lot stock.
    char STOCK_CODICE[11];
    char STOCK_VAVEVOZED[4];
    char STOCK_UBICAZIONE[11];
    double GIACENZA;

private:
    void DeclareLots();
    void DeclareMovementKeys(int table);

    int mode_;
    int quantityDecimals_;
    bool perWarehouse_;
};
