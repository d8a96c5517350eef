#include "QVDateField.h"
#include "LaunchOptions.h"
#include "TextAndAmount.h"
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {
std::string Part(const std::string& text, size_t from, size_t length) {
    std::string part = text.size() > from ? text.substr(from, length) : std::string();
    part.resize(length, ' ');
    return part;
}

bool HasInnerBlank(const std::string& part) { return part.find(' ') != std::string::npos; }
}  // namespace

QVDateField::QVDateField(CView* parent, const CPoint& origin, float widthInCells, bool fourDigitYear)
    : QVTextField(parent, origin, widthInCells, std::string()), fourDigitYear_(fourDigitYear) {
    SetMask(fourDigitYear ? "99/99/9999" : "99/99/99");
    SetTypeLetter('D');
}

int QVDateField::WidenYear(int twoDigitYear) { return twoDigitYear < 50 ? 2000 + twoDigitYear : 1900 + twoDigitYear; }

bool QVDateField::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int QVDateField::DaysInMonth(int month, int year) {
    switch (month) {
    case 2: return IsLeapYear(year) ? 29 : 28;
    case 4: case 6: case 9: case 11: return 30;
    default: return 31;
    }
}

void QVDateField::SetDate(const std::string& stored) {
    const std::string year = Part(stored, 0, 4);
    const std::string text = Part(stored, 6, 2) + "/" + Part(stored, 4, 2) + "/" + (fourDigitYear_ ? year : year.substr(2, 2));
    NLineText::SetText(text);
}

std::string QVDateField::GetDate() const {
    const std::string text = GetText();
    const std::string day = Part(text, 0, 2);
    const std::string month = Part(text, 3, 2);
    if (fourDigitYear_) {
        return Part(text, 6, 4) + month + day;
    }
    const std::string year = Part(text, 6, 2);
    if (::IsBlank(year.c_str())) {
        return "  " + year + month + day;
    }
    const int full = WidenYear(std::atoi(year.c_str()));
    return std::to_string(full / 100) + year + month + day;
}

short QVDateField::IsBlank() const {
    const std::string text = GetText();
    return ::IsBlank(Part(text, 0, 2).c_str()) && ::IsBlank(Part(text, 3, 2).c_str()) &&
           ::IsBlank(Part(text, 6, fourDigitYear_ ? 4 : 2).c_str());
}

short QVDateField::Validate() {
    std::string text = GetText();
    std::string dayPart = Part(text, 0, 2);
    std::string monthPart = Part(text, 3, 2);
    std::string yearPart = Part(text, 6, fourDigitYear_ ? 4 : 2);
    if (::IsBlank(dayPart.c_str()) && ::IsBlank(monthPart.c_str()) && ::IsBlank(yearPart.c_str())) {
        return 1;
    }
    const int day = std::atoi(dayPart.c_str());
    const int month = std::atoi(monthPart.c_str());
    int year = std::atoi(yearPart.c_str());
    if (month < 1 || month > 12 || day < 1 || day > 31) {
        return 0;
    }
    if (fourDigitYear_) {
        if (year <= 0 && yearPart.compare(0, 2, "00") != 0) {
            year = std::atoi(std::string(Today).substr(2, 2).c_str());
        }
        if (year < 100) {
            year += year <= 60 ? 2000 : 1900;
            char stored[16];
            std::snprintf(stored, sizeof stored, "%04d%02d%02d", year % 10000, month, day);
            SetDate(stored);
            text = GetText();
            yearPart = Part(text, 6, 4);
        }
        if (year > 2100 || year < 1900) {
            return 0;
        }
    } else {
        year = WidenYear(year);
    }
    // A blank among the digits (a day or month of one digit, a missing year) is no date.
    if (HasInnerBlank(dayPart) || HasInnerBlank(monthPart) || HasInnerBlank(yearPart)) {
        return 0;
    }
    return day <= DaysInMonth(month, year) ? 1 : 0;
}

void QVDateField::SetRelativeDay(int days) {
    const std::time_t when = std::time(nullptr) + static_cast<std::time_t>(days) * 86400;
    std::tm local{};
    localtime_r(&when, &local);
    char text[16];
    std::strftime(text, sizeof text, fourDigitYear_ ? "%d/%m/%Y" : "%d/%m/%y", &local);
    NLineText::SetText(text);
    SetCaret(0);
    MarkModified();
}

int QVDateField::KeyFilter(int key, bool shift, bool control) {
    if (!shift && !control) {
        switch (key) {
        case 'D': case 'd': SetRelativeDay(1); return 0;
        case 'I': case 'i': SetRelativeDay(-1); return 0;
        case 'O': case 'o': SetRelativeDay(0); return 0;
        default: break;
        }
    }
    return QVTextField::KeyFilter(key, shift, control);
}

void QVDateField::OnFocusLost() {
    if (IsEnabled()) {
        UseLook(Look::Normal);
    }
}
