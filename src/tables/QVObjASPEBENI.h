#pragma once
#include "PlainCodeTable.h"

// The aspects of goods (table ASPEBENI, common database).
class QVObjASPEBENI : public PlainCodeTable<5, 59> {
public:
    static constexpr int ObjectId = 10051;
    explicit QVObjASPEBENI(QVDbase* connection);
};
