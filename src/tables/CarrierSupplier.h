#pragma once
#include "vat/QVObjCLIFO.h"

#include <cstdio>
#include <cstring>

// The supplier's data beside a carrier: the supplier record is put on the carrier's CODFORNITO
// (read again only for another supplier; cleared when the supplier is missing) and its name,
// phone, address, fiscal code and VAT number are copied into the carrier's fields of those names,
// so that a carrier without supplier shows none, never the previous carrier's.
template <class Carrier>
void CopyCarrierSupplier(QVObjCLIFO& suppliers, Carrier& carrier) {
    bool held = suppliers.CODICE[0] != '\0' && std::strcmp(suppliers.CODICE, carrier.CODFORNITO) == 0;
    if (!held && !suppliers.FindByCode(carrier.CODFORNITO)) suppliers.ClearRecord();
    auto copy = [](auto& target, const char* text) { std::snprintf(target, sizeof target, "%s", text); };
    copy(carrier.RAGIONESOC, suppliers.RAGIONESOC);
    copy(carrier.PTEL, suppliers.PTEL);
    copy(carrier.TEL, suppliers.TEL);
    copy(carrier.INDIR1, suppliers.INDIR1);
    copy(carrier.INDIR2, suppliers.INDIR2);
    copy(carrier.CAP, suppliers.CAP);
    copy(carrier.LOCALITA, suppliers.LOCALITA);
    copy(carrier.COMUNE, suppliers.COMUNE);
    copy(carrier.PROVINCIA, suppliers.PROVINCIA);
    copy(carrier.COFI, suppliers.COFI);
    copy(carrier.PAIV, suppliers.PAIV);
}
