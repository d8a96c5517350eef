#pragma once
#include "PlainCodeTable.h"

// The contract types (table TIPCONTR, company database).
class QVObjTIPCONTR : public PlainCodeTable<3, 30> {
public:
    static constexpr int ObjectId = 10100;
    explicit QVObjTIPCONTR(QVDbase* connection);
};
