#include "QVObjREGINT.h"

#include "QVObjCLIFO.h"

#include "admin/QVObjQVCONFIG.h"
#include "db/MessageCatalogue.h"
#include "db/RecordSettings.h"
#include "db/TextAndAmount.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {
constexpr const char* ByDateAndProtocol = " ORDER BY DATAREG,NUMPROTOC";
constexpr const char* ByYearAndPartner = " ORDER BY ANNOCOMPET,CLI_FOR";

bool Given(const char* text) {
    return text && !IsBlank(text);
}
}  // namespace

bool QVObjREGINT::CompetencePeriodSetting = false;

QVObjREGINT::QVObjREGINT(QVDbase* connection)
    : QVTableRecord(connection, ObjectId),
      configuration_(std::make_unique<QVObjQVCONFIG>(connection)),
      partners_(std::make_unique<QVObjCLIFO>(connection, " ", false, QVObjCLIFO::KeyWidth, false)) {
    SetTableName("REGINT", true);
    Column(0, "NUMERO", NUMERO);
    Column(0, "ANNOCOMPET", ANNOCOMPET);
    Column(0, "MESECOMPET", MESECOMPET);
    Column(0, "TIPOLETT", TIPOLETT);
    Column(0, "NUMPROTOC", NUMPROTOC);
    Column(0, "DATAREG", DATAREG);
    Column(0, "CLI_FOR", CLI_FOR);
    Column(0, "NUM_LETT", NUM_LETT);
    Column(0, "DATA_LETT", DATA_LETT);
    Column(0, "TIPOOPER", TIPOOPER);
    Column(0, "EIMPORTO", EIMPORTO);
    Column(0, "DATAINI", DATAINI);
    Column(0, "DATAFIN", DATAFIN);
    Column(0, "STAMPAT_SN", STAMPAT_SN, "N");
    Column(0, "FILETEL_SN", FILETEL_SN, "N");
    Column(0, "STATO", STATO, "S");
    Column(0, "UTENTE", UTENTE);
    Column(0, "ULT_AGG", ULT_AGG);
    Column(0, "DESCMERCE", DESCMERCE);
    Column(0, "TIPOLOGIA", TIPOLOGIA, "A");
    Column(0, "DESTINATAR", DESTINATAR, "F");
    Column(0, "FILE1", FILE1);
    Column(0, "ANNOTAZ", ANNOTAZ);
    Column(0, "PROTOC_SN", PROTOC_SN, "N");
    Column(0, "PROT_TEL", PROT_TEL);
    BrowseKeys(ReceivedTitleMessage, {{"XXXXXXX"}});
    Indexes({{"NREGINT", "CREATE INDEX NREGINT ON REGINT (NUM_LETT,DATA_LETT,CLI_FOR)"},
             {"AMREGINT", "CREATE INDEX AMREGINT ON REGINT (ANNOCOMPET,MESECOMPET,TIPOLETT,NUMPROTOC)"},
             {"PREGINT", "CREATE INDEX PREGINT ON REGINT (NUMPROTOC,ANNOCOMPET,TIPOLETT)"}});
    ByCompetence = CompetencePeriodSetting;
    ClearRecord();
}

QVObjREGINT::~QVObjREGINT() = default;

void QVObjREGINT::ClearRecord() {
    ClearColumns();
    EIMPORTO = 0;
    YearFilter[0] = '\0';
}

const char* QVObjREGINT::GetBrowseTitle() {
    return GetMessageText(LetterType[0] == 'E' ? IssuedTitleMessage : ReceivedTitleMessage);
}

const char* QVObjREGINT::GetKeyCaption(int key) {
    return key == 0 ? GetMessageText(ProtocolCaptionMessage) : nullptr;
}

bool QVObjREGINT::BrowseFrom(const char* value, int key) {
    if (key != 0) return false;
    SqlCondition condition("TIPOLETT='%s'", LetterType);
    condition.AddIfGiven(" AND ANNOCOMPET='%s' ", YearFilter);
    condition.Add(" AND NUMPROTOC>='%s'", value ? value : "");
    if (OrderByOn()) condition.AddText(" ORDER BY NUMPROTOC");
    return SelectWhere(condition, false);
}

bool QVObjREGINT::FormatBrowseLine(char* buffer, int key) {
    if (key != 0) return true;
    if (std::strcmp(partners_->CODICE, CLI_FOR) != 0 && !partners_->FindByCode(CLI_FOR)) partners_->ClearRecord();
    std::snprintf(buffer, 80, "%7.7s %2.2s/%2.2s/%4.4s %10.10s %20.20s", NUMPROTOC,
                  std::strlen(DATAREG) >= 8 ? DATAREG + 6 : "", std::strlen(DATAREG) >= 6 ? DATAREG + 4 : "", DATAREG,
                  CLI_FOR, partners_->RAGIONESOC);
    std::snprintf(buffer + 80, 80, "%7.7s", NUMPROTOC);
    return true;
}

bool QVObjREGINT::FindByCode(const char* key) {
    const std::string text = key ? key : "";
    const std::string number = text.substr(0, 16);
    const std::string date = text.size() > 16 ? text.substr(16, 8) : std::string();
    const std::string partner = text.size() > 24 ? text.substr(24, 10) : std::string();
    return SelectWhere(SqlCondition("NUM_LETT='%s' AND DATA_LETT='%s' AND CLI_FOR='%s' AND TIPOLETT='%s'",
                                    number.c_str(), date.c_str(), partner.c_str(), LetterType),
                       true);
}

bool QVObjREGINT::FindByProtocol(const char* protocol, const char* year) {
    return SelectWhere(SqlCondition("NUMPROTOC='%s' AND ANNOCOMPET='%s' AND TIPOLETT='%s' ", protocol ? protocol : "",
                                    year ? year : "", LetterType),
                       true);
}

bool QVObjREGINT::SelectByPeriod(const char* first, const char* second, int kind) {
    SqlCondition condition;
    const bool wholeYear = !Given(second);
    if (ByCompetence && wholeYear)
        condition.Add("ANNOCOMPET='%s' AND TIPOLETT='%s'", first, LetterType);
    else if (ByCompetence)
        condition.Add("ANNOCOMPET='%s' AND MESECOMPET='%s' AND TIPOLETT='%s'", first, second, LetterType);
    else if (wholeYear)
        condition.Add("DATAREG>='%4.4s0101' AND DATAREG<='%4.4s1231' AND TIPOLETT='%s'", first, first, LetterType);
    else
        condition.Add("DATAREG>='%4.4s%2.2s01' AND DATAREG<='%4.4s%2.2s31' AND TIPOLETT='%s'", first, second, first,
                      second, LetterType);
    condition.AddText(kind == 1 ? " AND STAMPAT_SN='N'" : " AND STAMPAT_SN='S'");
    condition.AddText(ByDateAndProtocol);
    return SelectWhere(condition, false);
}

bool QVObjREGINT::SelectRunList(const char* first, const char* second, int kind) {
    SqlCondition condition("ANNOCOMPET='%4.4s'", RunYear);
    if (kind == 14) {
        condition.AddIfGiven(" AND MESECOMPET='%2.2s'", RunMonth);
        condition.AddIfGiven(" AND  CLI_FOR>='%10.10s' ", first);
        condition.AddIfGiven(" AND  CLI_FOR<='%10.10s' ", second);
        condition.AddText(RunIssued ? " AND TIPOLETT='E'" : " AND TIPOLETT='R'");
    } else {
        if (Given(second)) condition.Add(" AND  CLI_FOR='%10.10s' ", first);
        condition.Add(" AND TIPOLETT='%s'", second);
    }
    condition.AddText(ByYearAndPartner);
    return SelectWhere(condition, false);
}

bool QVObjREGINT::BrowseRange(const char* first, const char* second, int kind) {
    first = first ? first : "";
    second = second ? second : "";
    switch (kind) {
    case 0:
        return SelectWhere(SqlCondition("NUMPROTOC='%s' AND ANNOCOMPET='%s' AND TIPOLETT='%s' ", first, second, LetterType),
                           true);
    case 1:
    case 2: return SelectByPeriod(first, second, kind);
    case 10: {
        SqlCondition condition("DATAREG>='%4.4s%2.2s01' AND DATAREG<='%4.4s%2.2s31' AND TIPOLETT='R'", first, second, first,
                               second);
        condition.AddText(ByDateAndProtocol);
        return SelectWhere(condition, false);
    }
    case 11: {
        SqlCondition condition("ANNOCOMPET='%4.4s' AND TIPOLETT='E' AND FILETEL_SN='N' ", first);
        if (Given(second)) condition.Add("AND NUMPROTOC='%7.7s' ", second);
        condition.AddText(ByDateAndProtocol);
        return SelectWhere(condition, false);
    }
    case 14:
    case 16: return SelectRunList(first, second, kind);
    default: return false;
    }
}
