#pragma once
#include "SettlementAmounts.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

// The lines of the VAT summary of a period (taxable and tax by register type, register and VAT
// code) and of the two communication check prints (taxable and tax by register and VAT code of the
// rows whose document type the communication takes). Rows are fed in the order of the selection:
// register type, register, VAT code.
class VatSummaryLines {
public:
    struct Row {
        char registerType = ' ';
        std::string registerCode;
        std::string registerDescription;
        std::string vatCode;
        double taxable = 0;
        double tax = 0;
    };
    struct VatCode {
        bool found = false;
        std::string description;
        double rate = 0;
        std::string nature;  // NATURAEX when given, else NATURA
    };
    using CodeLookup = std::function<VatCode(const std::string& code)>;

    // Catalogue numbers.
    static constexpr int PurchasesHeading = 24018;
    static constexpr int SalesHeading = 24019;
    static constexpr int ReceiptsHeading = 24020;
    static constexpr int TotalMessage = 24021;
    static constexpr int PurchasesTotal = 24022;
    static constexpr int SalesTotal = 24023;
    static constexpr int ReceiptsTotal = 24024;
    static constexpr int UnknownCode = 24093;

    // Told of every code line of a check print: the register and code of the line, the code's data
    // and the line's totals.
    using CheckLineSink = std::function<void(const Row& key, const VatCode& code, double taxable, double tax)>;

    // lookup: null when no VAT-code table is attached.
    VatSummaryLines(const SettlementAmounts& amounts, CodeLookup lookup);

    // The summary (print kind 0), 132 characters a line.
    void AddSummaryRow(const Row& row);
    std::vector<std::string> FinishSummary();

    // A check print (kinds 30 and 31), 220 characters a line: counts tells whether the row's document
    // type is taken (and, for a sales register, the row has no linked register).
    void AddCheckRow(const Row& row, bool counts);
    void SetCheckLineSink(CheckLineSink sink) { checkSink_ = std::move(sink); }
    std::vector<std::string> FinishCheck();

private:
    struct Totals {
        double taxable = 0;
        double tax = 0;
    };
    void CloseSummaryCode();
    void CloseSummaryRegister();
    void CloseSummaryType();
    void CloseCheckCode();
    void CloseCheckRegister();
    std::string Amount(double value) const;
    void Line(const std::string& text, size_t width);

    SettlementAmounts amounts_;
    CodeLookup lookup_;
    CheckLineSink checkSink_;
    std::vector<std::string> lines_;
    bool open_ = false;
    Row current_;
    std::string lastRegisterPrinted_;
    bool codeCounted_ = false;
    Totals code_;
    Totals register_;
    Totals type_;
};
