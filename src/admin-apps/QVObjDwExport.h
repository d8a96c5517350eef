#pragma once
#include "DataWarehouseExport.h"

#include <string>

// The accounting data warehouse: the view DWCONTABV over the movements (MOVCO) and the chart of
// accounts (PIACON) with readable column names and worked-out amounts, the table DWCONTAB filled
// from it, and DWCONTABD, the numbers of the registrations removed since the last refresh. The
// object does the whole job of its mode in its constructor and is deleted again.
//
// Modes: 0 and 1 build; 2 and 102 add a registration; 3 replace it; 4 remove it; 10 refresh;
// any other code does nothing.
class QVObjDwExport : public DataWarehouseExport {
public:
    using DataWarehouseExport::ViewStatement;
    static constexpr int ObjectId = 10398;

    QVObjDwExport(QVDbase* company, QVDbase* common, int mode, const char* registration, const char* yearFrom,
                  const char* yearTo, const char* dateFrom, const char* dateTo, const char* competenceFrom,
                  const char* competenceTo, const char* extraFrom, const char* extraTo, bool excludeClosing);

private:
    void AssembleColumns();
    void AddMovementColumns();
    void AddAccountColumns();
    void AddLinkColumns();
    void AddAmountColumns();
    void AddCostColumns();
    void AssembleView();
    std::string WhereText() const;
    void CopyScheme(bool inPlace);
    void CopySchemeRows(bool create);
    void CopyLinkRows(bool create);

    int mode_;
    char registration_[8] = "";
    char yearFrom_[5] = "", yearTo_[5] = "";
    char dateFrom_[9] = "", dateTo_[9] = "";
    char competenceFrom_[9] = "", competenceTo_[9] = "";
    char extraFrom_[9] = "", extraTo_[9] = "";
    bool excludeClosing_;
    char DESBILAN[201] = "";
};
