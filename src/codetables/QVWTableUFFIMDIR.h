#pragma once
#include "TaxOfficeWindow.h"

class QVObjUFFIMDIR;

// The direct-tax offices.
class QVWTableUFFIMDIR : public TaxOfficeWindow {
public:
    QVWTableUFFIMDIR();

private:
    explicit QVWTableUFFIMDIR(QVObjUFFIMDIR* record);
};
