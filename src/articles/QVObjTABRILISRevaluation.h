#pragma once
#include "PriceRowColumns.h"

#include <string>

// The revaluation of price-list rows by a percentage: the rows chosen by price list, article type,
// goods-group and article ranges and, per article and list, by one of four modes around a reference
// date, give new rows with a new validity date and the new prices, rounded to the goods group's
// step or to the currency's price decimals. The rows read stay as they are. The new rows are
// written all in one transaction: a failure leaves no list half revalued.
class QVObjTABRILISRevaluation : public PriceRowColumns {
public:
    static constexpr int ObjectId = 10104;

    // What a run selects and how it changes the prices. Empty texts restrict nothing.
    struct Selection {
        std::string list;
        std::string articleType;
        std::string groupFrom;
        std::string groupTo;
        std::string articleFrom;
        std::string articleTo;
        std::string referenceDate;
        std::string newDate;
        double percent = 0;
        // 1 every row (after the reference date when one is given), 2 from the reference date on,
        // 3 in force at the reference date, 4 the latest price.
        int mode = 3;
    };
    enum class Rounding { Nearest = 0, Up = 1, Down = 2 };

    // groupLevel: 0 groups, 1 families, 2 sub-families (the rounding steps come from each row's
    // goods group), 3 no goods groups (the caller sets the steps).
    QVObjTABRILISRevaluation(QVDbase* company, QVDbase* common, int groupLevel);

    // 1 when rows of the selection already carry the new date, 0 when none does, -1 when the
    // question could not be answered.
    int ExistsAtDate(const Selection& selection);
    // 1 done, 0 nothing selected, -1 failed (nothing written).
    int Revalue(const Selection& selection);

    void ClearRecord() override;
    int GetKeyCount() override { return 0; }
    const char* GetBrowseTitle() override { return nullptr; }
    const char* GetKeyCaption(int) override { return nullptr; }
    const char* GetKeyMask(int) override { return nullptr; }
    bool BrowseFrom(const char*, int) override { return false; }
    bool FormatBrowseLine(char*, int) override { return false; }
    bool FindByCode(const char*) override { return false; }
    bool BrowseRange(const char*, const char*, int) override { return false; }

    // Set by the caller before a run.
    Rounding RoundingMode = Rounding::Nearest;
    // The steps of the prices without currency and of those in the base currency; with goods
    // groups each row brings its group's.
    double RoundingStep = 0;
    double EuroRoundingStep = 0;
    // The company's price decimals of the base currency (option 10609) and of the other prices
    // (option 10602), for the rounding up or down without a step.
    int BasePriceDecimals = 2;
    int OtherPriceDecimals = 0;

    // The joined columns of the row read.
    char GroupCode[10];
    char GroupStatus[2];
    char ArticleCode[31];
    char ArticleGroup[10];
    char ArticleType[2];
    char ArticleStatus[2];
    char ListCode[6];
    char ListCurrency[4];
    char ListBands[2];
    char ListDiscounts[2];

private:
    std::string Condition(const Selection& selection) const;
    bool WriteWorkLine(std::FILE* file, double percent, const std::string& newDate);
    double NewPrice(double price, double percent) const;
    bool InsertFromWorkFile(const std::string& path);
    bool ReadWorkLine(const std::string& line);

    int groupLevel_;
};
