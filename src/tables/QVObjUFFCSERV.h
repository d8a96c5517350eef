#pragma once
#include "TaxOfficeRecord.h"

// The service centres (table UFFCSERV, common database).
class QVObjUFFCSERV : public TaxOfficeRecord {
public:
    static constexpr int ObjectId = 10086;
    explicit QVObjUFFCSERV(QVDbase* connection);

    char DESCRIZION[41];
};
