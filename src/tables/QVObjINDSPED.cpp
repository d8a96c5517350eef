#include "QVObjINDSPED.h"

#include "QVObjCOMUNI.h"
#include "QVObjSTATIEST.h"
#include "db/MessageCatalogue.h"
#include "db/RecordSettings.h"
#include "db/TextAndAmount.h"
#include "platform/PrintfFormat.h"
#include "vat/QVObjCFVEN.h"
#include "vat/QVObjCLIFO.h"

#include <cstdio>
#include <cstring>

QVObjINDSPED::QVObjINDSPED(QVDbase* company, QVDbase* common, bool numericCodes, int codeWidth)
    : QVTableRecord(company, ObjectId),
      countries_(std::make_unique<QVObjSTATIEST>(common ? common : company)),
      municipalities_(std::make_unique<QVObjCOMUNI>(common ? common : company)),
      partners_(std::make_unique<QVObjCLIFO>(company, "C", numericCodes, codeWidth, false)),
      commercial_(std::make_unique<QVObjCFVEN>(company)) {
    SetTableName("INDSPED", true);
    Column(0, "TIPO", TIPO);
    Column(0, "CODCF", CODCF);
    Column(0, "CODIND", CODIND);
    Column(0, "RAGSOC", RAGSOC);
    Column(0, "INDIR", INDIR);
    Column(0, "LOCALITA", LOCALITA);
    Column(0, "CAP", CAP);
    Column(0, "STATOES", STATOES);
    Column(0, "COM", COM);
    Column(0, "DES_COM", DES_COM);
    Column(0, "PTEL", PTEL);
    Column(0, "TEL", TEL);
    Column(0, "PFAX", PFAX);
    Column(0, "FAX", FAX);
    Column(0, "IVARID", IVARID, "S");
    Column(0, "RAGRECAPIT", RAGRECAPIT);
    Column(0, "PROVINCIA", PROVINCIA);
    Column(0, "LONGITUDIN", LONGITUDIN);
    Column(0, "LATITUDINE", LATITUDINE);
    Column(0, "STATO", STATO, "S");
    Column(0, "UTENTE", UTENTE);
    Column(0, "ULT_AGG", ULT_AGG);
    Column(0, "CODDESTPA", CODDESTPA);
    Column(0, "RIF_AMM_PA", RIF_AMM_PA);
    Column(0, "COD_B2BSDI", COD_B2BSDI);
    Column(0, "PEC_254", PEC_254);
    RecordText({"TIPO", "CODCF", "CODIND", "RAGSOC", "INDIR", "LOCALITA", "CAP", "STATOES", "COM", "PTEL", "TEL", "PFAX",
                "FAX", "IVARID", "STATO", "UTENTE", "ULT_AGG", "PROVINCIA"});
    BrowseKeys(8902, {{"XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX"}, {"###"}});
    Indexes({{"TCCINDSP", "CREATE INDEX TCCINDSP ON INDSPED (TIPO,CODCF,CODIND)", &UniqueIndexes},
             {"TCRINDSP", "CREATE INDEX TCRINDSP ON INDSPED (TIPO,CODCF,RAGSOC)"}});
    ClearRecord();
}

QVObjINDSPED::~QVObjINDSPED() = default;

void QVObjINDSPED::SetPartyType(const char* type) { std::snprintf(partyType_, sizeof partyType_, "%1.1s", type ? type : ""); }

void QVObjINDSPED::SetPartyCode(const char* code) { std::snprintf(partyCode_, sizeof partyCode_, "%s", code ? code : ""); }

std::string QVObjINDSPED::PartyKey() { return partners_->FormatCodeKey(partyCode_); }

void QVObjINDSPED::ClearRecord() {
    ClearColumns();
    partyType_[0] = partyCode_[0] = '\0';
    title_.clear();
    printLine_ = 0;
}

const char* QVObjINDSPED::GetBrowseTitle() {
    if (partyType_[0] != 'C' && partyType_[0] != 'F') return GetMessageText(8902);
    std::string key = PartyKey();
    title_ = PrintfFormat::Format(GetMessageText(partyType_[0] == 'C' ? 8900 : 8901), key.c_str());
    return title_.c_str();
}

bool QVObjINDSPED::BrowseFrom(const char* value, int key) {
    browseLine_ = 0;
    if (key != 0 && key != 1) return false;
    const char* column = key == 0 ? "RAGSOC" : "CODIND";
    std::string party = PartyKey();
    SqlCondition condition("TIPO='%s' AND CODCF='%s' AND %s>='%s'", partyType_, party.c_str(), column, value ? value : "");
    if (OrderByOn()) condition.Add(" ORDER BY %s", column);
    return SelectWhere(condition, false);
}

bool QVObjINDSPED::FormatBrowseLine(char* buffer, int key) {
    if (key != 0 && key != 1) return true;
    char code[sizeof CODIND];
    std::memcpy(code, CODIND, sizeof code);
    std::snprintf(buffer + 80, 80, "%3.3s", code);
    if (!FourLinePartnerSearch) {
        std::snprintf(buffer, 80, "%3.3s %50.50s", code, RAGSOC);
        return true;
    }
    int indent = static_cast<int>(std::strlen(code)) + 1;
    switch (browseLine_) {
    case 0:
        std::snprintf(buffer, 80, "%s %s", code, RAGSOC);
        browseLine_ = 1;
        return false;
    case 1:
        std::snprintf(buffer, 80, "%*s%s", indent, "", INDIR);
        browseLine_ = 2;
        return false;
    default:
        std::snprintf(buffer, 80, "%*s%s %2.2s %s", indent, "", CAP, PROVINCIA, IsBlank(DES_COM) ? LOCALITA : DES_COM);
        browseLine_ = 0;
        return true;
    }
}

bool QVObjINDSPED::FindByCode(const char* addressCode) {
    std::string party = PartyKey();
    return SelectWhere(SqlCondition("TIPO='%s' AND CODCF='%s' AND CODIND='%s'", partyType_, party.c_str(),
                                    addressCode ? addressCode : ""),
                       true);
}

bool QVObjINDSPED::BrowseRange(const char* from, const char* to, int key) {
    if (key != 0 && key != 1) return false;
    SqlCondition condition;
    if (partyType_[0]) condition.Add("TIPO='%s' AND ", partyType_);
    condition.Add("CODCF>='%s' AND CODCF<='%s'", from ? from : "", to ? to : "");
    if (OrderByOn()) condition.AddText(" ORDER BY CODCF, CODIND");
    return SelectWhere(condition, false);
}

bool QVObjINDSPED::FormatPrintLine(char* buffer, int printKind) {
    if (printKind != 0 && printKind != 1) return true;
    switch (printLine_) {
    case 0: {
        partners_->FindByCode(CODCF);
        char code[sizeof CODCF];
        std::snprintf(code, sizeof code, "%s", CODCF);
        std::sprintf(buffer, "  %1.1s   %1.1s   %s  %50.50s   %3.3s   %50.50s", STATO, TIPO, partners_->FormatCode(code),
                     partners_->RAGIONESOC, CODIND, RAGSOC);
        printLine_ = 1;
        return false;
    }
    case 1:
        std::sprintf(buffer, "  %-35.35s  %-35.35s  %-5.5s%12.12s", INDIR, LOCALITA, CAP, RAGRECAPIT);
        printLine_ = 2;
        return false;
    case 2:
        countries_->FindByCode(STATOES);
        std::sprintf(buffer, "  %3.3s  %50.50s   %4.4s  %50.50s", STATOES, countries_->DENOMINAZI, COM, DES_COM);
        printLine_ = 3;
        return false;
    default:
        std::sprintf(buffer, "  %10.10s  %30.30s   %10.10s  %30.30s   %1.1s", PTEL, TEL, PFAX, FAX, IVARID);
        printLine_ = 0;
        return true;
    }
}
