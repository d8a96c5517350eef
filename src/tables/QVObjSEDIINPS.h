#pragma once
#include "PlainCodeTable.h"

// The offices of the social-security institute (table SEDIINPS, common database).
class QVObjSEDIINPS : public PlainCodeTable<5, 50> {
public:
    static constexpr int ObjectId = 10217;
    explicit QVObjSEDIINPS(QVDbase* connection);
};
