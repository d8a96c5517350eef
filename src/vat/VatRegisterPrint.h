#pragma once
#include "VatProtocolCheck.h"
#include "VatRateTotals.h"

#include <cstdio>
#include <memory>
#include <string>

class DescriptionLookup;
class QVDbase;
class QVObjMOVIVA;
class QVReportDataset;

// The legal VAT register print of one register over the selected VAT rows: a header line and one
// line per VAT row for every registration, protocol warnings on trial prints, the legend of the
// VAT document types, the end text and the summaries by VAT code and by competence month, with
// the progressive totals ahead when asked. It walks the record's selection itself and keeps its
// line state between calls: one line per call, true when the print is complete.
//
// Kinds: 0 trial, 1 definitive, 10 and 11 the same without the blank line between registrations,
// 998 and 999 (graphical reports, an empty period) print like 11 in text. Kind 12 is the protocol
// check print: only the registrations around each break of the protocol sequence, then the
// warnings of the period's first protocols by numbering type and the legend.
class VatRegisterPrint {
public:
    explicit VatRegisterPrint(QVObjMOVIVA& rows);
    ~VatRegisterPrint();
    VatRegisterPrint(const VatRegisterPrint&) = delete;
    VatRegisterPrint& operator=(const VatRegisterPrint&) = delete;

    static bool IsRegisterKind(int kind);

    // A new print on the connection of the lookups: every state and total back to the start.
    void Begin(QVDbase* connection);
    bool FormatPrintLine(char* buffer, int kind);
    // Adds the current row to the totals by VAT code.
    void AccumulateVatTotals();
    // The progressive totals accumulated so far print ahead of the rows.
    void StartWithProgressiveTotals() { state_ = 500; }

    // The registrations the definitive print has printed, one NUMERO a line, from the start; null
    // when it printed none.
    FILE* PrintedNumbers();
    // True when the list of printed registrations could not be kept: nothing may be marked.
    bool PrintedListLost() const { return printedLost_; }

    VatRateTotals& Totals() { return totals_; }
    VatProtocolCheck& Protocol() { return protocol_; }

    // The record was cleared: the next print declares the graphical sub-reports and the check
    // print tests its first registration against the previous period.
    void ArmForNewRecord();

    bool receiptsRegister = false;
    bool registerColumn = false;
    // The register carries the numbering of its pages (the company's register-numbering option).
    bool registerNumbering = false;

private:
    bool Trial() const { return kind_ == 0 || kind_ == 10; }
    int Decimals() const;
    std::string Amount(double value, int decimals) const;
    void HeaderLine(char* line, bool marks);
    void RowAmounts(char* line);
    void RecordPrinted();
    bool AfterRow();
    void CheckRegisterProtocol(const char* line);
    bool Rows(char* line);
    bool Warnings(char* line);
    bool Legend(char* line);
    bool Totals(char* line, int base);
    void RateLine(char* line, int rate, int column, int unknownMessage);
    bool CompetenceHeading(char* line, int base);
    bool EndTotals(char* line, int base, bool lineFree);
    bool ErrorNote(char* line);
    bool CheckPrint(char* line);
    QVReportDataset* Dataset() const;
    bool GraphicalSetup(int requestedKind, bool progressive);
    void DeclareLegend(QVReportDataset& dataset, int layout);
    void CheckPrintSetup();
    void CheckDatasetRow(const char* printed);
    void CheckDatasetWarning(const char* warning);
    void DatasetHeader();
    void DatasetRate(int report, int rate, int column, const std::string& description);
    std::string RateDescription(int rate, int unknownMessage) const;
    bool CheckRows(char* line);
    void CheckProtocolListEntry(const char* line);
    bool LegendLine(char* line, bool first);

    QVObjMOVIVA& rows_;
    QVDbase* connection_ = nullptr;
    int kind_ = 0;
    int state_ = 0;
    std::string previousNumber_;
    std::string messageLine_;
    bool anomalyPending_ = false;
    bool anomaliesSeen_ = false;
    VatRateTotals totals_;
    VatProtocolCheck protocol_;
    int rowIndex_ = 0;
    int monthIndex_ = 1;
    std::unique_ptr<DescriptionLookup> documentTypes_;
    std::unique_ptr<DescriptionLookup> rates_;
    FILE* printed_ = nullptr;
    bool printedLost_ = false;
    bool ended_ = false;
    bool subReportsPending_ = true;
    int emptyRegisterMode_ = 0;
    int legendPair_ = 0;
    std::string breakCode_;
    std::string summaryHeading_;
    // The protocol check print (kind 12).
    int checkState_ = 0;
    bool initialCheckPending_ = true;
    std::string currentLine_;
    std::string typeLines_[3];  // D, F, C
};
