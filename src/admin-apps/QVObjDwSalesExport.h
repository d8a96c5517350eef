#pragma once
#include "DataWarehouseExport.h"

#include <string>
#include <utility>
#include <vector>

// The sales data warehouse: the view DWVENDITEV over the document rows (MOVIMAG rows of kind "DC")
// with their document, article, customer or supplier and 34 quantities and values split into
// invoiced, to invoice, free of charge, returned and ordered; the table DWVENDITE filled from it
// and DWVENDITED, the documents removed since the last refresh. As the accounting export, the
// object does the whole job of its mode in its constructor.
//
// Modes: 0 and 1 build; 2 and 102 add a document; 3 replace it; 4 remove it; 5 make DWVENDITE
// empty with the fixed layout; 10 refresh; any other code does nothing.
class QVObjDwSalesExport : public DataWarehouseExport {
public:
    static constexpr int ObjectId = 10395;
    // The record id of the zone copy.
    static constexpr int ZoneObjectId = 10106;

    QVObjDwSalesExport(QVDbase* company, QVDbase* common, int mode, const char* document, const char* yearFrom,
                       const char* yearTo, const char* dateFrom, const char* dateTo);

    // Drops nothing: creates DWVENDITE empty with every column of the view (extension columns
    // excepted) and its index; false when either fails.
    bool CreateFixedTable();
    using DataWarehouseExport::ViewStatement;

private:
    // A column of the view with its width in the fixed layout (0: a measure).
    void Column(const char* name, const std::string& expression, int fixedWidth);
    void AssembleColumns();
    void AddDocumentColumns();
    void AddPartyColumns();
    void AddClassificationColumns();
    void AddGoodsGroupColumns();
    void AddMeasures();
    std::string FromText() const;
    std::string WhereText() const;
    void CopyZones(bool inPlace);

    int mode_;
    char document_[8] = "";
    char yearFrom_[5] = "", yearTo_[5] = "";
    char dateFrom_[9] = "", dateTo_[9] = "";
    int goodsDepth_ = 3;
    std::vector<std::pair<std::string, int>> fixed_;
};
