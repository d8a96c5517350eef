#include "QVObjGRUPMERCFamily.h"

#include <cstdio>
#include <cstring>

QVObjGRUPMERCFamily::QVObjGRUPMERCFamily(QVDbase* connection, bool numericAccounts, int accountLength,
                                         const char* accountKind)
    : GoodsGroupLevel(connection, {ObjectId, 2, "   ", 732, "Famiglie Merceologiche"}, numericAccounts,
                      accountLength, accountKind) {
    RecordText({"CODGRU", "CODFAM", "CODSFAM", "COMPLETO", "DESCRIZION", "ARROTONDAM", "STATO", "UTENTE", "ULT_AGG"});
    BrowseKeys(7800, {{DescriptionMask}, {"XXX.XXX"}});
}

bool QVObjGRUPMERCFamily::BrowseFrom(const char* value, int key) {
    SqlCondition condition;
    if (key == 1) {
        // "GGG.FFF" as typed in the mask, without its point.
        char code[8] = "";
        const char* text = value ? value : "";
        size_t length = 0;
        for (int i = 0; i < 7 && text[i]; ++i)
            if (i != 3) code[length++] = text[i];
        code[length] = '\0';
        char padded[8];
        std::snprintf(padded, sizeof padded, "%-6.6s", code);
        condition.Add("CODFAM IS NOT NULL AND CODSFAM IS NULL AND COMPLETO>='%s'", padded);
        if (OrderByOn()) condition.AddText(" ORDER BY CODGRU,CODFAM");
    } else if (key == 0) {
        condition.Add("CODFAM IS NOT NULL AND CODSFAM IS NULL AND DESCRIZION>='%s'", value ? value : "");
        if (OrderByOn()) condition.AddText(" ORDER BY DESCRIZION");
    } else {
        return false;
    }
    return SelectWhere(condition, false);
}

bool QVObjGRUPMERCFamily::BrowseRange(const char* from, const char* to, int key) {
    if (key == 1) {
        char low[16];
        char high[16];
        return SelectWhere(SqlCondition("COMPLETO>='%s' AND COMPLETO<='%s' AND CODFAM IS NOT NULL AND CODSFAM IS NULL "
                                        "ORDER BY COMPLETO",
                                        RangeBound(from, 6, false, low, sizeof low),
                                        RangeBound(to, 6, true, high, sizeof high)),
                           false);
    }
    if (key == 0)
        return SelectWhere(SqlCondition("DESCRIZION>='%s' AND DESCRIZION<='%s' AND CODGRU IS NOT NULL AND CODFAM IS "
                                        "NOT NULL AND CODSFAM IS NULL ORDER BY DESCRIZION",
                                        from ? from : "", to ? to : ""),
                           false);
    return false;
}

bool QVObjGRUPMERCFamily::FindByCode(const char* code) {
    const char* text = code ? code : "";
    size_t length = std::strlen(text);
    char group[4];
    char family[4];
    std::snprintf(group, sizeof group, "%.3s", text);
    std::snprintf(family, sizeof family, "%.3s", length > 3 ? text + 3 : "");
    return SelectWhere(SqlCondition("CODGRU='%s' AND CODFAM='%s' AND CODSFAM IS NULL", group, family), true);
}

bool QVObjGRUPMERCFamily::FormatBrowseLine(char* buffer, int key) {
    if (key != 0 && key != 1) return false;
    char code[16];
    ShownCode(code, sizeof code);
    std::snprintf(buffer, 80, "%s %s", code, DESCRIZION);
    std::snprintf(buffer + 80, 80, "%s", code);
    return true;
}
