#include "InvoicePostingDeletion.h"

#include "QVObjDocumentEngine.h"
#include "QVObjTESDOCUMPrint.h"
#include "intrastat/QVObjINTRA.h"
#include "sales/QVObjPROVAGEN.h"
#include "accounting/QVObjMOVCO.h"
#include "admin-apps/QVObjDwExport.h"
#include "appstate/ApplicationState.h"
#include "db/TextAndAmount.h"
#include "db/ErrorSink.h"
#include "db/MessageCatalogue.h"
#include "db/TransactionScope.h"
#include "platform/PrintfFormat.h"
#include "vat/QVObjMOVIVA.h"

#include <cstring>

namespace {
constexpr unsigned short NotDeleted = 64763;
constexpr long DataWarehouseOption = 10281;

}  // namespace

InvoicePostingDeletion::InvoicePostingDeletion(QVObjDocumentEngine& engine)
    : engine_(engine), journal_(*engine.Journal()) {}

bool InvoicePostingDeletion::Fail(const char* registration) {
    ErrorSink::Post(PrintfFormat::Format(GetMessageText(NotDeleted), registration));
    return false;
}

bool InvoicePostingDeletion::Run(const char* protocolType, const char* invoiceNumber, const char* invoiceDate,
                                 const char* registration, const char* registrationDate) {
    TransactionScope scope(journal_.GetConnection());
    const QVObjTESDOCUMPrint* document = engine_.Document();
    bool commissions = document && (document->AgentCommissions || document->AreaCommissions);
    bool deleted =
        engine_.IntrastatRows()->DeleteForInvoice(protocolType, invoiceNumber, invoiceDate, registrationDate) &&
        (!commissions ||
         engine_.CommissionRows()->DeleteByInvoice(protocolType, invoiceNumber, invoiceDate, registrationDate));
    std::vector<RowKey> rows, referring;
    if (deleted && !IsBlank(registration))
        deleted = journal_.VatRows()->DeleteByNumber(registration) && ReadRows(registration, 3101, rows) &&
                  ReadRows(registration, 33, referring) && DeleteRows(rows) && DeleteRows(referring) &&
                  RemoveFromDataWarehouse(registration);
    if (!deleted || !scope.Commit()) {
        scope.Rollback();
        return Fail(IsBlank(registration) ? invoiceNumber : registration);
    }
    return true;
}

bool InvoicePostingDeletion::ReadRows(const char* number, int kind, std::vector<RowKey>& rows) {
    if (!journal_.BrowseRange(number, number, kind)) return journal_.GetErrorCode() == QVObject::ErrNone;
    do {
        rows.emplace_back(journal_.NUMERO, journal_.RIGA);
        // The due-date and gift registrations kept in the data warehouse (the suspended ones are not).
        if (kind == 33 && std::strcmp(journal_.SOSPESO_SN, "N") == 0 &&
            (warehouseNumbers_.empty() || warehouseNumbers_.back() != journal_.NUMERO))
            warehouseNumbers_.emplace_back(journal_.NUMERO);
    } while (journal_.Fetch());
    return journal_.GetErrorCode() == QVObject::ErrNone;
}

// With the data warehouse kept, the registration and those that referred to it are removed from
// it inside the deletion's transaction.
bool InvoicePostingDeletion::RemoveFromDataWarehouse(const char* registration) {
    if (!ApplicationState::Current().CompanyOptions().Flag(DataWarehouseOption)) return true;
    QVDbase* company = journal_.GetConnection();
    QVDbase* common = engine_.GetSettings().common ? engine_.GetSettings().common : company;
    std::vector<std::string> numbers{registration};
    numbers.insert(numbers.end(), warehouseNumbers_.begin(), warehouseNumbers_.end());
    for (const std::string& number : numbers) {
        QVObjDwExport removed(company, common, 4, number.c_str(), "", "", "", "", "", "", "", "", true);
        if (!removed.Succeeded()) return false;
    }
    return true;
}

bool InvoicePostingDeletion::DeleteRows(const std::vector<RowKey>& rows) {
    for (const RowKey& row : rows) {
        std::string code = row.first + row.second;
        if (!journal_.FindByCode(code.c_str()) || !journal_.Delete(false)) return false;
    }
    return true;
}
