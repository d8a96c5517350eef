#pragma once
#include "db/QVTableRecord.h"

// The columns of a price-list row (table TABRILIS), shared by the record classes that read or write
// the rows: the list, the article, the first day of validity, the unit price and the figures it came
// from, and six quantity bands with their prices and commissions. The derived class declares its
// further tables after these.
class PriceRowColumns : public QVTableRecord {
public:
    static constexpr int Bands = 6;

    char CODICE[6];
    char ARTICOLO[31];
    char DATAINVALI[9];
    double PREZZO;
    double BASERICARI;
    double PERCRICARI;
    double ARROTONDAM;
    char TIPOFFERTA[2];
    double PREZZORESO;
    char STATO[2];
    char UTENTE[9];
    char ULT_AGG[9];
    char FLAG1[2];
    // Band n (0 to 5 for bands 1 to 6): from quantity (none for band 1), up to quantity, price,
    // agent commission, area-manager commission.
    double DAQUAT[Bands];
    double AQUAT[Bands];
    double PREZZOB[Bands];
    double PROVAG[Bands];
    double PROVCZ[Bands];

protected:
    // TABRILIS as table 0, written, with its 42 columns in the table's order.
    PriceRowColumns(QVDbase* connection, int objectId);
    // Every column of the row to its cleared value (the band 1 from-quantity, no column, to 0).
    void ClearRow();
};
