#pragma once
#include "ClassificationRecord.h"

// The classifications of the company's archived images and documents (table TACLIA, company
// database), types "0" to "5". Without a type filter the browses list every type, ordered by type
// first.
class QVObjTACLIA : public ClassificationRecord {
public:
    static constexpr int ObjectId = 10183;
    QVObjTACLIA(QVDbase* connection, const char* type);

    char CODICE[4];
};
