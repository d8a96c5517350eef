#pragma once
#include "ClassificationRecord.h"

// The classes of customers and suppliers (table TACLCLFO, company database), levels "0" to "3".
class QVObjTACLCLFO : public ClassificationRecord {
public:
    static constexpr int ObjectId = 10215;
    QVObjTACLCLFO(QVDbase* connection, const char* level);

    char CODICE[6];
};
