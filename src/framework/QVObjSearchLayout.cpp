#include "QVObjSearchLayout.h"

#include "QVObjQuery.h"
#include "db/DbCType.h"

#include <cstdio>

static_assert(QVObjQuery::ValueCount == 60);

QVObjSearchLayout::QVObjSearchLayout(QVDbase* connection, QVObjQuery& state) : PluginExchangeRecord(connection, ObjectId) {
    std::snprintf(videoName_, sizeof videoName_, "%s", state.GetName());
    SetTableName("RAGGRMAG", true);
    SetField(0, "VIDEONAME", DbCType::Char, videoName_, NameSize);
    SetField(0, "KEYFLD", DbCType::Char, state.text1, QVObjQuery::TextSize);
    SetField(0, "ACTUALFLD", IntegerField, &state.currentIndex, sizeof state.currentIndex);
    SetField(0, "RICERCAPLUS", ByteField, &state.searchFlag, sizeof state.searchFlag);
    for (int i = 0; i < QVObjQuery::ValueCount; ++i) {
        fieldNames_[i] = new char[11];
        std::snprintf(fieldNames_[i], 11, "C%03d", i);
        SetField(0, fieldNames_[i], DbCType::Char, state.values[i], QVObjQuery::ValueLength + 1);
    }
}

QVObjSearchLayout::~QVObjSearchLayout() {
    for (char*& name : fieldNames_) {
        delete[] name;
        name = nullptr;
    }
}
