#include "QVObjRAGGRMAGCommand.h"

QVObjRAGGRMAGCommand::QVObjRAGGRMAGCommand(QVDbase* connection) : PluginExchangeRecord(connection, ObjectId) {
    SetTableName("RAGGRMAG", true);
}
