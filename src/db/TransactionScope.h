#pragma once

class QVDbase;

// The transaction of one operation that must write all or nothing. It joins the transaction the
// caller has open on the connection; when none is open it begins one of its own. What it joined it
// never ends: a failure inside a joined transaction is reported to the caller, who rolls back.
//
// With the program's transactions off (every statement commits by itself) its own transaction is
// opened by switching them on for its lifetime: Commit commits it, Rollback (or the destructor,
// when neither was called) rolls it back, and the switch is off again afterwards. With them on,
// the transaction it begins is the program's transaction that any write opens: Rollback (or the
// destructor) rolls it back, holding only this operation's work, while after Commit it stays open
// with the work in it, for the caller to commit with the rest of its save (or the commit timer).
//
//   TransactionScope scope(connection);
//   if (!FirstWrite() || !SecondWrite()) { scope.Rollback(); return false; }
//   return scope.Commit();
class TransactionScope {
public:
    explicit TransactionScope(QVDbase* connection);
    ~TransactionScope();
    TransactionScope(const TransactionScope&) = delete;
    TransactionScope& operator=(const TransactionScope&) = delete;

    // The caller's open transaction was joined.
    bool Joined() const { return kind_ == Kind::Joined; }
    // A transaction was begun here (with transactions off, one that Commit ends).
    bool Owned() const { return kind_ == Kind::Program || kind_ == Kind::Own; }
    // The statements between here and the end run in one transaction (joined or own). False only
    // when the driver offers no transactions: the statements then commit one by one.
    bool Active() const { return kind_ != Kind::None; }

    // The work succeeded: its own transaction is committed (a joined one and the program's are
    // left open). False when the commit failed; the own transaction is then rolled back.
    bool Commit();
    // The work failed: its own transaction is rolled back; a joined one is left to the caller.
    void Rollback();

private:
    enum class Kind { None, Joined, Program, Own };
    void End();

    QVDbase* connection_;
    Kind kind_ = Kind::None;
    bool ended_ = false;
};
