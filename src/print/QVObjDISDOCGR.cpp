#include "QVObjDISDOCGR.h"

#include "db/MessageCatalogue.h"
#include "db/TextAndAmount.h"

#include <cstdio>
#include <cstring>

namespace {
struct KindText {
    char kind;
    int message;
};
constexpr KindText Kinds[] = {{'C', 6700}, {'B', 6701}, {'G', 6702}, {'F', 6703}, {'R', 6704},
                              {'P', 6705}, {'M', 6706}, {'N', 6707}, {'O', 6708}, {'A', 6709},
                              {'T', 6710}, {'V', 6711}, {'U', 6712}, {'S', 6713}};

template <size_t N>
void Keep(char (&target)[N], const char* text) {
    std::snprintf(target, N, "%s", text ? text : "");
}
}  // namespace

QVObjDISDOCGR::QVObjDISDOCGR(QVDbase* connection) : QVTableRecord(connection, ObjectId) {
    SetTableName("DISDOCGR", true);
    Column(0, "TIPOEFFETT", TIPOEFFETT);
    Column(0, "NUMERO", NUMERO);
    Column(0, "FORMATO", FORMATO);
    Column(0, "COD_CAMPO", COD_CAMPO);
    Column(0, "RIGA", RIGA);
    Column(0, "COLONNA", COLONNA);
    Column(0, "DESCRIZION", DESCRIZION);
    Column(0, "TIPO", TIPO);
    Column(0, "LUNGHEZZA", LUNGHEZZA);
    Column(0, "DECIMALI", DECIMALI);
    Column(0, "NUM_RIGHE", NUM_RIGHE);
    Column(0, "EDITATO", EDITATO, "N");
    Column(0, "NULLO", NULLO, "N");
    Column(0, "FONT", FONT);
    Column(0, "FINCATO", FINCATO);
    Column(0, "NCOPIE", NCOPIE);
    Column(0, "STATO", STATO, "S");
    Column(0, "UTENTE", UTENTE);
    Column(0, "ULT_AGG", ULT_AGG);
    Indexes({{"I1DISDOC", "CREATE INDEX I1DISDOC ON DISDOCGR (TIPOEFFETT,NUMERO,FORMATO,RIGA,COLONNA)"}});
    ClearRecord();
}

void QVObjDISDOCGR::ClearRecord() {
    ClearColumns();
    kind_[0] = section_[0] = number_[0] = description_[0] = '\0';
}

int QVObjDISDOCGR::KindMessage(char kind) {
    for (const KindText& k : Kinds)
        if (k.kind == kind) return k.message;
    return 0;
}

void QVObjDISDOCGR::SetEffectKind(const char* text) {
    kind_[0] = description_[0] = '\0';
    if (!text || IsBlank(text)) return;
    const int message = KindMessage(text[0]);
    if (message == 0) return;
    kind_[0] = text[0];
    kind_[1] = '\0';
    Keep(description_, GetMessageText(static_cast<unsigned short>(message)));
}

void QVObjDISDOCGR::SetLayoutNumber(const char* number) { Keep(number_, number); }

void QVObjDISDOCGR::SetSection(const char* section) { Keep(section_, section); }

bool QVObjDISDOCGR::FormatPrintLine(char* buffer, int) {
    if (buffer) buffer[0] = '\0';
    return true;
}

bool QVObjDISDOCGR::FindByCode(const char* field) {
    SqlCondition condition("TIPOEFFETT='%s' AND FORMATO='%s' AND NUMERO='%s'", kind_, section_, number_);
    if (field && !IsBlank(field)) condition.Add(" AND COD_CAMPO='%s'", field);
    return SelectWhere(condition, true);
}

bool QVObjDISDOCGR::BrowseRange(const char* section, const char*, int kind) {
    SqlCondition condition;
    if (kind == 0)
        condition.Add("TIPOEFFETT='%s' AND NUMERO='%s' ORDER BY FORMATO DESC, COD_CAMPO", kind_, number_);
    else if (kind == 1)
        condition.Add("TIPOEFFETT='%s' AND NUMERO='%s' AND FORMATO='%s' ORDER BY COD_CAMPO", kind_, number_,
                      section ? section : "");
    else
        return false;
    return SelectWhere(condition, false);
}

bool QVObjDISDOCGR::DeleteLayout() {
    return ExecuteBuilt(SqlCondition("DELETE FROM DISDOCGR WHERE TIPOEFFETT='%s' AND NUMERO='%s'", kind_, number_));
}
