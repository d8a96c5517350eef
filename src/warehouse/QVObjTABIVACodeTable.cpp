#include "QVObjTABIVACodeTable.h"

#include "tables/TableOptions.h"

bool QVObjTABIVACodeTable::FindByCode(const char* code) {
    bool found = QVObjTABIVA::FindByCode(code);
    if (found && zeroRate_ && ZeroReverseChargeRates && REV_CHARGE[0] == 'S') PERCENTIVA = 0;
    return found;
}
