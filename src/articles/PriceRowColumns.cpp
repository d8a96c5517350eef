#include "PriceRowColumns.h"

namespace {

// Column names must outlive the object: they are kept, not copied.
const char* const FromNames[PriceRowColumns::Bands] = {nullptr, "DAQUAT2", "DAQUAT3", "DAQUAT4", "DAQUAT5", "DAQUAT6"};
const char* const ToNames[PriceRowColumns::Bands] = {"AQUAT1", "AQUAT2", "AQUAT3", "AQUAT4", "AQUAT5", "AQUAT6"};
const char* const PriceNames[PriceRowColumns::Bands] = {"PREZZO1", "PREZZO2", "PREZZO3",
                                                         "PREZZO4", "PREZZO5", "PREZZO6"};
const char* const AgentNames[PriceRowColumns::Bands] = {"PROVAG1", "PROVAG2", "PROVAG3",
                                                         "PROVAG4", "PROVAG5", "PROVAG6"};
const char* const AreaNames[PriceRowColumns::Bands] = {"PROVCZ1", "PROVCZ2", "PROVCZ3", "PROVCZ4", "PROVCZ5", "PROVCZ6"};

}  // namespace

PriceRowColumns::PriceRowColumns(QVDbase* connection, int objectId) : QVTableRecord(connection, objectId) {
    SetTableName("TABRILIS", true);
    Column(0, "CODICE", CODICE);
    Column(0, "ARTICOLO", ARTICOLO);
    Column(0, "DATAINVALI", DATAINVALI);
    Column(0, "PREZZO", PREZZO);
    Column(0, "BASERICARI", BASERICARI);
    Column(0, "PERCRICARI", PERCRICARI);
    Column(0, "ARROTONDAM", ARROTONDAM);
    Column(0, "TIPOFFERTA", TIPOFFERTA);
    Column(0, "PREZZORESO", PREZZORESO);
    Column(0, "STATO", STATO, "S");
    Column(0, "UTENTE", UTENTE);
    Column(0, "ULT_AGG", ULT_AGG);
    Column(0, "FLAG1", FLAG1);
    for (int n = 0; n < Bands; ++n) {
        if (n > 0) Column(0, FromNames[n], DAQUAT[n]);
        Column(0, ToNames[n], AQUAT[n]);
        Column(0, PriceNames[n], PREZZOB[n]);
        Column(0, AgentNames[n], PROVAG[n]);
        Column(0, AreaNames[n], PROVCZ[n]);
    }
}

void PriceRowColumns::ClearRow() {
    ClearColumns();
    DAQUAT[0] = 0;
}
