#pragma once
#include "GoodsGroupLevel.h"

// Goods groups: the rows of GRUPMERC without family and sub-family. This class alone creates the
// table's indexes and looks up the descriptions of its purchase and sales accounts.
class QVObjGRUPMERC : public GoodsGroupLevel {
public:
    static constexpr int ObjectId = 10005;

    QVObjGRUPMERC(QVDbase* connection, bool numericAccounts, int accountLength, const char* accountKind);

    // The description of CONTROACQ / CONTROVEN from the chart of accounts; false, and an empty
    // description, when the account is not there.
    bool LookupPurchaseAccount();
    bool LookupSalesAccount();

    bool BrowseFrom(const char* value, int key) override;
    bool FormatBrowseLine(char* buffer, int key) override;
    bool FindByCode(const char* code) override;
    bool BrowseRange(const char* from, const char* to, int key) override;
    void ClearRecord() override;

    char PurchaseAccountDescription[51];
    char SalesAccountDescription[51];

private:
    bool LookupAccount(const char* account, char* description);
};
