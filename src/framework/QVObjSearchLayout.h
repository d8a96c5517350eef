#pragma once
#include "PluginExchangeRecord.h"

class QVObjQuery;

// The state of a search screen handed to the framework library and the customisation plug-in:
// screen name, key field, current field, extended-search flag and the texts of up to sixty fields.
// Its columns are bound to the buffers of the screen's state object (the user-field record), so
// that a receiver reading or changing a column by name reads or changes that state directly; each
// text column is registered with the real size of the buffer it binds. The screen name is a copy
// (the state object keeps its name as a string). Never used in SQL; must not outlive the state.
class QVObjSearchLayout : public PluginExchangeRecord {
public:
    static constexpr int ObjectId = 10268;
    static constexpr int NameSize = 64;
    // The exchange-only field kinds: a 32-bit integer and one unsigned byte.
    static constexpr short IntegerField = 35;
    static constexpr short ByteField = 36;

    QVObjSearchLayout(QVDbase* connection, QVObjQuery& state);
    ~QVObjSearchLayout() override;

private:
    char videoName_[NameSize] = "";
    char* fieldNames_[60] = {};
};
