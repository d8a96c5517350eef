#include "QVObjQueryPrint.h"

#include <cstdio>

QVObjQueryPrint::QVObjQueryPrint(QVObject* ownerObject, int printValue)
    : QVObject(ownerObject ? ownerObject->GetConnection() : nullptr, ObjectId), owner(ownerObject),
      ownerId(ownerObject ? ownerObject->GetObjectId() : 0), value(printValue) {
    ClearRecord();
}

void QVObjQueryPrint::ClearRecord() {
    requestNumber = 0;
    text[0] = '\0';
}
