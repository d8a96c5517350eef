#include "QVObjGRUPMERCSubfamily.h"

#include <cstdio>
#include <cstring>

QVObjGRUPMERCSubfamily::QVObjGRUPMERCSubfamily(QVDbase* connection, bool numericAccounts, int accountLength,
                                               const char* accountKind)
    : GoodsGroupLevel(connection, {ObjectId, 3, "   ", 749, "Sottofamiglie Merceologiche"}, numericAccounts,
                      accountLength, accountKind) {
    RecordText({"CODGRU", "CODFAM", "CODSFAM", "COMPLETO", "DESCRIZION", "ARROTONDAM", "CONTROACQ", "CONTROVEN",
                "STATO", "UTENTE", "ULT_AGG"});
    BrowseKeys(8000, {{DescriptionMask}, {"XXX.XXX.XXX"}});
}

bool QVObjGRUPMERCSubfamily::BrowseFrom(const char* value, int key) {
    SqlCondition condition;
    if (key == 1) {
        // "GGG.FFF.SSS" as typed in the mask, without its points.
        char code[12] = "";
        const char* text = value ? value : "";
        size_t length = 0;
        for (int i = 0; i < 11 && text[i]; ++i)
            if (i != 3 && i != 7) code[length++] = text[i];
        code[length] = '\0';
        char padded[10];
        std::snprintf(padded, sizeof padded, "%-9.9s", code);
        condition.Add("CODGRU IS NOT NULL AND CODFAM IS NOT NULL AND CODSFAM IS NOT NULL AND COMPLETO>='%s'", padded);
        if (OrderByOn()) condition.AddText(" ORDER BY CODGRU,CODFAM,CODSFAM");
    } else if (key == 0) {
        condition.Add("CODFAM IS NOT NULL AND CODSFAM IS NOT NULL AND DESCRIZION>='%s'", value ? value : "");
        if (OrderByOn()) condition.AddText(" ORDER BY DESCRIZION");
    } else {
        return false;
    }
    return SelectWhere(condition, false);
}

bool QVObjGRUPMERCSubfamily::BrowseRange(const char* from, const char* to, int key) {
    if (key == 1) {
        char low[16];
        char high[16];
        return SelectWhere(SqlCondition("COMPLETO>='%s' AND COMPLETO<='%s' AND CODGRU IS NOT NULL AND CODFAM IS NOT "
                                        "NULL AND CODSFAM IS NOT NULL ORDER BY COMPLETO",
                                        RangeBound(from, 9, false, low, sizeof low),
                                        RangeBound(to, 9, true, high, sizeof high)),
                           false);
    }
    if (key == 0)
        return SelectWhere(SqlCondition("DESCRIZION>='%s' AND DESCRIZION<='%s' AND CODGRU IS NOT NULL AND CODFAM IS "
                                        "NOT NULL AND CODSFAM IS NOT NULL ORDER BY DESCRIZION",
                                        from ? from : "", to ? to : ""),
                           false);
    return false;
}

bool QVObjGRUPMERCSubfamily::FindByCode(const char* code) {
    const char* text = code ? code : "";
    size_t length = std::strlen(text);
    char parts[3][4];
    for (size_t i = 0; i < 3; ++i) std::snprintf(parts[i], sizeof parts[i], "%.3s", length > 3 * i ? text + 3 * i : "");
    return SelectWhere(SqlCondition("CODGRU='%s' AND CODFAM='%s' AND CODSFAM='%s'", parts[0], parts[1], parts[2]), true);
}

bool QVObjGRUPMERCSubfamily::FormatBrowseLine(char* buffer, int key) {
    if (key != 0 && key != 1) return false;
    char code[16];
    ShownCode(code, sizeof code);
    std::snprintf(buffer, 80, "%s %s", code, DESCRIZION);
    std::snprintf(buffer + 80, 80, "%s", code);
    return true;
}
