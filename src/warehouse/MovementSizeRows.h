#pragma once

// The size rows that a movement row with sizes keeps beside it (one row of per-size quantities per
// movement row). The movement record reaches them only through this interface, so that the size
// table's own record class plugs in where it is built.
class MovementSizeRows {
public:
    virtual ~MovementSizeRows() = default;
    // The size row of the movement row NUMERO (7) + RIGA (5); false when it is missing.
    virtual bool Find(const char* code) = 0;
    virtual void Lock() = 0;
    virtual void Unlock() = 0;
    // Deletes the size row found last; false when the delete failed.
    virtual bool Remove() = 0;
};
