#pragma once
#include "PlainCodeTable.h"

// The job titles of contact persons (table TABMANS, common database).
class QVObjTABMANS : public PlainCodeTable<3, 30> {
public:
    static constexpr int ObjectId = 10119;
    explicit QVObjTABMANS(QVDbase* connection);
};
