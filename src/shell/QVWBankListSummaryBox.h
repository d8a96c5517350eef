#pragma once
#include "framework/QVModalWindow.h"

#include <string>

// The box that reports a bank list after it was created, printed or paid: its number, its item
// count and its total, each row only when it has something to say. Ok closes it.
class QVWBankListSummaryBox : public QVModalWindow {
public:
    static constexpr int OkCommand = 20001;

    // euro: the caller shows euro amounts; itemKind chooses between the two count captions.
    QVWBankListSummaryBox(CWindow* parent, const std::string& listNumber, int itemCount, double total, bool euro,
                          bool itemKind);

    void DoCommand(int id, long argument) override;
};
