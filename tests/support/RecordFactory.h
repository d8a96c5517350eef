#pragma once
// Builds a record object of one class on a connection, for the tables of cases that run one check
// over several record classes.
#include "db/QVObject.h"

#include <functional>
#include <memory>

class QVDbase;

using RecordFactory = std::function<std::unique_ptr<QVObject>(QVDbase*)>;

// The factory of a class whose constructor takes the connection alone.
template <class Record>
RecordFactory MakeRecord() {
    return [](QVDbase* db) { return std::make_unique<Record>(db); };
}
