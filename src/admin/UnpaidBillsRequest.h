#pragma once

// What a due-date schedule or journal print hands to QVObjMOVCOCFVEN::SumUnpaidBills: its period
// condition with the length of its own part, its grouping modes and filters, and the two
// twelve-month arrays the unpaid amounts are spread over. The print keeps one beside its rows.
struct UnpaidBillsRequest {
    // The print's own period condition is the first periodLength characters of the condition
    // text; what follows it is the print's join tail (" AND MOVCO.SOTTOCONTO=CFVEN.CODCF") or
    // nothing.
    int periodLength = 0;
    // Grouping by agent, with the agent of the group being printed.
    bool agentGrouping = false;
    char agentCode[9] = "";
    // The print's second grouping mode (by currency and due date).
    bool secondGrouping = false;
    char currencyCode[4] = "";
    // One due date only; emptied once the print has reached the end of its own rows.
    bool singleDueDate = false;
    char dueDate[9] = "";
    bool endOfRows = false;
    // Filled month by month (slot 0 January) when the object was built with the due-date flag.
    double monthTotals[12] = {};
    double monthBalances[12] = {};
};
