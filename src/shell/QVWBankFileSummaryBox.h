#pragma once
#include "framework/QVModalWindow.h"

#include <string>

// The answer of the last bank file summary box: 0 for Ok and No, 1 for Si.
extern short BankFileSummaryAnswer;

// The box shown before the bank file of a list is written: the list number, its total and item
// count, the output folder and the file name. Si and No are there but hidden: Ok answers 0.
class QVWBankFileSummaryBox : public QVModalWindow {
public:
    static constexpr int OkCommand = 20001;
    static constexpr int YesCommand = 20003;
    static constexpr int NoCommand = 20004;

    QVWBankFileSummaryBox(CWindow* parent, const std::string& listNumber, int itemCount, double total,
                          const std::string& folder, const std::string& fileName, bool itemKind, bool euro);

    void DoCommand(int id, long argument) override;
};

// Runs the box over the window and returns its answer.
short ShowBankFileSummary(CWindow* window, const std::string& listNumber, int itemCount, double total,
                          const std::string& folder, const std::string& fileName, bool itemKind, bool euro);
