#pragma once
#include "TaxOfficeRecord.h"

// The direct-tax offices (table UFFIMDIR, common database).
class QVObjUFFIMDIR : public TaxOfficeRecord {
public:
    static constexpr int ObjectId = 10082;
    explicit QVObjUFFIMDIR(QVDbase* connection);

    char DESCRIZION[51];
};
