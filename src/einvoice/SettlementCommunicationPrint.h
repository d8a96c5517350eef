#pragma once
#include <string>

class QVObjCOMLQIVA;

// The text print of the periodic VAT settlement communication: the title page once, then for each
// row its module (the VP lines). Each call gives one line of the record's print state.
class SettlementCommunicationPrint {
public:
    static constexpr int TitleLines = 28;
    static constexpr int ModuleLines = 22;

    explicit SettlementCommunicationPrint(QVObjCOMLQIVA& record) : record_(record) {}

    // The line n (from 0) of the title page, padded to 100 characters.
    std::string TitleLine(int n) const;
    // The line n (from 0) of the current row's module, padded to 100 (VP1 to 132) characters; the
    // module counter goes up after the line that shows it.
    std::string ModuleLine(int n);

private:
    static std::string Amount(double value);
    // The module's VP11, VP12 and VP14 show amounts: every month, and every quarter but the fifth.
    bool ShowsFinalAmounts() const;

    QVObjCOMLQIVA& record_;
};
