#pragma once
#include <string>
#include <string_view>

struct DatasetColumn;

// How a dataset value is shown: numbers of type 'D' with their decimals and Italian separators
// (1.234,50), 'I' whole numbers, 'A' dates YYYYMMDD as dd/mm/yyyy, 'H' times as hh:mm, record
// doubles written "%f" without their trailing zeros; text as it stands. A value that does not
// read as its type is shown as it stands.
class ReportValueFormat {
public:
    static std::string Format(const DatasetColumn& column, std::string_view value);
    static std::string Format(char type, int decimals, std::string_view value);
    // The number with that many decimals, ',' before them and '.' every three digits.
    static std::string Number(double value, int decimals);
    // Whether the text reads whole as a number (C locale); value receives it.
    static bool ReadNumber(std::string_view text, double& value);
    static bool IsZero(std::string_view value);
    static bool IsNumeric(const DatasetColumn& column);

private:
    static std::string Date(std::string_view value);
    static std::string Time(std::string_view value);
    static std::string RecordDouble(std::string_view value);
};
