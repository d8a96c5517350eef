#include "QVObjGRUPMERCSubfamily.h"

QVObjGRUPMERCSubfamily::QVObjGRUPMERCSubfamily(QVDbase* connection, bool numericAccounts, int accountLength,
                                               const char* accountKind)
    : GoodsGroupLevel(connection, {ObjectId, 3, "   ", 749, "Sottofamiglie Merceologiche"}, numericAccounts,
                      accountLength, accountKind) {
    RecordText({"CODGRU", "CODFAM", "CODSFAM", "COMPLETO", "DESCRIZION", "ARROTONDAM", "CONTROACQ", "CONTROVEN",
                "STATO", "UTENTE", "ULT_AGG"});
    BrowseKeys(8000, {{DescriptionMask}, {"XXX.XXX.XXX"}});
}

namespace {
const GoodsGroupLevel::Selections Browses = {
    .codeFrom = "CODGRU IS NOT NULL AND CODFAM IS NOT NULL AND CODSFAM IS NOT NULL AND ",
    .codeOrder = " ORDER BY CODGRU,CODFAM,CODSFAM",
    .descriptionFrom = "CODFAM IS NOT NULL AND CODSFAM IS NOT NULL AND ",
    .codeRange = " AND CODGRU IS NOT NULL AND CODFAM IS NOT NULL AND CODSFAM IS NOT NULL ORDER BY COMPLETO",
    .descriptionRange = " AND CODGRU IS NOT NULL AND CODFAM IS NOT NULL AND CODSFAM IS NOT NULL ORDER BY DESCRIZION"};
}

bool QVObjGRUPMERCSubfamily::BrowseFrom(const char* value, int key) { return BrowseLevelFrom(value, key, Browses); }

bool QVObjGRUPMERCSubfamily::BrowseRange(const char* from, const char* to, int key) {
    return BrowseLevelRange(from, to, key, Browses);
}

bool QVObjGRUPMERCSubfamily::FindByCode(const char* code) {
    char parts[3][4];
    CodeParts(code, parts);
    return SelectWhere(SqlCondition("CODGRU='%s' AND CODFAM='%s' AND CODSFAM='%s'", parts[0], parts[1], parts[2]), true);
}
