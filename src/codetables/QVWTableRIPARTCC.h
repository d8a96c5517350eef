#pragma once
#include "CodeTableWindow.h"

#include <memory>
#include <string>
#include <vector>

class QVListBox;
class QVNumberField;
class QVObjCENTRCOS;
class QVObjPIACON;
class QVObjRIPARTCC;

// The allocation keys of an apportionable cost centre: lines of a target cost centre and its
// percentage, by account or without one, whose percentages add up to 100 for each account (within
// 0.0001). At most 999 lines. The save replaces every row of the key in one transaction; a write
// that fails rolls it all back and keeps the lines as the user left them.
class QVWTableRIPARTCC : public CodeTableWindow {
public:
    static constexpr int TargetId = 2;
    static constexpr int PercentId = 3;
    static constexpr int AccountId = 4;
    static constexpr int ByAccountId = 10001;
    static constexpr int LinesId = 15001;
    static constexpr int MaxLines = 999;

    // One line of the key: the account in key form (blank without accounts), the target cost
    // centre, the percentage (two decimals) and the two descriptions shown.
    struct Line {
        std::string account;
        std::string accountDescription;
        std::string target;
        std::string targetDescription;
        double percent = 0;

        // The line as the list shows it, in fixed columns.
        std::string Text() const;
    };

    QVWTableRIPARTCC(bool numericAccounts, int accountWidth);
    ~QVWTableRIPARTCC() override;

    void DoCommand(int id, long argument) override;

    const std::vector<Line>& Lines() const { return lines_; }
    QVListBox* LineList() const { return list_; }
    QVTextField* TargetField() const { return target_; }
    QVTextField* AccountField() const { return account_; }
    QVNumberField* PercentField() const { return percent_; }
    QVCheckBox* ByAccountBox() const { return byAccount_; }

protected:
    void AddOwnControls() override;
    void ResetOwnFields() override;

private:
    QVObjRIPARTCC* Keys() const;
    void SourceExit(long argument);
    void LoadKey();
    bool TargetExit();
    void PercentExit();
    bool AccountExit();
    void ByAccountRule();
    void AddLine();
    void RemoveLine();
    void ShowSelectedLine();
    void SaveKey();
    bool WriteKey(const std::string& source);
    void DeleteKey();
    void EnableLineControls(bool on);
    void AfterLineChange();
    void RefuseSource(int first, int second);
    // The totals of the lines per account, in the order the accounts first appear.
    std::vector<std::pair<std::string, double>> Totals() const;
    void ShowLines();
    void FocusLineStart();

    std::unique_ptr<QVObjCENTRCOS> centres_;
    std::unique_ptr<QVObjPIACON> accounts_;
    std::vector<Line> lines_;
    bool keyFound_ = false;
    bool targetValid_ = false;
    QVCheckBox* byAccount_ = nullptr;
    QVTextField* account_ = nullptr;
    QVTextField* accountDescription_ = nullptr;
    QVTextField* target_ = nullptr;
    QVTextField* targetDescription_ = nullptr;
    QVNumberField* percent_ = nullptr;
    QVButton* add_ = nullptr;
    QVButton* remove_ = nullptr;
    QVListBox* list_ = nullptr;
};
