#include "QVObjQuery.h"

#include <cstring>

QVObjQuery::QVObjQuery(QVDbase* connection, const char* name) : QVObject(connection, ObjectId), name_(name ? name : "") {
    for (char*& value : values) value = new char[ValueLength + 1];
    ClearRecord();
}

QVObjQuery::~QVObjQuery() {
    for (char*& value : values) {
        delete[] value;
        value = nullptr;
    }
}

void QVObjQuery::ClearRecord() {
    currentIndex = -1;
    text1[0] = '\0';
    text2[0] = '\0';
    for (int i = 0; i < ValueCount; ++i) {
        values[i][0] = '\0';
        numbers[i] = 0;
    }
    searchFlag = 0;
}

void QVObjQuery::CopyValues(const QVObjQuery& other) {
    if (&other == this) return;
    currentIndex = other.currentIndex;
    std::memcpy(text1, other.text1, sizeof text1);
    std::memcpy(text2, other.text2, sizeof text2);
    for (int i = 0; i < ValueCount; ++i) {
        std::memcpy(values[i], other.values[i], ValueLength + 1);
        numbers[i] = other.numbers[i];
    }
    searchFlag = other.searchFlag;
}
