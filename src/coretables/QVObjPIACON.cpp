#include "QVObjPIACON.h"


#include "db/DescriptionLookup.h"
#include "db/MessageCatalogue.h"
#include "db/QVDbase.h"
#include "db/QVReportDataset.h"
#include "db/RecordSettings.h"
#include "db/TextAndAmount.h"
#include "tables/QVObjTABCLABI.h"

#include <cstdio>
#include <cstring>
#include <new>

namespace {
const char* const FiftyX = "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX";
}

QVObjPIACON::QVObjPIACON(QVDbase* connection, bool numericAccounts, int accountLength, const char* accountKind, bool join)
    : QVTableRecord(connection, ObjectId), format_(numericAccounts, accountLength, 10), join_(join) {
    classifications_.reset(new (std::nothrow) QVObjTABCLABI(CommonConnection ? CommonConnection : connection));
    SetAccountKind(accountKind);
    std::snprintf(accountMask_, sizeof accountMask_, "%s", format_.Mask());
    for (int n = 0; n < KindNameCount; ++n)
        std::snprintf(kindNames_[n], sizeof kindNames_[n], "%s", GetMessageText(static_cast<unsigned short>(20100 + n)));

    SetTableName("PIACON", true);
    if (join_) {
        SetTableName("TACONTI", true);
        SetTableName("SPMASTRI", true);
    }
    Column(0, "GRUPPO", GRUPPO);
    Column(0, "CONTO", CONTO);
    Column(0, "GCONTO", GCONTO);
    Column(0, "SOTTOCONTO", SOTTOCONTO);
    Column(0, "DESCRIZION", DESCRIZION);
    Column(0, "SEQUENZA", SEQUENZA);
    Column(0, "TIPOCONTO", TIPOCONTO);
    Column(0, "TIPO_SP_RC", TIPO_SP_RC, "0");
    Column(0, "TIPO", TIPO);
    Column(0, "CODCLASSIF", CODCLASSIF);
    Column(0, "CENTRCO", CENTRCO);
    Column(0, "SEGNO", SEGNO, "N");
    Column(0, "AUTO_SN", AUTO_SN, "N");
    Column(0, "PARTAP_SN", PARTAP_SN, "N");
    Column(0, "VALUTA_SN", VALUTA_SN, "N");
    Column(0, "ANALITICA", ANALITICA, "N");
    Column(0, "EXPORTED", EXPORTED, "N");
    Column(0, "MONETA_SN", MONETA_SN);
    Column(0, "STATO", STATO, "S");
    Column(0, "UTENTE", UTENTE);
    Column(0, "ULT_AGG", ULT_AGG);
    Column(0, "BLOCCO_SN", BLOCCO_SN, "N");
    Column(0, "CIVAACQ_SN", CIVAACQ_SN);
    Column(0, "CIVAVEN_SN", CIVAVEN_SN);
    if (join_) {
        Column(1, "DESCRIZION", AccountDescription);
        Column(2, "DESCRIZION", GroupDescription);
    } else {
        AccountDescription[0] = GroupDescription[0] = '\0';
    }
    RecordText({"STATO", "UTENTE", "ULT_AGG"});
    BrowseKeys(20109, {{FiftyX}, {accountMask_}});
    Indexes({{"CPIACON", "CREATE INDEX CPIACON ON PIACON(SOTTOCONTO)", &UniqueIndexes},
             {"DPIACON", "CREATE INDEX DPIACON ON PIACON(DESCRIZION)"},
             {"SPIACON", "CREATE INDEX SPIACON ON PIACON(SEQUENZA)"},
             {"CLPIACON", "CREATE INDEX CLPIACON ON PIACON(CODCLASSIF,SOTTOCONTO)"},
             {"GPIACON", "CREATE INDEX GPIACON ON PIACON(GRUPPO)"},
             {"VPIACON", "CREATE INDEX VPIACON ON PIACON(GCONTO)"}},
            IndexRebuild::DropAllThenCreateAll);
    ClearRecord();
    SetCurrencyOnly("N");
}

QVObjPIACON::~QVObjPIACON() = default;

void QVObjPIACON::SetAccountKind(const char* kind) {
    if (IsBlank(kind))
        kindFilter_[0] = '\0';
    else
        std::snprintf(kindFilter_, sizeof kindFilter_, "%c", std::strchr("ACF", kind[0]) ? kind[0] : 'A');
    std::snprintf(TIPOCONTO, sizeof TIPOCONTO, "%s", kindFilter_);
}

void QVObjPIACON::SetCurrencyOnly(const char* flag) {
    std::snprintf(currencyOnly_, sizeof currencyOnly_, "%.1s", flag ? flag : "");
}

int QVObjPIACON::GetTextMask(int rightEdge, char* buffer) const {
    int width = rightEdge - format_.Length() - 10;
    if (width > 50) width = 50;
    if (width < 0) width = 0;
    std::snprintf(buffer, 51, "%.*s", width, FiftyX);
    return width;
}

void QVObjPIACON::GetKindName(int n, char* buffer) const {
    std::strcpy(buffer, n >= 0 && n < KindNameCount ? kindNames_[n] : "");
}

// ---------------------------------------------------------------- updates of a group and account

bool QVObjPIACON::UpdateGroupAccount(const char* column, const char* groupAndAccount, const char* value) {
    const char* text = groupAndAccount ? groupAndAccount : "";
    char group[4];
    char account[4];
    std::snprintf(group, sizeof group, "%.3s", text);
    std::snprintf(account, sizeof account, "%.3s", std::strlen(text) > 4 ? text + 4 : "");
    return RunUpdate(SqlCondition("UPDATE PIACON SET %s='%1.1s' WHERE GRUPPO='%3.3s' AND CONTO='%3.3s'", column,
                                  value ? value : "", group, account));
}

// An update in the caller's open transaction, which the caller commits or rolls back; with none
// open, in a transaction of its own.
bool QVObjPIACON::RunUpdate(const SqlCondition& statement) {
    QVDbase* db = GetConnection();
    const bool joined = db->InTransaction();
    if (!joined) db->BeginTransaction();
    if (!ExecuteBuilt(statement)) {
        if (!joined) db->RollbackTransaction();
        return false;
    }
    return joined || db->CommitTransaction();
}

bool QVObjPIACON::SetAccountType(const char* groupAndAccount, const char* type) {
    return UpdateGroupAccount("TIPO", groupAndAccount, type);
}

bool QVObjPIACON::SetCurrencyFlag(const char* groupAndAccount, const char* flag) {
    return UpdateGroupAccount("MONETA_SN", groupAndAccount, flag);
}

bool QVObjPIACON::SetClassification(const char* groupAccount, const char*, const char* classification) {
    return RunUpdate(SqlCondition(
        "UPDATE PIACON SET CODCLASSIF='%s' WHERE GCONTO='%s' AND (TIPOCONTO='C' OR TIPOCONTO='F')",
        classification ? classification : "", groupAccount ? groupAccount : ""));
}

// ---------------------------------------------------------------- selections

bool QVObjPIACON::BrowseFrom(const char* valueIn, int key) {
    SqlCondition condition;
    if (kindFilter_[0]) condition.Add("TIPOCONTO='%s' AND ", kindFilter_);
    if (currencyOnly_[0] == 'S') condition.AddText("MONETA_SN='S' AND ");
    char value[256];
    std::snprintf(value, sizeof value, "%s", valueIn ? valueIn : "");
    if (key == 1000 || key == 1001) {
        // The value ends in a group and account "GGG.CCC" that narrows the browse.
        size_t length = std::strlen(value);
        size_t from = length > 7 ? length - 7 : 0;
        char seven[8];
        char group[4];
        char account[4];
        std::snprintf(seven, sizeof seven, "%s", value + from);
        std::snprintf(group, sizeof group, "%-3.3s", seven);
        std::snprintf(account, sizeof account, "%-3.3s", length >= 3 ? value + length - 3 : value);
        bool hasGroup = !IsBlank(group);
        bool hasAccount = !IsBlank(account);
        if (hasGroup && hasAccount)
            condition.Add("GCONTO='%s' AND ", seven);
        else if (hasGroup)
            condition.Add("GRUPPO='%s' AND ", group);
        else if (hasAccount)
            condition.Add("CONTO='%s' AND ", account);
        value[from] = '\0';
        key -= 1000;
    }
    if (key == 1) {
        if (value[0] == '\0') std::strcpy(value, " ");
        condition.Add("SOTTOCONTO>='%s'", IsEmptyAccount(value) ? " " : AccountKey(value));
        if (OrderByOn()) condition.AddText(" ORDER BY SOTTOCONTO");
    } else if (key == 0) {
        condition.Add("DESCRIZION>='%s'", value);
        if (OrderByOn()) condition.AddText(" ORDER BY DESCRIZION");
    } else {
        return false;
    }
    return SelectWhere(condition, false);
}

bool QVObjPIACON::BrowseRange(const char* fromIn, const char* toIn, int key) {
    printCounter_ = 0;
    const char* from = fromIn ? fromIn : "";
    const char* to = toIn ? toIn : "";
    SqlCondition condition;
    if (key >= 0 && key <= 2) {
        if (kindFilter_[0]) condition.Add("TIPOCONTO='%s' AND ", kindFilter_);
        if (join_) condition.AddText("PIACON.GCONTO=TACONTI.CODICE AND PIACON.GRUPPO=SPMASTRI.CODICE AND ");
    }
    switch (key) {
    case 0:
        condition.Add("PIACON.DESCRIZION>='%s' AND PIACON.DESCRIZION<='%s'", from, to);
        if (OrderByOn()) condition.AddText(" ORDER BY PIACON.DESCRIZION");
        break;
    case 1:
        condition.Add("SOTTOCONTO>='%s' AND SOTTOCONTO<='%s' ORDER BY GCONTO,SEQUENZA,SOTTOCONTO", from, to);
        break;
    case 2:
        condition.Add("CODCLASSIF='%s'", from);
        if (OrderByOn()) condition.AddText(" ORDER BY SOTTOCONTO");
        break;
    case 3:
        condition.Add("SOTTOCONTO<='%s' ORDER BY SOTTOCONTO DESC", from);
        break;
    case 4:
        condition.Add("GRUPPO='%s' AND TIPOCONTO='A' ORDER BY SOTTOCONTO DESC", from);
        break;
    case 5:
        condition.Add("GCONTO='%s' AND TIPOCONTO='A' ORDER BY SOTTOCONTO DESC", from);
        break;
    case 6:
        condition.AddText("CODCLASSIF IS NOT NULL AND TIPOCONTO='A'");
        if (OrderByOn()) condition.AddText(" ORDER BY SOTTOCONTO");
        break;
    case 7:
        condition.AddText("CODCLASSIF IS NULL AND TIPOCONTO='A' AND STATO='S' ORDER BY SOTTOCONTO");
        break;
    default:
        return false;
    }
    return SelectWhere(condition, false);
}

bool QVObjPIACON::FindByCode(const char* code) {
    SqlCondition condition("SOTTOCONTO='%s'", code ? code : "");
    if (join_) condition.AddText(" AND PIACON.GCONTO = TACONTI.CODICE AND PIACON.GRUPPO = SPMASTRI.CODICE");
    return SelectWhere(condition, true);
}

bool QVObjPIACON::FormatBrowseLine(char* buffer, int key) {
    // Keys 1000 and 1001 are keys 0 and 1 narrowed to a group and account: their rows list alike.
    if (key >= 1000) key -= 1000;
    if (key != 0 && key != 1) return false;
    const char* account = NormalizeAccount(SOTTOCONTO);
    std::snprintf(buffer, 80, "%s %s", account, DESCRIZION);
    std::snprintf(buffer + 80, 80, "%s", account);
    return true;
}

void QVObjPIACON::ClearRecord() {
    ClearColumns();
    std::snprintf(TIPOCONTO, sizeof TIPOCONTO, "%s", kindFilter_);
    printCounter_ = 0;
    printedGroup_[0] = printedAccount_[0] = '\0';
}

// ---------------------------------------------------------------- list print "Tabella Sottoconti"

const char* QVObjPIACON::KindText() const {
    int message = TIPOCONTO[0] == 'C' ? 20110 : TIPOCONTO[0] == 'F' ? 20111 : 20112;
    return GetMessageText(static_cast<unsigned short>(message));
}

const char* QVObjPIACON::SignText() const {
    int message = SEGNO[0] == 'D' ? 20113 : SEGNO[0] == 'A' ? 20114 : 20115;
    return GetMessageText(static_cast<unsigned short>(message));
}

bool QVObjPIACON::PrepareSubaccountReport(int reportId) {
    QVReportDataset* dataset = GetReportDataset();
    if (!GraphicalReports || !dataset || !dataset->IsSetupPending()) return false;
    PrepareReport(reportId, "Tabella Sottoconti");
    return true;
}

// The description of the row's classification item; empty when it is blank or not found.
const char* QVObjPIACON::ClassificationDescription() {
    if (IsBlank(CODCLASSIF) || !classifications_ || !classifications_->FindByCode(CODCLASSIF)) return "";
    return classifications_->DESCRIZION;
}

// The description of the row's cost/revenue typology, looked up in a typology object made for the
// line; empty for a blank typology, for "0" (none) and for one that is not found.
const char* QVObjPIACON::TypologyDescription() {
    typologyDescription_[0] = '\0';
    if (IsBlank(TIPO_SP_RC) || std::strcmp(TIPO_SP_RC, "0") == 0) return typologyDescription_;
    DescriptionLookup typologies(CommonConnection ? CommonConnection : GetConnection(), 10332, "TIPOSPRC", "CODICE",
                                 "DESCRIZION");
    if (typologies.FindByCode(TIPO_SP_RC))
        std::snprintf(typologyDescription_, sizeof typologyDescription_, "%s", typologies.GetDescription());
    return typologyDescription_;
}

bool QVObjPIACON::FormatPrintLine(char* buffer, int printKind) {
    if (printKind == 0 || printKind == 1) return PrintSubaccount(buffer);
    if (printKind == 100) return PrintTree(buffer);
    buffer[0] = '\0';
    printCounter_ = 0;
    return true;
}

bool QVObjPIACON::PrintSubaccount(char* buffer) {
    QVReportDataset* dataset = GetReportDataset();
    if (printCounter_ == 0) {
        if (PrepareSubaccountReport(761)) {
            dataset->AddColumn("TipoContoDec", 0, 20);
            dataset->AddColumn("SegnoDec", 0, 20);
            dataset->AddColumn("DescrizioneCEE", 0, 50);
            dataset->AddColumn("DescrizioneTipolCostoRicavo", 0, 50);
            dataset->SetSetupPending(false);
        }
        char kind[64];
        std::snprintf(kind, sizeof kind, "%s", KindText());
        std::sprintf(buffer, "  %1s   %-9.9s %-3.3s    %-3.3s   %-6.6s   %-10.10s %-50.50s", STATO, kind, GRUPPO, CONTO,
                     SEQUENZA, SOTTOCONTO, DESCRIZION);
        printCounter_ = 1;
        return false;
    }
    char classification[64] = "";
    const char* item = ClassificationDescription();
    if (item[0]) std::snprintf(classification, sizeof classification, "%40.40s", item);
    const char* typology = TypologyDescription();
    char sign[64];
    std::snprintf(sign, sizeof sign, "%s", SignText());
    std::sprintf(buffer, "%-44.44s %-5.5s %-10.10s %-40.40s   %1s       %1s       %1s", typology, sign, CODCLASSIF,
                 classification, AUTO_SN, PARTAP_SN, VALUTA_SN);
    printCounter_ = 0;
    if (GraphicalReports && dataset) {
        ReportRow();
        dataset->SetString("DescrizioneCEE", classification);
        dataset->SetString("DescrizioneTipolCostoRicavo", typology);
        int kindMessage = TIPOCONTO[0] == 'F' ? 20111 : TIPOCONTO[0] == 'C' ? 20110 : TIPOCONTO[0] == 'A' ? 20112 : 0;
        if (kindMessage) dataset->SetString("TipoContoDec", GetMessageText(static_cast<unsigned short>(kindMessage)));
        dataset->SetString("SegnoDec", sign);
    }
    return true;
}

bool QVObjPIACON::PrintTree(char* buffer) {
    if (printCounter_ == 0) {
        if (PrepareSubaccountReport(760)) {
            GetReportDataset()->AddColumn("TipoLogiaDec", 0, 50);
            GetReportDataset()->SetSetupPending(false);
        }
        if (IsEOF()) {
            buffer[0] = '\0';
            return true;
        }
        std::sprintf(buffer, "%3.3s %40s", GRUPPO, GroupDescription);
        std::snprintf(printedGroup_, sizeof printedGroup_, "%s", GRUPPO);
        printCounter_ = 1;
        return false;
    }
    if (printCounter_ == 1) {
        std::sprintf(buffer, "   %3.3s %40s", CONTO, AccountDescription);
        std::snprintf(printedAccount_, sizeof printedAccount_, "%s", CONTO);
        printCounter_ = 2;
        return false;
    }
    if (IsEOF()) {
        buffer[0] = '\0';
        printCounter_ = 0;
        return true;
    }
    static const struct {
        char letter;
        int message;
    } Typologies[] = {{'A', 20116}, {'C', 20118}, {'D', 20121}, {'O', 20120}, {'P', 20117}, {'R', 20119}};
    int message = 0;
    for (const auto& typology : Typologies)
        if (TIPO[0] == typology.letter) message = typology.message;
    char typologyText[64];
    std::snprintf(typologyText, sizeof typologyText, "%s", message ? GetMessageText(static_cast<unsigned short>(message)) : " ");
    std::snprintf(buffer, 400, "      %6s %10s %50s%s", SEQUENZA, SOTTOCONTO, DESCRIZION, typologyText);
    if (message && GraphicalReports) {
        ReportRow();
        GetReportDataset()->SetString("TipoLogiaDec", typologyText);
    }
    // The row printed, the next one tells which heading lines come before it. At the end the
    // next call answers with an empty line.
    if (Fetch()) {
        if (std::strcmp(GRUPPO, printedGroup_) != 0)
            printCounter_ = 0;
        else if (std::strcmp(CONTO, printedAccount_) != 0)
            printCounter_ = 1;
    }
    return false;
}
