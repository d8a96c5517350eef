#pragma once
#include "ClassificationRecord.h"

// The classifications of cost centres (table TACLCCOS, company database), types "0" to "5".
class QVObjTACLCCOS : public ClassificationRecord {
public:
    static constexpr int ObjectId = 10102;
    QVObjTACLCCOS(QVDbase* connection, const char* type);

    char CODICE[4];
};
