#pragma once
#include <string>

class QVObjCOMLQIVA;
class QVReportDataset;

// The text print of the periodic VAT settlement communication: the title page once, then for each
// row its module (the VP lines). Each call gives one line of the record's print state.
class SettlementCommunicationPrint {
public:
    static constexpr int TitleLines = 28;
    static constexpr int ModuleLines = 22;

    explicit SettlementCommunicationPrint(QVObjCOMLQIVA& record);

    // The line n (from 0) of the title page, padded to 100 characters.
    std::string TitleLine(int n) const;
    // The line n (from 0) of the current row's module, padded to 100 (VP1 to 132) characters; the
    // module counter goes up after the line that shows it.
    std::string ModuleLine(int n);

    // With graphical reports on, the dataset of the print: report 0 a row for the title page, report
    // 1 ("Dettaglio Moduli") a row per module; called before the line of the same number.
    void FillTitleDataset(int n);
    void FillModuleDataset(int n);

private:
    void PrepareDataset();
    // A row of the report with the record's columns; the advance method only on an advance module.
    void NewRecordRow(int report);
    static std::string Amount(double value);
    // The module's VP11, VP12 and VP14 show amounts: every month, and every quarter but the fifth.
    bool ShowsFinalAmounts() const;

    QVObjCOMLQIVA& record_;
    QVReportDataset* dataset_ = nullptr;
};
