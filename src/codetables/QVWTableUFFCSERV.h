#pragma once
#include "TaxOfficeWindow.h"

class QVObjUFFCSERV;

// The service centres.
class QVWTableUFFCSERV : public TaxOfficeWindow {
public:
    QVWTableUFFCSERV();

private:
    explicit QVWTableUFFCSERV(QVObjUFFCSERV* record);
};
