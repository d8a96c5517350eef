#pragma once
#include "PlainCodeTable.h"

// The languages of customers' documents (table LINGUE, common database): a one-letter code.
class QVObjLINGUE : public PlainCodeTable<1, 20> {
public:
    static constexpr int ObjectId = 10025;
    explicit QVObjLINGUE(QVDbase* connection);
};
