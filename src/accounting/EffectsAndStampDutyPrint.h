#pragma once
#include <string>

class QVObjMOVCO;

// The suspended-effects run and the stamp-duty line of the bound books, one line a call through
// the record's print operation. Kinds 2000 and 2001 list the effects of the caller's work file, one
// line each; kind 2001 also suspends each listed due-date row (its amounts off the account balance,
// SOSPESO_SN 'S'), a group of effects closed by a 'P' line at a time. A group runs in the caller's
// transaction when one is open, else in one of the print's own, committed at its 'P' line (or at
// the end of the file); a row that cannot be suspended rolls back the group the print began, shows
// the error and ends the print. Kind 2010 is the one stamp-duty line.
class EffectsAndStampDutyPrint {
public:
    explicit EffectsAndStampDutyPrint(QVObjMOVCO& record) : record_(record) {}
    ~EffectsAndStampDutyPrint();

    // One line into buffer; true with the last one (or when the print ended early).
    bool FormatLine(char* buffer, int kind);

private:
    bool EffectLine(char* buffer, bool activate);
    bool StampDutyLine(char* buffer);
    bool Suspend(const std::string& line);
    void BeginGroup();
    bool CommitGroup();
    void RollbackGroup();

    QVObjMOVCO& record_;
    bool groupOwned_ = false;        // the open group's transaction was begun here
    bool transactionsSwitched_ = false;  // ... with the program's transactions switched on for it
};
