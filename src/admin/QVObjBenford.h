#pragma once
#include "db/QVTableRecord.h"

#include <string>

class QVReportDataset;

// The digit-distribution analysis of a set of amounts: it counts the first digit, the second digit
// and the first two digits of every amount it is given, compares the counts with the shares
// Benford's law predicts and judges each of the three tests. A print feeds it its own amounts and
// appends the two analysis reports to its dataset; on its own it analyses the numbers of a text file.
class QVObjBenford : public QVTableRecord {
public:
    static constexpr int ObjectId = 10366;
    static constexpr int FileReportId = 3100;
    // A number token of the external file keeps at most this many characters.
    static constexpr int TokenLimit = 21;
    enum Test { FirstDigit = 0, SecondDigit = 1, FirstTwoDigits = 2 };

    explicit QVObjBenford(QVDbase* connection);

    // Counts one amount; the text is put in the program's number form first.
    void AddAmount(char* amount);
    // Zeroes the counts; with a report mode other than 0 adds the two reports at reportIndex and the
    // next one and declares their columns.
    void DefineReportColumns(int layoutId, int reportIndex, QVReportDataset* dataset);
    // Computes the three tests, writes their rows and footers (report mode other than 0) and keeps
    // the conformity percentages (-1 with ten amounts or fewer).
    void WriteReportRows(int reportIndex, QVReportDataset* dataset);

    // 0 computes only; 1 or 2 write the report rows (2 shows the analysis on the print it rides on).
    void SetReportMode(int mode) { reportMode_ = mode; }
    // The four visibility switches of a test (1 to 4).
    void SetSwitch(Test test, int number, bool on) { switches_[test][number - 1] = on; }
    double Count(Test test, int digits) const;
    double Deviation(Test test) const { return deviations_[test]; }
    // The judgement of a test after WriteReportRows: "1" conforming, "2" too few amounts, "3" not.
    const char* Judgement(Test test) const { return judgements_[test]; }

    int GetKeyCount() override { return 0; }
    const char* GetBrowseTitle() override { return nullptr; }
    const char* GetKeyCaption(int) override { return nullptr; }
    const char* GetKeyMask(int) override { return nullptr; }
    bool BrowseFrom(const char*, int) override { return false; }
    bool FormatBrowseLine(char*, int) override { return false; }
    bool FindByCode(const char*) override { return true; }
    // With n 0 the path of the external file to analyse.
    bool BrowseRange(const char* path, const char* unused, int n) override;
    // The analysis of the external file (kind 0) into the report dataset; the line stays empty.
    bool FormatPrintLine(char* buffer, int printKind) override;
    bool WriteRecord(FILE*) override { return true; }
    bool ReadRecord(FILE*) override { return true; }
    void ClearRecord() override;

private:
    void ZeroCounts();
    void WriteDigitRows(int report, QVReportDataset* dataset, double& chi1, double& chi2);
    void WriteTwoDigitRows(int report, QVReportDataset* dataset, double& chi12);
    // Turns a test's deviation into its conformity and judgement.
    void Judge(Test test, double count);
    void WriteFooter(int report, QVReportDataset* dataset, Test test, const char* deviationName,
                     const char* judgementName, const char* descriptionName, const char* shownName,
                     const char* hiddenName);
    void AnalyseFile(QVReportDataset* dataset);

    bool switches_[3][4];
    int reportMode_ = 1;
    double deviations_[3];
    double first_[10];
    double second_[10];
    double two_[100];
    char judgements_[3][2];
    std::string descriptions_[3];
    std::string path_;
};
