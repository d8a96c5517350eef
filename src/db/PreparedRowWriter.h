#pragma once
#include <functional>

class QVDbase;
class QVObject;

// The writer of a connection's prepared inserts, installed by whoever prepares them (the company's
// movement inserts at its opening) and removed when they are released. Record classes whose rows go
// through a prepared insert when their connection's prepared statements are on hand the new row to
// Insert with their slot; without a writer, with the switch off, or when the writer does not take the
// record, the row is appended as usual.
class PreparedRowWriter {
public:
    enum class Outcome { NotTaken, Written, Failed };
    using Writer = std::function<Outcome(QVObject& record, int slot)>;
    // The slots of the movement tables' inserts.
    enum MovementSlot : int { AccountingMovements = 0, VatMovements = 1, StockMovements = 2 };

    // One writer per connection, installed by its owner; installing again replaces it. Remove takes
    // the writer away only when it is still the owner's.
    static void Install(const QVDbase* connection, const void* owner, Writer writer);
    static void Remove(const QVDbase* connection, const void* owner);
    static bool Installed(const QVDbase* connection);

    // The row through the writer of the record's connection when its prepared statements are on,
    // else QVObject::Append(throughConnection). A row the writer tried and failed is not appended
    // again: the result is false.
    static bool Insert(QVObject& record, int slot, bool throughConnection);
};
