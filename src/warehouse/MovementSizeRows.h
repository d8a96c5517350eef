#pragma once

// The size rows that a movement row with sizes keeps beside it (one row of per-size quantities per
// movement row). The movement record reaches them only through this interface, so that the size
// table's own record class plugs in where it is built.
class MovementSizeRows {
public:
    static constexpr int Sizes = 20;
    virtual ~MovementSizeRows() = default;
    // The size row of the movement row NUMERO (7) + RIGA (5); false when it is missing.
    virtual bool Find(const char* code) = 0;
    virtual void Lock() = 0;
    virtual void Unlock() = 0;
    // Deletes the size row found last; false when the delete failed.
    virtual bool Remove() = 0;
    // The quantities per size of the row found last.
    virtual void Quantities(double (&quantities)[Sizes]) = 0;
    // Writes the size row of a movement row: a new one, or the one found last (stamped).
    virtual bool Write(const char* year, const char* number, const char* row, const char* kind,
                       const double (&quantities)[Sizes], const double (&fulfilled)[Sizes], bool isNew) = 0;
};
