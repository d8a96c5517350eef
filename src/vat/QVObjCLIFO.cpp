#include "QVObjCLIFO.h"

#include "admin/TaxCodes.h"
#include "db/MessageCatalogue.h"
#include "db/RecordSettings.h"
#include "db/TextAndAmount.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace {
const char* const FiftyX = "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX";

// The key columns, in key order, with their ORDER BY texts.
const char* const KeyColumn[] = {"RAGIONESOC", "CODICE", "PAIV", "NOMEBREVE", "COFI"};
constexpr int KeyCount = 5;

void TrimTrailingBlanks(char* text) {
    size_t length = std::strlen(text);
    while (length > 0 && text[length - 1] == ' ') text[--length] = '\0';
}

bool StartsWithBlanks(const char* text, size_t count) {
    if (!text || !text[0]) return true;
    for (size_t i = 0; i < count; ++i)
        if (text[i] != ' ') return false;
    return true;
}

int Clamp(int width) { return std::clamp(width, 1, QVObjCLIFO::KeyWidth); }
}

QVObjCLIFO::QVObjCLIFO(QVDbase* connection, const char* kind, bool numericCodes, int width, bool join)
    : QVTableRecord(connection, ObjectId), format_(numericCodes, Clamp(width), KeyWidth), join_(join) {
    std::snprintf(codeMask_, sizeof codeMask_, "%.10s", format_.Mask());
    SetTableName("CLIFO", true);
    Column(0, "TIPO", TIPO);
    Column(0, "CODICE", CODICE);
    Column(0, "FATTURAREA", FATTURAREA);
    Column(0, "RAGIONESOC", RAGIONESOC);
    Column(0, "INDIR1", INDIR1);
    Column(0, "INDIR2", INDIR2);
    Column(0, "CAP", CAP);
    Column(0, "LOCALITA", LOCALITA);
    Column(0, "COMUNE", COMUNE);
    Column(0, "COD_COMUNE", COD_COMUNE);
    Column(0, "PROVINCIA", PROVINCIA);
    Column(0, "NAZIONE", NAZIONE);
    Column(0, "COD_NAZION", COD_NAZION);
    Column(0, "STATOINTRA", STATOINTRA, "N");
    Column(0, "COFI", COFI);
    Column(0, "PAIV", PAIV);
    Column(0, "PTEL", PTEL);
    Column(0, "TEL", TEL);
    Column(0, "CODPAG", CODPAG);
    Column(0, "PER_FATTUR", PER_FATTUR);
    Column(0, "LINGUA", LINGUA);
    Column(0, "CODVAL", CODVAL);
    Column(0, "NOMEBREVE", NOMEBREVE);
    Column(0, "ALLEGAT_SN", ALLEGAT_SN, "S");
    Column(0, "STATO", STATO, "S");
    Column(0, "UTENTE", UTENTE);
    Column(0, "ULT_AGG", ULT_AGG);
    Column(0, "AGGIORN_SN", AGGIORN_SN, "S");
    Column(0, "RAGGR_SN", RAGGR_SN, "N");
    Column(0, "FTMAIL_SN", FTMAIL_SN, "N");
    Column(0, "FTFAX_SN", FTFAX_SN, "N");
    Column(0, "FTE_MAIL", FTE_MAIL);
    Column(0, "FTFAXNUM", FTFAXNUM);
    Column(0, "EXPORTED", EXPORTED, "N");
    Column(0, "ADDINT_SN", ADDINT_SN, "N");
    Column(0, "SOLLSCA_SN", SOLLSCA_SN, "S");
    Column(0, "PERCENT_DA", PERCENT_DA, "P");
    Column(0, "PERC_INT", PERC_INT);
    Column(0, "BLOCCO_SN", BLOCCO_SN, "N");
    Column(0, "SOGGIVA_SN", SOGGIVA_SN, "S");
    Column(0, "PERSFISICA", PERSFISICA, "N");
    Column(0, "TP_CENTRAL", TP_CENTRAL, "N");
    Column(0, "RDA_SN", RDA_SN);
    Column(0, "RDASOTTOCO", RDASOTTOCO);
    Column(0, "DARIFAZ_SN", DARIFAZ_SN);
    Column(0, "LONGITUDIN", LONGITUDIN);
    Column(0, "LATITUDINE", LATITUDINE);
    Column(0, "BLACKLIST", BLACKLIST, "N");
    Column(0, "BLACKLISTF", BLACKLISTF, "N");
    Column(0, "DATIANA_SN", DATIANA_SN, "N");
    Column(0, "ALLCOMUNIC", ALLCOMUNIC, "N");
    Column(0, "XMLCBI2_SN", XMLCBI2_SN, "N");
    Column(0, "CODPAGA", CODPAGA);
    Column(0, "CODPAGB", CODPAGB);
    Column(0, "SOLO30G", SOLO30G, "N");
    Column(0, "SMARINO_SN", SMARINO_SN, "N");
    Column(0, "CODIDIVA", CODIDIVA);
    Column(0, "NUMMANSDD", NUMMANSDD);
    Column(0, "DTMANSDD", DTMANSDD);
    Column(0, "TIPOSEQSDD", TIPOSEQSDD, "0");
    Column(0, "TIPOSEPADD", TIPOSEPADD);
    Column(0, "SPEXML_SN", SPEXML_SN, "S");
    Column(0, "NOMCOGN_SN", NOMCOGN_SN, "N");
    Column(0, "SPERG_SN", SPERG_SN, "N");
    Column(0, "TRANSF_SN", TRANSF_SN, "N");
    Column(0, "OSS_SN", OSS_SN, "N");
    PERCIP_SN[0] = CODAG[0] = '\0';
    if (join_) {
        SetTableName("CFVEN", false);
        Column(1, "PERCIP_SN", PERCIP_SN);
        Column(1, "CODAG", CODAG);
    }
    RecordText({"TIPO", "CODICE", "FATTURAREA", "RAGIONESOC", "PTEL", "TEL", "CODPAG", "LINGUA", "CODVAL", "INDIR1",
                "INDIR2", "CAP", "LOCALITA", "COMUNE", "PROVINCIA", "COFI", "PAIV", "NOMEBREVE"});
    BrowseKeys(19502, {{FiftyX}, {codeMask_}, {"XXXXXXXXXXXX"}, {"XXXXXXXXXXXXXXX"}, {"XXXXXXXXXXXXXXXX"}});
    Indexes({{"TCCLIFO", "CREATE INDEX TCCLIFO ON CLIFO (TIPO,CODICE)"},
             {"TRCLIFO", "CREATE INDEX TRCLIFO ON CLIFO (TIPO,RAGIONESOC)"},
             {"TPCLIFO", "CREATE INDEX TPCLIFO ON CLIFO (TIPO,PAIV)"},
             {"TFCLIFO", "CREATE INDEX TFCLIFO ON CLIFO (TIPO,COFI)"},
             {"CCLIFO", "CREATE INDEX CCLIFO ON CLIFO (CODICE)", &UniqueIndexes},
             {"TNCLIFO", "CREATE INDEX TNCLIFO ON CLIFO (TIPO,NOMEBREVE)"}});
    const char letter = kind ? kind[0] : ' ';
    typeFilter_[0] = letter == 'C' || letter == 'F' || letter == 'P' ? letter : '\0';
    ClearRecord();
}

void QVObjCLIFO::ClearRecord() {
    ClearColumns();
    std::snprintf(TIPO, sizeof TIPO, "%s", typeFilter_);
    browseLine_ = 0;
}

void QVObjCLIFO::SetType(const char* kind) {
    char letter = kind && (kind[0] == 'P' || kind[0] == 'F') ? kind[0] : 'C';
    typeFilter_[0] = letter;
    typeFilter_[1] = '\0';
    std::snprintf(TIPO, sizeof TIPO, "%s", typeFilter_);
}

void QVObjCLIFO::SetAgentFilter(const char* code) {
    std::snprintf(agentFilter_, sizeof agentFilter_, "%s", code && !IsBlank(code) ? code : "");
}

// ---------------------------------------------------------------- codes

const char* QVObjCLIFO::FormatCode(char* code) {
    if (!format_.IsNumeric() && code) TrimTrailingBlanks(code);
    return format_.Normalize(code ? code : "");
}

const char* QVObjCLIFO::FormatCodeKey(const char* code) { return format_.Key(code ? code : ""); }

int QVObjCLIFO::GetCodeMask(int column, char* mask) const {
    int room = std::clamp(column - format_.Length() - 10, 0, MaxMask);
    std::snprintf(mask, static_cast<size_t>(MaxMask) + 1, "%.*s", room, FiftyX);
    return room;
}

bool QVObjCLIFO::CheckVatNumber(char* text) {
    if (StartsWithBlanks(text, 11)) return true;
    TrimTrailingBlanks(text);
    return std::strlen(text) >= 11 && HasValidVatCheckDigit(text);
}

bool QVObjCLIFO::CheckFiscalCode(char* text) {
    if (StartsWithBlanks(text, 16)) return true;
    if (text[0] >= '0' && text[0] <= '9') return CheckVatNumber(text);
    return HasValidFiscalCheckLetter(text);
}

// ---------------------------------------------------------------- keys

const char* QVObjCLIFO::GetBrowseTitle() {
    switch (typeFilter_[0]) {
    case 'P': return "Tabella Prospect";
    case 'C': return GetMessageText(19500);
    case 'F': return GetMessageText(19501);
    default: return GetMessageText(19502);
    }
}

const char* QVObjCLIFO::GetKeyCaption(int key) {
    if (key == 4) return "Codice Fiscale";
    if (key == 2) return GetMessageText(19503);
    if (key == 3) return GetMessageText(19504);
    return QVTableRecord::GetKeyCaption(key);
}

// ---------------------------------------------------------------- selections

// With the commercial-data join the lookups name the CLIFO row of each CFVEN row, while the row
// found is addressed, for update, delete and lock, by its CLIFO condition alone.
bool QVObjCLIFO::SelectJoined(const SqlCondition& condition, bool storeIdentifier, const SqlCondition& identifier) {
    if (!join_) return SelectWhere(condition, storeIdentifier);
    SqlCondition joined;
    joined.AddText("CLIFO.CODICE=CFVEN.CODCF AND ").AddText(condition.Text());
    if (condition.Overflowed()) return false;
    bool found = SelectWhere(joined, false);
    if (found && storeIdentifier) SetUniqueIdentifier(identifier.Text());
    return found;
}

bool QVObjCLIFO::FindByCode(const char* code) {
    SqlCondition plain("CODICE='%s'", code ? code : "");
    if (!join_) return SelectWhere(plain, true);
    return SelectJoined(SqlCondition("CLIFO.CODICE='%s'", code ? code : ""), true, plain);
}

bool QVObjCLIFO::FindByVatNumber(const char* vat) {
    SqlCondition plain("TIPO='%s' AND PAIV='%s'", typeFilter_, vat ? vat : "");
    if (!join_) return SelectWhere(plain, true);
    return SelectJoined(SqlCondition("CLIFO.TIPO='%s' AND CLIFO.PAIV='%s'", typeFilter_, vat ? vat : ""), true, plain);
}

bool QVObjCLIFO::BrowseFrom(const char* valueIn, int key) {
    browseLine_ = 0;
    if (key < 0 || key >= KeyCount) return false;
    const char* value = valueIn ? valueIn : "";
    SqlCondition condition;
    if (join_) {
        condition.AddText("CLIFO.CODICE=CFVEN.CODCF AND ");
        if (payeeFilter_) condition.AddText("CFVEN.PERCIP_SN='S' AND ");
        if (agentFilter_[0]) condition.Add("(CFVEN.CODAG='%s' OR CFVEN.CODAG IS NULL) AND ", agentFilter_);
    }
    if (typeFilter_[0]) condition.Add("CLIFO.TIPO='%s' AND ", typeFilter_);
    if (key == 1)
        condition.Add("CODICE>='%s'", IsCodeEmpty(value) ? " " : FormatCodeKey(value));
    else
        condition.Add("%s>='%s'", KeyColumn[key], value);
    if (OrderByOn() || join_) condition.Add(" ORDER BY %s", KeyColumn[key]);
    return SelectWhere(condition, false);
}

bool QVObjCLIFO::BrowseRange(const char* fromIn, const char* toIn, int key) {
    const char* from = fromIn ? fromIn : "";
    const char* to = toIn ? toIn : "";
    const char* q = join_ ? "CLIFO." : "";
    SqlCondition condition;
    switch (key) {
    case 0:
    case 1:
        condition.Add("%sTIPO='%s' AND %s%s>='%s' AND %s%s<='%s'", q, typeFilter_, q, KeyColumn[key], from, q,
                      KeyColumn[key], to);
        if (OrderByOn()) condition.Add(" ORDER BY %s%s", q, KeyColumn[key]);
        break;
    case 2:
        condition.Add("%sPAIV='%s' AND %sCODICE<>'%s'", q, from, q, to);
        break;
    case 3:
        condition.Add("%sCOFI='%s' AND %sCODICE<>'%s'", q, from, q, to);
        break;
    case 4:
        condition.Add("%sCODICE<='%s' ORDER BY %sCODICE DESC", q, from, q);
        break;
    case 11:
        condition.Add("%sTIPO='%s'", q, typeFilter_);
        if (!IsBlank(from)) condition.Add(" AND %sCODICE>='%s'", q, from);
        if (!IsBlank(to)) condition.Add(" AND %sCODICE<='%s'", q, to);
        condition.Add(" ORDER BY %sCODICE", q);
        break;
    default:
        return false;
    }
    return SelectJoined(condition, false, condition);
}

// ---------------------------------------------------------------- browse lines

bool QVObjCLIFO::FormatBrowseLine(char* buffer, int key) {
    if (key < 0 || key >= KeyCount) return false;
    char code[KeyWidth + 1];
    std::snprintf(code, sizeof code, "%s", CODICE);
    std::string shown = FormatCode(code);
    const char* keyText = key == 2 ? PAIV : key == 3 ? NOMEBREVE : key == 4 ? COFI : nullptr;
    // The later lines of a row begin under the name.
    int indent = keyText ? static_cast<int>(std::strlen(keyText) + shown.size() + 2) : static_cast<int>(shown.size() + 1);
    bool last = true;
    switch (FourLinePartnerSearch ? browseLine_ : 0) {
    case 0:
        if (keyText)
            std::snprintf(buffer, 80, "%s %s %s", keyText, shown.c_str(), RAGIONESOC);
        else
            std::snprintf(buffer, 80, "%s %s", shown.c_str(), RAGIONESOC);
        last = !FourLinePartnerSearch;
        break;
    case 1:
        std::snprintf(buffer, 80, "%*s%s", indent, "", INDIR1);
        last = false;
        break;
    case 2:
        std::snprintf(buffer, 80, "%*s%s", indent, "", INDIR2);
        last = false;
        break;
    default:
        std::snprintf(buffer, 80, "%*s%s %-2.2s %s", indent, "", CAP, PROVINCIA, IsBlank(COMUNE) ? LOCALITA : COMUNE);
        break;
    }
    browseLine_ = last ? 0 : browseLine_ + 1;
    std::snprintf(buffer + 80, 80, "%s", shown.c_str());
    return last;
}
