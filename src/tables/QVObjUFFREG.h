#pragma once
#include "TaxOfficeRecord.h"

// The registry offices (table UFFREG, common database); their codes are texts.
class QVObjUFFREG : public TaxOfficeRecord {
public:
    static constexpr int ObjectId = 10084;
    explicit QVObjUFFREG(QVDbase* connection);

    char UFFICIO[41];
};
