#pragma once
#include "RowFormWindow.h"

#include <memory>
#include <string>

class QVButton;
class QVCheckBox;
class QVDateField;
class QVObjTABRILIS;
class QVObjTABTELIS;
class QVObjTABVALUT;
class QVRadioButton;
class QVTextField;

// The price-list headers (table TABTELIS): kind, description, currency, validity, VAT-inclusive
// prices, the list that follows, and whether the prices come by quantity bands or carry discounts,
// the two boxes checked against the price rows of the list. A list is deleted with its price rows
// in one transaction, after the question of every deletion or, when the list has rows, after the
// question that says so; a count of the rows that fails refuses the deletion.
class QVWTableTABTELIS : public RowFormWindow {
public:
    static constexpr int CodeFieldId = 1;
    static constexpr int FollowingId = 2;
    static constexpr int CurrencyId = 3;
    static constexpr int FirstDateId = 4;
    static constexpr int LastDateId = 5;
    static constexpr int PurchaseId = 10001;
    static constexpr int SalesId = 10002;
    static constexpr int BandsId = 10003;
    static constexpr int DiscountsId = 15020;
    static constexpr int HookCode = 6;
    static constexpr int SaveLookUp = -999;

    QVWTableTABTELIS();
    ~QVWTableTABTELIS() override;

    void DoCommand(int id, long argument) override;
    void ResetForm() override;
    // The number of price rows of the list: 0 none, -1 the count failed.
    long PriceRowCount(const std::string& code);

    QVTextField* CodeField() const { return code_; }
    QVTextField* DescriptionField() const { return description_; }
    QVTextField* FollowingField() const { return following_; }
    QVTextField* FollowingDescription() const { return followingDescription_; }
    QVTextField* CurrencyField() const { return currency_; }
    QVTextField* CurrencyDescription() const { return currencyDescription_; }
    QVDateField* FirstDate() const { return firstDate_; }
    QVDateField* LastDate() const { return lastDate_; }
    QVRadioButton* PurchaseRadio() const { return purchase_; }
    QVRadioButton* SalesRadio() const { return sales_; }
    QVCheckBox* VatInclusiveBox() const { return vatInclusive_; }
    QVCheckBox* StatusBox() const { return status_; }
    QVCheckBox* BandsBox() const { return bands_; }
    QVCheckBox* DiscountsBox() const { return discounts_; }
    bool IsEditing() const { return editing_; }
    const std::string& BaseTitle() const { return baseTitle_; }

protected:
    void SaveRow() override;
    void DeleteRow() override;
    QVObject* StreamRecord() const override;
    bool HoldsShownRow() const override { return editing_; }

private:
    void BuildControls();
    QVTextField* AddField(float column, float row, float width, const std::string& mask, int id, int help);
    void AddLabel(float column, float row, const std::string& text);
    void AddLookup(float left, float row, QVTextField* field, QVTextField* source, int key, short enabled);
    void CodeExit(long argument);
    void ShowFoundRow();
    void ShowKind(const char* kind);
    void FollowingCheck();
    void CurrencyCheck();
    void DateCheck(QVDateField* field, int message);
    void BandsSwitched();
    void StoreRecord();
    void MoveFocusBack(QVTextField* field, QVTextField* description);
    void EnableSaveUnlessMoved();

    std::unique_ptr<QVObjTABTELIS> lists_;
    std::unique_ptr<QVObjTABTELIS> followingLists_;
    std::unique_ptr<QVObjTABVALUT> currencies_;
    std::unique_ptr<QVObjTABRILIS> prices_;
    std::string baseTitle_;
    bool editing_ = false;
    std::string lastCode_;
    bool euroSwitch_ = false;
    bool euroMode_ = false;
    bool focusMoved_ = false;

    QVTextField* code_ = nullptr;
    QVTextField* description_ = nullptr;
    QVTextField* following_ = nullptr;
    QVTextField* followingDescription_ = nullptr;
    QVTextField* currency_ = nullptr;
    QVTextField* currencyDescription_ = nullptr;
    QVDateField* firstDate_ = nullptr;
    QVDateField* lastDate_ = nullptr;
    QVRadioButton* purchase_ = nullptr;
    QVRadioButton* sales_ = nullptr;
    QVCheckBox* vatInclusive_ = nullptr;
    QVCheckBox* status_ = nullptr;
    QVCheckBox* bands_ = nullptr;
    QVCheckBox* discounts_ = nullptr;
};
