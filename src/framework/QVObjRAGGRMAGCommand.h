#pragma once
#include "PluginExchangeRecord.h"

// A carrier of columns for the customisation plug-in: a record on table RAGGRMAG without columns of
// its own and without any database work. Its owner registers the columns it carries (SetField) and
// may point one of them at another value.
class QVObjRAGGRMAGCommand : public PluginExchangeRecord {
public:
    static constexpr int ObjectId = 10236;

    explicit QVObjRAGGRMAGCommand(QVDbase* connection);

    // Points the column of this index (in registration order) at another value.
    bool BindColumnTo(int index, void* buffer) { return ReplaceFieldBuffer(index, buffer); }

    bool RebuildIndexes() override { return true; }
};
