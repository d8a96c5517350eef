#pragma once
#include "PlainCodeTable.h"

// The commercial zones (table TAZOCO, common database).
class QVObjTAZOCO : public PlainCodeTable<2, 30> {
public:
    static constexpr int ObjectId = 10106;
    explicit QVObjTAZOCO(QVDbase* connection);
};
