#include "QVObjGRUPMERCFamily.h"

QVObjGRUPMERCFamily::QVObjGRUPMERCFamily(QVDbase* connection, bool numericAccounts, int accountLength,
                                         const char* accountKind)
    : GoodsGroupLevel(connection, {ObjectId, 2, "   ", 732, "Famiglie Merceologiche"}, numericAccounts,
                      accountLength, accountKind) {
    RecordText({"CODGRU", "CODFAM", "CODSFAM", "COMPLETO", "DESCRIZION", "ARROTONDAM", "STATO", "UTENTE", "ULT_AGG"});
    BrowseKeys(7800, {{DescriptionMask}, {"XXX.XXX"}});
}

namespace {
const GoodsGroupLevel::Selections Browses = {
    .codeFrom = "CODFAM IS NOT NULL AND CODSFAM IS NULL AND ",
    .codeOrder = " ORDER BY CODGRU,CODFAM",
    .descriptionFrom = "CODFAM IS NOT NULL AND CODSFAM IS NULL AND ",
    .codeRange = " AND CODFAM IS NOT NULL AND CODSFAM IS NULL ORDER BY COMPLETO",
    .descriptionRange = " AND CODGRU IS NOT NULL AND CODFAM IS NOT NULL AND CODSFAM IS NULL ORDER BY DESCRIZION"};
}

bool QVObjGRUPMERCFamily::BrowseFrom(const char* value, int key) { return BrowseLevelFrom(value, key, Browses); }

bool QVObjGRUPMERCFamily::BrowseRange(const char* from, const char* to, int key) {
    return BrowseLevelRange(from, to, key, Browses);
}

bool QVObjGRUPMERCFamily::FindByCode(const char* code) {
    char parts[3][4];
    CodeParts(code, parts);
    return SelectWhere(SqlCondition("CODGRU='%s' AND CODFAM='%s' AND CODSFAM IS NULL", parts[0], parts[1]), true);
}
