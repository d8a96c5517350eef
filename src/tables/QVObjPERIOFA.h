#pragma once
#include "PlainCodeTable.h"

// The invoicing periodicities (table PERIOFA, common database).
class QVObjPERIOFA : public PlainCodeTable<1, 25> {
public:
    static constexpr int ObjectId = 10107;
    explicit QVObjPERIOFA(QVDbase* connection);
};
