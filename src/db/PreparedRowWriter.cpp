#include "PreparedRowWriter.h"

#include "QVDbase.h"
#include "QVObject.h"

#include <map>
#include <mutex>
#include <utility>

namespace {

std::mutex& Guard() {
    static std::mutex guard;
    return guard;
}

struct Entry {
    const void* owner;
    PreparedRowWriter::Writer writer;
};

std::map<const QVDbase*, Entry>& Writers() {
    static std::map<const QVDbase*, Entry> writers;
    return writers;
}

PreparedRowWriter::Writer WriterOf(const QVDbase* connection) {
    std::lock_guard<std::mutex> lock(Guard());
    auto found = Writers().find(connection);
    return found == Writers().end() ? PreparedRowWriter::Writer() : found->second.writer;
}

}  // namespace

void PreparedRowWriter::Install(const QVDbase* connection, const void* owner, Writer writer) {
    if (!connection) return;
    std::lock_guard<std::mutex> lock(Guard());
    if (writer)
        Writers()[connection] = Entry{owner, std::move(writer)};
    else
        Writers().erase(connection);
}

void PreparedRowWriter::Remove(const QVDbase* connection, const void* owner) {
    std::lock_guard<std::mutex> lock(Guard());
    auto found = Writers().find(connection);
    if (found != Writers().end() && found->second.owner == owner) Writers().erase(found);
}

bool PreparedRowWriter::Installed(const QVDbase* connection) {
    std::lock_guard<std::mutex> lock(Guard());
    return Writers().count(connection) != 0;
}

bool PreparedRowWriter::Insert(QVObject& record, int slot, bool throughConnection) {
    QVDbase* connection = record.GetConnection();
    if (connection && connection->PreparedStatementsEnabled()) {
        // Called outside the lock: the writer executes on the connection and may post messages.
        if (Writer writer = WriterOf(connection)) {
            switch (writer(record, slot)) {
                case Outcome::Written: return true;
                case Outcome::Failed: return false;
                case Outcome::NotTaken: break;
            }
        }
    }
    return record.Append(throughConnection);
}
