#include "FinancialYearLoader.h"

#include "QVObjESC.h"
#include "admin/FinancialYearTable.h"
#include "db/QVLog.h"
#include "db/RecordSettings.h"

void FinancialYearLoader::Install(QVDbase* company)
{
    FinancialYearTable::Application().SetLoader(
        [company](FinancialYearTable& table) { return Load(company, table); });
}

bool FinancialYearLoader::Load(QVDbase* company, FinancialYearTable& table)
{
    QVObjESC years(company);
    years.ClearRecord();
    bool found = years.BrowseRange("", "", 0);
    if (!found)
        return years.GetErrorCode() == 0;
    do {
        // The euro flag of a year counts only in dual-currency mode.
        if (!table.Add(years.CODICE, years.INIZIOESER, years.FINEESER, years.DTULTCONSO, EuroPrint ? years.EURO_SN : "")) {
            LogDb(2, "Esercizi oltre i %d della tabella: non caricati", FinancialYearTable::Capacity);
            return false;
        }
    } while (years.Fetch());
    return true;
}
