#pragma once
#include <string>

class QVObjMOVCO;
class DueDateSchedulePrint;

// The due-date schedule grouped by agent (print kind 31), one line a call over a schedule
// selection ordered by agent: per agent a heading (code and name), its due dates in the plain
// schedule's detail lines, a separator and the agent's total lines (with the collection layout the
// collected and not-collected totals first), then a page break before the next agent. The print
// ends with the total of the last agent; there is no grand total. The detail pieces and amount
// rules are the plain schedule's, except that an unpaid item's expired amount is collected or not
// by the collection rule like any other row.
class AgentSchedulePrint {
public:
    AgentSchedulePrint(QVObjMOVCO& record, DueDateSchedulePrint& plain) : record_(record), plain_(plain) {}

    // A new print (the selections call it).
    void Reset() { started_ = false; }
    // One line into buffer; true with the last one.
    bool FormatLine(char* buffer);

private:
    std::string Heading(unsigned short message);
    std::string StateZeroLine();
    std::string AgentTotalLine(bool closing);
    void ClearAgentTotals();

    QVObjMOVCO& record_;
    DueDateSchedulePrint& plain_;
    bool started_ = false;
};
