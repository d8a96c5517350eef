#pragma once
#include "TaxOfficeRecord.h"

// The VAT offices (table UFFIVA, common database).
class QVObjUFFIVA : public TaxOfficeRecord {
public:
    static constexpr int ObjectId = 10083;
    explicit QVObjUFFIVA(QVDbase* connection);

    char DIZIONE[41];
};
