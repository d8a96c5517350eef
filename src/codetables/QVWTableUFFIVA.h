#pragma once
#include "TaxOfficeWindow.h"

class QVObjUFFIVA;

// The VAT offices; office 0 is looked up like any other code and refused on Salva.
class QVWTableUFFIVA : public TaxOfficeWindow {
public:
    QVWTableUFFIVA();

private:
    explicit QVWTableUFFIVA(QVObjUFFIVA* record);
};
