#include "QVObjQVAPPCON.h"

#include "QVConfigurationRow.h"

#include <iterator>

namespace {

bool uniqueIndex = false;

// The rows of a new QVAPPCON table, in the order they are appended. STATO, DATA and NDATA as
// the row's default; a blank text is stored as NULL.
const QVConfigurationRow Rows[] = {
    {1, "versione 3", "S", "", 0},
    {10000, "Indici univoci su dati comuni", "N", "", 0},
    {15000, "Singolo Database", "N", "", 0},
    {15001, "Gestione utenti", "N", "", 0},
    {15002, "Clausola Order By", "N", "", 0},
    {15003, "Statement Preparati", "S", "", 0},
    {15004, "Conversione in maiuscolo", "N", "", 0},
    {15005, "Password sicure", "N", "", 0},
    {15006, "Mem. ultimo esercizio se utenti", "N", "", 0},
    {16000, "Default per tipo ricerca", " ", "", 0},
    {30000, "Subdirectory riferim. aggiorn.", " ", "", 0},
    {50000, "eurokit attivo", "N", "", 0},
    {80000, "numeratore tabella valute", " ", "", 40},
    {80010, "numeratore tabella soglie indici", " ", "", 1},
    {90000, "numeratore report", " ", "", 1},
    {90001, "numeratore conteggio documenti", " ", "", 1},
    {90100, "numeratore report", " ", "", 1},
    {99998, "release archivi (uso interno)", " ", "", 379},
    {99999, "Release Applicazione", " ", "", 379},
};

} // namespace

QVObjQVAPPCON::QVObjQVAPPCON(QVDbase* connection)
    : QVObjConfigTable(connection, Layout{ObjectId, "QVAPPCON", "CAPPCONF", false, false, 1})
{
}

const char* QVObjQVAPPCON::GetBrowseTitle()
{
    return "";
}

void QVObjQVAPPCON::SetUniqueIndex(bool on)
{
    uniqueIndex = on;
}

bool QVObjQVAPPCON::IsUniqueIndex()
{
    return uniqueIndex;
}

const QVConfigurationRow* QVObjQVAPPCON::Defaults(int& count)
{
    count = static_cast<int>(std::size(Rows));
    return Rows;
}

const QVConfigurationRow* QVObjQVAPPCON::DefaultRows(int& count) const
{
    return Defaults(count);
}

bool QVObjQVAPPCON::UniqueIndex() const
{
    return uniqueIndex;
}
