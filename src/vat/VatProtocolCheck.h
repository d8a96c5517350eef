#pragma once
#include <string>

// The protocol sequence checks of a VAT register: the first registration of each numbering type
// (invoices 'F', debit notes 'D', credit notes 'C') against the last protocol of the previous
// period, and every registration against the one checked before it. The header line of a
// registration begins with its protocol in 7 characters.
class VatProtocolCheck {
public:
    // Which wording of the initial-test warnings: the register print's, or the check print's for
    // its first registration or for later ones.
    enum class Wording { RegisterPrint = 0, CheckLater = 1, CheckFirst = 2 };

    // The first protocol of the period and the last of the previous period for a numbering type;
    // a pair is tested only when both are given, and once.
    void SetReferences(char type, const char* first, const char* last);
    bool HasReferences(char type) const;
    void ClearReferences(char type);
    void ClearAllReferences();

    // Empties the previous line and the sequence message (a print begins).
    void Reset();

    // The initial test of a registration of the type: its warning into `warning` (untouched when
    // none); true on a finding. The type's references are emptied (all of them with single
    // numbering).
    bool InitialTest(char type, const char* headerLine, Wording wording, std::string& warning);
    // The sequence test against the previous line (none when it is empty): on a break the sequence
    // message holds message 25307, 25308 or 25309 and the answer is true.
    bool SequenceTest(const char* headerLine);

    const std::string& PreviousLine() const { return previousLine_; }
    void SetPreviousLine(const char* line) { previousLine_ = line ? line : ""; }
    const std::string& SequenceMessage() const { return sequenceMessage_; }
    void ClearSequenceMessage() { sequenceMessage_.clear(); }

    bool singleNumbering = false;

private:
    int Slot(char type) const;

    std::string first_[3];
    std::string last_[3];
    std::string previousLine_;
    std::string sequenceMessage_;
};
