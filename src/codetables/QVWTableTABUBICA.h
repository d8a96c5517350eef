#pragma once
#include "RowFormWindow.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class GoodsGroupLevel;
class QVButton;
class QVCheckBox;
class QVObjANAMAGA;
class QVObjTABMAGAZ;
class QVObjTABUBICA;
class QVTextField;

// The warehouse locations (table TABUBICA). A location has a code and up to five levels of its
// place; while the company manages locations (option 10008) also a description, the warehouse it
// belongs to (with several warehouses, option 10001, part of the key: only a warehouse managed by
// locations may hold them), the ranges of articles and goods groups it may hold and two block
// flags on the page "Opzioni". The options are read once, when the window is built. A location
// still used by stock movements is not deleted, and the customisation plug-in may veto a deletion.
class QVWTableTABUBICA : public RowFormWindow {
public:
    static constexpr int CodeFieldId = 1;
    static constexpr int ArticleFromId = 2;
    static constexpr int ArticleToId = 3;
    static constexpr int WarehouseId = 4;
    static constexpr int GroupFromId = 6;
    static constexpr int GroupToId = 7;
    static constexpr int MaxLevels = 5;
    static constexpr int SaveLookUp = -999;

    // levels: the number of location levels (at most five are laid out); captions: those of
    // levels 1 to 5.
    QVWTableTABUBICA(long levels, const std::vector<std::string>& captions);
    ~QVWTableTABUBICA() override;

    void DoCommand(int id, long argument) override;
    void ResetForm() override;
    // One goods-group field: its key and description found; false when the range is reversed.
    bool CheckGroupCode(const std::string& text);
    // No stock movement uses the location code (in any warehouse).
    bool CanDelete(const std::string& code);

    QVTextField* CodeField() const { return code_; }
    QVTextField* DescriptionField() const { return description_; }
    QVTextField* WarehouseField() const { return warehouse_; }
    QVTextField* WarehouseDescription() const { return warehouseDescription_; }
    QVTextField* LevelField(int i) const { return levelFields_[static_cast<size_t>(i)]; }
    QVCheckBox* StatusBox() const { return status_; }
    QVTextField* ArticleFrom() const { return articleFrom_; }
    QVTextField* ArticleTo() const { return articleTo_; }
    QVTextField* ArticleFromDescription() const { return articleFromDescription_; }
    QVTextField* ArticleToDescription() const { return articleToDescription_; }
    QVTextField* GroupFrom() const { return groupFrom_; }
    QVTextField* GroupTo() const { return groupTo_; }
    QVTextField* GroupFromDescription() const { return groupFromDescription_; }
    QVCheckBox* LoadsBlocked() const { return loadsBlocked_; }
    QVCheckBox* UnloadsBlocked() const { return unloadsBlocked_; }
    bool IsEditing() const { return editing_; }
    int LevelCount() const { return levels_; }
    int GroupDepth() const { return depth_; }
    const std::string& BaseTitle() const { return baseTitle_; }
    // The bottom row of the levels' frame.
    float FrameBottom() const { return 2.0f * static_cast<float>(levels_) + 6; }

protected:
    void SaveRow() override;
    void DeleteRow() override;
    QVObject* StreamRecord() const override;
    bool HoldsShownRow() const override { return editing_; }

private:
    void BuildMainPage(const std::vector<std::string>& captions);
    void BuildOptionsPage();
    void BuildGroupFields();
    void BuildButtons();
    QVTextField* AddField(int page, float column, float row, float width, const std::string& mask, int id = 0);
    void AddLabel(int page, float column, float row, const std::string& text);
    void AddLookup(int page, float left, float row, QVTextField* field, QVTextField* source, int key);

    void CodeExit(long argument);
    std::string KeyText() const;
    void ShowFoundRow(long argument);
    void ShowGroup(QVTextField* field, const char* stored, int id, long argument);
    bool WarehouseCheck();
    bool ArticleCheck(bool from);
    bool GroupCheck(bool from);
    std::string GroupKey(const std::string& text) const;
    void StoreRecord();
    void Refuse(QVTextField* field, const std::string& first, const std::string& second = "",
                const std::string& third = "");
    void SetWarehouseFilter();

    // Options, read once.
    bool managed_ = false;
    bool severalWarehouses_ = false;
    int depth_ = 3;
    int articleWidth_ = 30;
    bool numericArticles_ = false;
    int levels_ = 0;

    std::unique_ptr<QVObjTABUBICA> locations_;
    std::unique_ptr<QVObjTABMAGAZ> warehouses_;
    std::unique_ptr<GoodsGroupLevel> groups_;
    std::unique_ptr<QVObjANAMAGA> articles_;

    std::string baseTitle_;
    bool editing_ = false;
    std::string lastCode_;
    std::string emptyGroupText_;
    std::string currentGroupKey_;
    std::string groupFromKey_;
    std::string groupToKey_;
    std::string groupDescription_;

    QVTextField* code_ = nullptr;
    QVTextField* description_ = nullptr;
    QVTextField* warehouse_ = nullptr;
    QVTextField* warehouseDescription_ = nullptr;
    std::array<QVTextField*, MaxLevels> levelFields_{};
    QVCheckBox* status_ = nullptr;
    QVTextField* articleFrom_ = nullptr;
    QVTextField* articleTo_ = nullptr;
    QVTextField* articleFromDescription_ = nullptr;
    QVTextField* articleToDescription_ = nullptr;
    QVTextField* groupFrom_ = nullptr;
    QVTextField* groupTo_ = nullptr;
    QVTextField* groupFromDescription_ = nullptr;
    QVTextField* groupToDescription_ = nullptr;
    QVCheckBox* unloadsBlocked_ = nullptr;
    QVCheckBox* loadsBlocked_ = nullptr;
};
