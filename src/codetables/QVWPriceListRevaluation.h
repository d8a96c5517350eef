#pragma once
#include "RowFormWindow.h"

#include <array>
#include <memory>
#include <string>

class GoodsGroupLevel;
class QVAmountField;
class QVDateField;
class QVListButton;
class QVNumberField;
class QVObjANAMAGA;
class QVObjTABRILISRevaluation;
class QVObjTABTELIS;
class QVRadioButton;
class QVTextField;

// The bulk revaluation of price lists: the selection (a price list or all, goods groups, articles,
// an article type), the percentage, the mode around a reference date, the rounding and the validity
// date of the new prices. Esegui asks, refuses a run whose new date already has rows (or when that
// cannot be told), and has the revaluation record write the new rows in one transaction.
class QVWPriceListRevaluation : public RowFormWindow {
public:
    static constexpr int ReferenceDateId = 1;
    static constexpr int GroupFromId = 2;
    static constexpr int GroupToId = 3;
    static constexpr int ArticleFromId = 4;
    static constexpr int ArticleToId = 5;
    static constexpr int PercentId = 6;
    static constexpr int ListId = 7;
    static constexpr int NewDateId = 111;
    static constexpr int RoundingIds[3] = {14075, 14076, 14077};
    static constexpr int ModeIds[4] = {15001, 15002, 15003, 15004};
    static constexpr int RunCommand = 20054;

    // articleWidth and numericArticles: the company's article codes; depth: its goods-group depth
    // (0 groups, 1 families, 2 sub-families, 3 none).
    QVWPriceListRevaluation(int articleWidth, bool numericArticles, int depth);
    ~QVWPriceListRevaluation() override;

    void DoCommand(int id, long argument) override;
    void ResetForm() override;

    QVDateField* ReferenceDate() const { return referenceDate_; }
    QVDateField* NewDate() const { return newDate_; }
    QVNumberField* PercentField() const { return percent_; }
    QVTextField* ListField() const { return list_; }
    QVTextField* ListDescription() const { return listDescription_; }
    QVTextField* GroupFrom() const { return groupFrom_; }
    QVTextField* GroupTo() const { return groupTo_; }
    QVTextField* ArticleFrom() const { return articleFrom_; }
    QVTextField* ArticleTo() const { return articleTo_; }
    QVListButton* TypeList() const { return type_; }
    QVRadioButton* ModeButton(int i) const { return modes_[static_cast<size_t>(i)]; }
    QVRadioButton* RoundingButton(int i) const { return rounding_[static_cast<size_t>(i)]; }
    QVAmountField* RoundingAmount() const { return roundingAmount_; }

private:
    void BuildOptionsPage();
    void BuildSelectionPage();
    QVTextField* AddField(int page, float column, float row, float width, const std::string& mask, int id, int help);
    void AddLabel(int page, float column, float row, int message);
    void AddRange(float row, int label, QVTextField*& field, QVTextField*& description, float width,
                  const std::string& mask, int id, int help, QVObject* search);
    void RunRule();
    void ModeChosen(int index);
    void ListCheck();
    void RangeCheck(bool groups, bool from);
    bool IsRangeInverted(QVTextField* from, QVTextField* to) const;
    void ShowGroupDescription(QVTextField* code, QVTextField* description);
    void ShowArticleDescription(QVTextField* code, QVTextField* description);
    void ResetRoundingAmount();
    void Run();
    std::string GroupKey(const std::string& text) const;
    std::string ArticleKey(const std::string& text) const;
    bool ListInBaseCurrency() const;

    int articleWidth_;
    bool numericArticles_;
    int depth_;
    bool euroSwitch_;
    bool currencyDecimals_;
    std::string emptyGroup_;

    std::unique_ptr<QVObjTABRILISRevaluation> revaluation_;
    std::unique_ptr<QVObjTABTELIS> lists_;
    std::unique_ptr<QVObjANAMAGA> articles_;
    std::unique_ptr<GoodsGroupLevel> groups_;

    QVDateField* referenceDate_ = nullptr;
    QVDateField* newDate_ = nullptr;
    QVNumberField* percent_ = nullptr;
    std::array<QVRadioButton*, 4> modes_{};
    std::array<QVRadioButton*, 3> rounding_{};
    QVTextField* list_ = nullptr;
    QVTextField* listDescription_ = nullptr;
    QVTextField* groupFrom_ = nullptr;
    QVTextField* groupFromDescription_ = nullptr;
    QVTextField* groupTo_ = nullptr;
    QVTextField* groupToDescription_ = nullptr;
    QVTextField* articleFrom_ = nullptr;
    QVTextField* articleFromDescription_ = nullptr;
    QVTextField* articleTo_ = nullptr;
    QVTextField* articleToDescription_ = nullptr;
    QVListButton* type_ = nullptr;
    QVAmountField* roundingAmount_ = nullptr;
};
