#pragma once
#include "PlainCodeTable.h"

// The customer discount classes (table SCONCLIE, company database). Its browses always order by
// the key column, whatever the connection's switch says; its indexes are dropped and created
// together.
class QVObjSCONCLIE : public PlainCodeTable<3, 30> {
public:
    static constexpr int ObjectId = 10010;
    explicit QVObjSCONCLIE(QVDbase* connection);
};
