#pragma once

class QVDbase;

// The transaction of one checked write: joins the transaction the caller has open on the
// connection, or begins one of its own when none is open. Only its own transaction is ended here:
// a failure inside a joined one is left to the caller, who rolls back.
//
// With the program's transactions enabled, the write's own transaction is the program transaction
// that every write opens (it stays open after success, as after any write, until the caller or the
// commit timer ends it) and it is rolled back on failure. With them off, where every statement
// commits by itself, the write runs in a driver transaction of its own, committed on success.
class WriteTransaction {
public:
    explicit WriteTransaction(QVDbase* connection);
    ~WriteTransaction();
    WriteTransaction(const WriteTransaction&) = delete;
    WriteTransaction& operator=(const WriteTransaction&) = delete;

    // True when the caller's transaction was joined.
    bool Joined() const { return kind_ == Kind::Joined; }
    // The write succeeded: its own driver transaction is committed. False when that commit failed.
    bool Complete();
    // The write failed: its own transaction is rolled back; a joined one is left to the caller.
    void Abandon();

private:
    enum class Kind { None, Joined, Program, Driver };
    QVDbase* connection_;
    Kind kind_ = Kind::None;
    bool ended_ = false;
};
