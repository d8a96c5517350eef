#pragma once
#include "PlainCodeTable.h"

// The business activity codes (table ATTIVITA, common database).
class QVObjATTIVITA : public PlainCodeTable<5, 40> {
public:
    static constexpr int ObjectId = 10088;
    explicit QVObjATTIVITA(QVDbase* connection);
};
