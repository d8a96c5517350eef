#pragma once
#include <cstdint>
#include <vector>

class QVObject;

// The INSERT of a record's declared columns (of its first table), prepared once on a statement of
// its own and executed once per row with the record's buffers bound as parameters. The statement
// is counted with the connection's statements for as long as it is held.
//
// The record's column buffers are bound as the parameters (once: they do not move); before each
// execution every text is padded with spaces to its full width in the record's own buffer, and is
// passed as a text, never as NULL (unless the insert writes blank texts as NULL); a number as a double. A text holding a byte that Windows-1252 leaves unassigned is refused as the record's own
// writes refuse it. A write opens the program's transaction as any write of the connection does.
class PreparedInsert {
public:
    enum { ErrNone = 0, ErrAllocStatement = 5, ErrPrepare = 7 };

    // blankAsNull: a blank text is written as NULL, as the record's own Append writes it.
    explicit PreparedInsert(QVObject& record, bool blankAsNull = false);
    ~PreparedInsert();
    PreparedInsert(const PreparedInsert&) = delete;
    PreparedInsert& operator=(const PreparedInsert&) = delete;

    // 5: no statement could be allocated; 7: the statement did not prepare (Execute then fails).
    int GetErrorCode() const { return errorCode_; }
    bool HoldsStatement() const { return hstmt_ != nullptr; }
    // The statement text ("INSERT INTO T (A,B) VALUES (?,?)").
    const char* GetText() const { return text_.data(); }
    // Inserts the record's current values; false when there is no statement, a binding or the
    // execution failed (the driver's message is posted to the error box).
    bool Execute();
    // Gives the statement back to the connection; Execute then fails.
    void Free();

private:
    void PadTexts();
    bool Bind();
    bool RefuseUnassignedBytes() const;
    void MarkBlankTexts();

    QVObject& record_;
    void* hstmt_ = nullptr;
    int errorCode_ = ErrNone;
    std::vector<char> text_;
    std::vector<int> columns_;          // the record's column indexes of the first table
    std::vector<int64_t> indicators_;   // SQLLEN of each parameter
    bool bound_ = false;
    bool blankAsNull_ = false;
};
