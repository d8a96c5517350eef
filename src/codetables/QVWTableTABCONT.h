#pragma once
#include "CodeTableWindow.h"

#include <memory>
#include <string>

class GoodsGroupLevel;
class QVObjPIACON;
class QVObjTABCONT;
class QVObjTIPCONTR;

// The revenue and cost accounts of each pair of counter-entry type and goods group: the key has two
// parts, each checked in its own table when left; the row is looked up once both are accepted. The
// goods-group field follows the company's depth (0 groups, 1 with families, 2 with sub-families)
// and is stored without its points; the two accounts are checked in the chart of accounts.
class QVWTableTABCONT : public CodeTableWindow {
public:
    static constexpr int GroupId = 2;
    static constexpr int RevenueId = 3;
    static constexpr int CostId = 4;
    static constexpr int KeyLookUpId = 5;

    QVWTableTABCONT(bool numericAccounts, int accountWidth, int depth);
    ~QVWTableTABCONT() override;

    void DoCommand(int id, long argument) override;

    QVTextField* GroupField() const { return group_; }
    QVTextField* GroupDescription() const { return groupDescription_; }
    QVTextField* AccountField(bool cost) const { return cost ? cost_ : revenue_; }
    QVTextField* AccountDescription(bool cost) const { return cost ? costDescription_ : revenueDescription_; }
    const std::string& EmptyGroup() const { return emptyGroup_; }

protected:
    void AddOwnControls() override;
    bool StoreOwnFields() override;
    void ResetOwnFields() override;

private:
    QVObjTABCONT* Postings() const;
    std::string StoredGroup() const;
    bool GroupIsEmpty() const;
    void TypeCheck(long argument);
    void GroupCheck(long argument);
    void AccountCheck(bool cost);
    void KeyLookUp(long argument);
    void ShowAccount(bool cost, const char* stored, int inactiveMessage);
    void SaveRow();
    void Refuse(CView* field, int first, int second = 0);

    int depth_;
    std::string emptyGroup_;
    std::string currentGroup_;
    std::string lastKey_;
    std::unique_ptr<QVObjTIPCONTR> types_;
    std::unique_ptr<QVObjPIACON> accounts_;
    std::unique_ptr<GoodsGroupLevel> groups_;
    QVTextField* group_ = nullptr;
    QVTextField* groupDescription_ = nullptr;
    QVTextField* revenue_ = nullptr;
    QVTextField* revenueDescription_ = nullptr;
    QVTextField* cost_ = nullptr;
    QVTextField* costDescription_ = nullptr;
};
