#pragma once
#include "GoodsGroupLevel.h"

// Goods sub-families: the rows of GRUPMERC with group, family and sub-family.
class QVObjGRUPMERCSubfamily : public GoodsGroupLevel {
public:
    static constexpr int ObjectId = 10007;

    QVObjGRUPMERCSubfamily(QVDbase* connection, bool numericAccounts, int accountLength, const char* accountKind);

    bool BrowseFrom(const char* value, int key) override;
    bool FindByCode(const char* code) override;
    bool BrowseRange(const char* from, const char* to, int key) override;
    void ClearRecord() override { ClearColumns(); }
};
