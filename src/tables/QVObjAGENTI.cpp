#include "QVObjAGENTI.h"

#include "admin/QVCurrency.h"
#include "db/MessageCatalogue.h"
#include "db/QVDbase.h"
#include "db/QVReportDataset.h"
#include "db/RecordSettings.h"
#include "db/TableParameters.h"
#include "db/TextAndAmount.h"
#include "vat/QVObjCFVEN.h"
#include "vat/QVObjCLIFO.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

namespace {
constexpr int ComputedText = 0;
constexpr double Cent = 0.005;

template <size_t N>
void Copy(char (&target)[N], const char* text) {
    std::snprintf(target, N, "%s", text ? text : "");
}
bool Is(const char* column, const char* value) { return std::strcmp(column, value) == 0; }
// The text without its trailing blanks.
std::string Trimmed(const char* text) {
    std::string value = text ? text : "";
    return value.erase(value.find_last_not_of(' ') + 1);
}
}  // namespace

QVObjAGENTI::QVObjAGENTI(QVDbase* connection, bool numericSupplierCodes, int supplierCodeWidth)
    : QVTableRecord(connection, ObjectId),
      suppliers_(std::make_unique<QVObjCLIFO>(connection, "F", numericSupplierCodes, supplierCodeWidth, false)),
      supplierData_(std::make_unique<QVObjCFVEN>(connection)),
      maturation_(CommissionMaturation) {
    SetTableName("AGENTI", true);
    Column(0, "CODICE", CODICE);
    Column(0, "CODFORNITO", CODFORNITO);
    Column(0, "CODCAPOZON", CODCAPOZON);
    Column(0, "PERCPROVVI", PERCPROVVI);
    Column(0, "CAP_ZON_SN", CAP_ZON_SN);
    Column(0, "STATO", STATO, "S");
    Column(0, "UTENTE", UTENTE);
    Column(0, "ULT_AGG", ULT_AGG);
    Column(0, "MATURAT_SN", MATURAT_SN, "N");
    Column(0, "NOPAGLIQPR", NOPAGLIQPR);
    Column(0, "NOPAGPERAC", NOPAGPERAC);
    Column(0, "SIPAGLIQPR", SIPAGLIQPR);
    Column(0, "SIPAGPERAC", SIPAGPERAC);
    RecordText({"CODICE", "CODFORNITO", "CODCAPOZON", "PERCPROVVI", "STATO", "UTENTE", "ULT_AGG"});
    BrowseKeys(2500, {{"XXXXX", 2501}});
    Indexes({{"CFAGENTI", "CREATE INDEX CFAGENTI ON AGENTI (CODICE,CODFORNITO)", &UniqueIndexes},
             {"FAGENT", "CREATE INDEX FAGENT ON AGENTI (CODFORNITO)"}});
    ClearRecord();
}

QVObjAGENTI::~QVObjAGENTI() = default;

void QVObjAGENTI::ClearSupplierFields() {
    SupplierName[0] = SupplierPhonePrefix[0] = SupplierPhone[0] = SupplierWeb[0] = SupplierEmail[0] = '\0';
}

void QVObjAGENTI::ClearRecord() {
    suppliers_->ClearRecord();
    supplierData_->ClearRecord();
    supplierData_->SetType("F");
    ClearColumns();
    ClearSupplierFields();
    printState_ = 0;
}

void QVObjAGENTI::SetAreaManagerFilter(const char* code) { Copy(areaManager_, code); }

void QVObjAGENTI::CopySupplier() {
    if (suppliers_->FindByCode(CODFORNITO)) {
        Copy(SupplierName, suppliers_->RAGIONESOC);
        Copy(SupplierPhonePrefix, suppliers_->PTEL);
        Copy(SupplierPhone, suppliers_->TEL);
        return;
    }
    suppliers_->ClearRecord();
    SupplierName[0] = SupplierPhonePrefix[0] = SupplierPhone[0] = '\0';
}

// The area condition stands before the key comparison, so that the search window's modes, which
// rewrite that comparison, keep it; the area manager's own row is listed whatever the value.
bool QVObjAGENTI::BrowseFrom(const char* value, int key) {
    if (key != 0 && key != 1) return false;
    SqlCondition condition;
    if (Trimmed(areaManager_).empty()) {
        condition.Add("AGENTI.CODICE>='%s'", value ? value : "");
    } else {
        condition.Add("(CODCAPOZON IS NULL AND AGENTI.CODICE='%s' OR CODCAPOZON='%s' AND AGENTI.CODICE>='%s')",
                      areaManager_, areaManager_, value ? value : "");
    }
    if (OrderByOn()) condition.AddText(" ORDER BY AGENTI.CODICE");
    if (!SelectWhere(condition, false)) return false;
    CopySupplier();
    return true;
}

bool QVObjAGENTI::FormatBrowseLine(char* buffer, int key) {
    if (key != 0) return false;
    std::snprintf(buffer, 80, "%s %s %s", CODICE, CODFORNITO, SupplierName);
    std::snprintf(buffer + 80, 80, "%s", CODICE);
    return true;
}

bool QVObjAGENTI::FindByCode(const char* code) {
    if (!SelectWhere(SqlCondition("AGENTI.CODICE='%s'", code ? code : ""), true)) return false;
    CopySupplier();
    supplierData_->SetType("F");
    if (supplierData_->FindByCode(CODFORNITO)) {
        Copy(SupplierWeb, supplierData_->INTERNETL);
        Copy(SupplierEmail, supplierData_->E_MAILL);
    } else {
        supplierData_->ClearRecord();
        SupplierWeb[0] = SupplierEmail[0] = '\0';
    }
    return true;
}

bool QVObjAGENTI::BrowseRange(const char* from, const char* to, int key) {
    if (key != 0 && key != 1) return false;
    SqlCondition condition("AGENTI.CODICE>='%s' AND AGENTI.CODICE<='%s'", from ? from : "", to ? to : "");
    if (OrderByOn()) condition.AddText(" ORDER BY AGENTI.CODICE");
    return SelectWhere(condition, false);
}

bool QVObjAGENTI::Fetch() {
    if (!QVTableRecord::Fetch()) return false;
    if (std::strcmp(CODFORNITO, suppliers_->CODICE) != 0 || suppliers_->CODICE[0] == '\0') CopySupplier();
    return true;
}

bool QVObjAGENTI::IsSupplierUsedByOther(const char* supplierCode, const char* agentCode) {
    if (Trimmed(supplierCode).empty()) return true;
    if (!SelectWhere(SqlCondition("CODFORNITO='%s'", supplierCode), false)) return GetErrorCode() != ErrNone;
    const std::string agent = Trimmed(agentCode);
    do
        if (Trimmed(CODICE) != agent) return true;
    while (QVTableRecord::Fetch());
    return false;
}

bool QVObjAGENTI::DeleteAgent() {
    SqlCondition statement("DELETE FROM AGENTI WHERE CODICE='%s'", CODICE);
    return !statement.Overflowed() && GetConnection()->ExecuteDirect(statement);
}

bool QVObjAGENTI::HasNoAreaAgents(const char* areaManagerCode) {
    if (SelectWhere(SqlCondition("AGENTI.CODCAPOZON='%s'", areaManagerCode ? areaManagerCode : ""), false))
        return false;
    return GetErrorCode() == ErrNone;
}

double QVObjAGENTI::ComputeCommissionDue(const char* agentCode, double firstAmount, double total,
                                         double secondAmount, double commission, bool& settled) {
    settled = false;
    if (!FindByCode(agentCode)) {
        ClearRecord();
        return 0;
    }
    const double collected = secondAmount + firstAmount;
    if (!Is(MATURAT_SN, "S") || std::fabs(collected) <= Cent || commission < 0) return commission;
    double difference = collected - total;
    if (total < 0) difference = -difference;
    if (std::fabs(difference) <= Cent || Is(NOPAGLIQPR, "2")) {
        if (Is(NOPAGLIQPR, "0")) return 0;
        if (Is(NOPAGLIQPR, "1")) {
            settled = true;
            return QVCurrency::Round(NOPAGPERAC * commission / 100, 2);
        }
        return difference;
    }
    // The share of a total of zero is none.
    auto share = [&](double base) {
        if (total == 0) return 0.0;
        double due = QVCurrency::Round((collected - total) / total * base, 2);
        return total < 0 ? -due : due;
    };
    if (Is(SIPAGLIQPR, "0")) return 0;
    if (Is(SIPAGLIQPR, "1")) return commission;
    if (Is(SIPAGLIQPR, "2")) return QVCurrency::Round(SIPAGPERAC * commission / 100, 2);
    if (Is(SIPAGLIQPR, "3")) return share(commission);
    if (Is(SIPAGLIQPR, "4")) return share(SIPAGPERAC * commission / 100);
    return difference;
}

void QVObjAGENTI::PercentText(double value, char* text) const {
    FormatAmount(value, 6, 2, text);
    std::strcat(text, "%");
}

bool QVObjAGENTI::PrintAgent(char* buffer) {
    QVReportDataset* dataset = GraphicalReports ? GetReportDataset() : nullptr;
    if (dataset) {
        dataset->SetFillMode(false, false);
        dataset->SetReportId(maturation_ ? 120 : 121);
        dataset->SetTitle("Stampa Tabella Agenti");
        dataset->DefineColumns(this);
        dataset->AddColumn("RagioneSocialeAgente", ComputedText, 50);
        if (maturation_) dataset->AddColumn("IncassoIniziato", ComputedText, 15);
    }
    char name[51] = "";
    if (suppliers_->FindByCode(CODFORNITO)) Copy(name, suppliers_->RAGIONESOC);
    else suppliers_->ClearRecord();
    char percent[32];
    PercentText(PERCPROVVI, percent);
    int length = std::sprintf(buffer, "  %1.1s    %5.5s %7.7s   %5.5s    %10.10s  %50.50s", STATO, CODICE, percent,
                              CODCAPOZON, CODFORNITO, name);
    if (!maturation_) {
        if (dataset) {
            dataset->NewRow(0);
            dataset->WriteRecord(this);
            dataset->SetString("RagioneSocialeAgente", name);
        }
        return true;
    }
    char collection[40] = "";
    if (!Is(MATURAT_SN, "S")) {
        std::sprintf(buffer + length, "       %1.1s ", "N");
    } else {
        length += std::sprintf(buffer + length, "       %1.1s ", "S");
        if (Is(NOPAGLIQPR, "1")) {
            PercentText(NOPAGPERAC, percent);
            length += std::sprintf(buffer + length, "        %7.7s ", percent);
        } else {
            length += std::sprintf(buffer + length, "%16s", "");
        }
        PercentText(SIPAGPERAC, percent);
        if (Is(SIPAGLIQPR, "1")) std::snprintf(collection, sizeof collection, "C");
        else if (Is(SIPAGLIQPR, "2")) std::snprintf(collection, sizeof collection, "A1 %s", percent);
        else if (Is(SIPAGLIQPR, "3")) std::snprintf(collection, sizeof collection, "A2 ");
        else if (Is(SIPAGLIQPR, "4")) std::snprintf(collection, sizeof collection, "A3 %s", percent);
        if (Is(SIPAGLIQPR, "1")) std::sprintf(buffer + length, "              %1.1s ", collection);
        else if (Is(SIPAGLIQPR, "3")) std::sprintf(buffer + length, "              %3.3s ", collection);
        else if (collection[0]) std::sprintf(buffer + length, "              %10.10s ", collection);
    }
    if (dataset) {
        dataset->NewRow(0);
        dataset->WriteRecord(this);
        dataset->SetString("RagioneSocialeAgente", name);
        dataset->SetString("IncassoIniziato", collection);
    }
    if (!Fetch()) printState_ = 1;
    return false;
}

bool QVObjAGENTI::FormatPrintLine(char* buffer, int printKind) {
    if (printKind != 0 && printKind != 1) return true;
    switch (printState_) {
    case 0:
        return PrintAgent(buffer);
    case 1:
        buffer[0] = '\0';
        printState_ = 2;
        return false;
    case 2:
    case 3:
    case 4:
    case 5:
        std::sprintf(buffer, "%s", GetMessageText(static_cast<unsigned short>(2500 + printState_)));
        return printState_++ == 5;
    default:
        return true;
    }
}
