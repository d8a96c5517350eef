#pragma once
#include <string>

class QVObjMOVCO;
class CustomerSchedulePrint;

// The due-date schedule grouped by agent and, within each agent, by customer (print kind 41), one
// line a call over a schedule selection ordered by agent and account: agent headings, the
// customers' due dates in the customer schedule's detail lines, a total per customer (with the
// collection layout also its expired amount), a total per agent after a separator, a page break
// before each new agent, and the grand total at the end.
class AgentCustomerSchedulePrint {
public:
    AgentCustomerSchedulePrint(QVObjMOVCO& record, CustomerSchedulePrint& customer)
        : record_(record), customer_(customer) {}

    // A new print (the selections call it).
    void Reset() { previousAccount_.clear(); }
    // One line into buffer; true with the last one.
    bool FormatLine(char* buffer);

private:
    std::string StateZeroLine();
    std::string DetailLine();
    std::string AgentHeading();
    std::string CustomerHeading() const;
    std::string Separator() const;
    std::string DoubleRule() const;
    std::string TotalLine(const char* label, double expired, double toFallDue, double collected,
                          double notCollected) const;
    std::string CustomerTotal();
    std::string CustomerExpiredLine();
    std::string AgentTotal(bool nextAgent);
    bool Step(std::string& line);

    QVObjMOVCO& record_;
    CustomerSchedulePrint& customer_;
    std::string previousAccount_;
};
