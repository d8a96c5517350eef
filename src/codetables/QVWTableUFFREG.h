#pragma once
#include "TaxOfficeWindow.h"

class QVObjUFFREG;

// The registry offices, whose codes are texts used as typed.
class QVWTableUFFREG : public TaxOfficeWindow {
public:
    QVWTableUFFREG();

private:
    explicit QVWTableUFFREG(QVObjUFFREG* record);
};
