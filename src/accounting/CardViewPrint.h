#pragma once

class QVObjMOVCO;

// The print of what the account card window shows (print kind 99): the window's list lines, read
// from its file of 221-byte records exactly as it built them, then the closing balances. The
// window hands the file, the line count and the closing amounts to the record
// (SetCardViewContext); nothing is read from the database.
class CardViewPrint {
public:
    static constexpr int LineWidth = 220;
    static constexpr int RecordSize = 221;

    explicit CardViewPrint(QVObjMOVCO& record) : record_(record) {}

    // One line into buffer; true with the last one.
    bool FormatLine(char* buffer);

private:
    bool ReadLine(char* line);
    void BlankReferences(char* line) const;
    bool Closing(char* buffer);
    void ClosingAmount(char* buffer, unsigned short message, double amount) const;
    bool Finish(char* buffer);

    QVObjMOVCO& record_;
    int linesPrinted_ = 0;
};
