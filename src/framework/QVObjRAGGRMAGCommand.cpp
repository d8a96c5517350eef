#include "QVObjRAGGRMAGCommand.h"

QVObjRAGGRMAGCommand::QVObjRAGGRMAGCommand(QVDbase* connection) : QVObject(connection, ObjectId) {
    SetTableName("RAGGRMAG", true);
}
