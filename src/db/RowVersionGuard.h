#pragma once
#include <cstddef>
#include <string>
#include <vector>

class QVObject;

// Keeps two users from overwriting each other unnoticed. A row read by its unique identifier (a
// FindByCode, any read that stores the identifier) leaves here an image of the values read: the
// columns of the written table, texts without their trailing blanks, NULL marked as such. Update
// and Delete by that identifier then first lock the row again (SELECT ... FOR UPDATE on
// PostgreSQL; on SQLite the file's write lock, taken before anything is read) and compare it with
// the image, inside the caller's transaction or one of their own (TransactionScope):
// - the row is gone, or differs from the image: nothing is written, error ErrRowChanged, and the
//   message names the user and the time of the other change where the table has UTENTE/ULT_AGG;
// - the identifier names more than one row (codes repeat without the unique index), or the write
//   changed other than exactly one row: nothing stays written (the own transaction is rolled
//   back; a joined one fails to its caller, who rolls back), error ErrSeveralRows.
// After a successful update the image is read again from the row as written, so a second save of
// the same form is not refused; after a delete nothing is held.
//
// A class that sets the identifier itself after a read of its own must do so before it changes a
// bound buffer: the image is taken from the buffers of the row just fetched. An identifier set
// with no row fetched (a write by condition) holds no image, and the write runs unchecked.
class RowVersionGuard {
public:
    // The object's identifier was set (or set again): the image of the row it names is taken from
    // the buffers when they hold the row just fetched, kept when the identifier is the one the
    // image belongs to, dropped otherwise.
    void Follow(const QVObject& object);
    void Forget();
    bool Holds() const { return held_; }
    // The image belongs to the row of that identifier.
    bool Names(const char* identifier) const { return held_ && identifier_ == identifier; }

    // Runs the UPDATE or DELETE built in the statement buffer as the checked write described above.
    bool Write(QVObject& object, bool throughConnection, bool deleting);

private:
    enum class Verdict { Same, Changed, Gone, Several, Failed };
    // The row as it stands in the database, read apart from the object's buffers.
    struct Reading {
        std::string image;
        std::string user;
        std::string time;
        int rows = 0;
    };

    void Capture(const QVObject& object);
    static bool HoldsFetchedRow(const QVObject& object);
    bool TakeWriteLock(QVObject& object, void* hstmt) const;
    bool Read(QVObject& object, bool lock, Reading& reading) const;
    bool Fetch(QVObject& object, void* hstmt, Reading& reading) const;
    Verdict LockAndCompare(QVObject& object, Reading& current) const;
    static long long RowsWritten(const QVObject& object, bool throughConnection);
    void Refuse(QVObject& object, Verdict verdict, const Reading& current) const;
    void ReportStatementFailure(QVObject& object, void* hstmt) const;

    bool held_ = false;
    int table_ = -1;
    std::vector<size_t> columns_;
    std::string identifier_;
    std::string image_;
};
