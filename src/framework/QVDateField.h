#pragma once
#include "QVTextField.h"
#include <string>

// The field for dates: shown as dd/mm/yy or dd/mm/yyyy, stored as "YYYYMMDD". The letters O, D and
// I put in today, tomorrow and yesterday. Validate checks the date when the window asks (on the
// field exit) and widens a two-digit year typed into a four-digit field.
//
// Two-digit years are read in a sliding window: 00 to 49 are 20xx, 50 to 99 are 19xx. Leap years
// follow the Gregorian rule (a century is a leap year only when divisible by 400).
class QVDateField : public QVTextField {
public:
    QVDateField(CView* parent, const CPoint& origin, float widthInCells, bool fourDigitYear);

    void SetDate(const std::string& stored);
    std::string GetDate() const;
    short Validate();
    short IsBlank() const;
    bool HasFourDigitYear() const { return fourDigitYear_; }

    // The full year of a two-digit year.
    static int WidenYear(int twoDigitYear);
    static bool IsLeapYear(int year);
    static int DaysInMonth(int month, int year);

    int KeyFilter(int key, bool shift, bool control) override;
    void OnFocusLost() override;

private:
    void SetRelativeDay(int days);
    bool fourDigitYear_;
};
