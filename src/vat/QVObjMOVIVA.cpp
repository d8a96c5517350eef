#include "QVObjMOVIVA.h"

#include "admin/QVAppendFile.h"
#include "admin/QVCurrency.h"
#include "db/DbCType.h"
#include "db/RecordSettings.h"
#include "db/TextAndAmount.h"
#include "db/PreparedRowWriter.h"
#include "platform/Folders.h"
#include "VatRegisterPrint.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {
// Width characters of a packed key from offset; fewer when the key is shorter.
std::string Part(const char* text, size_t offset, size_t width) {
    size_t length = text ? std::strlen(text) : 0;
    return offset >= length ? std::string() : std::string(text + offset, std::min(width, length - offset));
}

bool Given(const char* text) {
    return text && !IsBlank(text);
}

// Columns of the table that the transfer line leaves out.
bool NotTransferred(const char* name) {
    static const char* const skipped[] = {"TIPONUMERA", "IVACASFORZ", "IVACALC_SN", "IVAFAGG_SN", "RIFXSOSP",
                                          "EIMPONRIC",  "EIMPOSRIC",  "EIMPON_NC",  "EIMPOS_NC",  "TOTALE_NC"};
    for (const char* skip : skipped)
        if (std::strcmp(skip, name) == 0) return true;
    return false;
}
}  // namespace

QVObjMOVIVA::QVObjMOVIVA(QVDbase* connection, const char* objectName, bool joinAccounts, bool suspendedOnly)
    : QVTableRecord(connection, ObjectId, objectName),
      joinAccounts_(joinAccounts),
      suspendedOnly_(suspendedOnly),
      euroEntry_(EuroPrint && EuroCompany),
      registerPrint_(std::make_unique<VatRegisterPrint>(*this)) {
    SetTableName("MOVIVA", true);
    Column(0, "NUMERO", NUMERO);
    Column(0, "RIGA", RIGA);
    Column(0, "ANNOIVA", ANNOIVA);
    Column(0, "DATAREG", DATAREG);
    Column(0, "NUMPROTOC", NUMPROTOC);
    Column(0, "DATADOC", DATADOC);
    Column(0, "NUMERODOC", NUMERODOC);
    Column(0, "SOTTOCONTO", SOTTOCONTO);
    Column(0, "C_F", C_F);
    Column(0, "DATAINIZIO", DATAINIZIO);
    Column(0, "DATAFINE", DATAFINE);
    Column(0, "TIPODOCIVA", TIPODOCIVA);
    Column(0, "REGISTRO", REGISTRO);
    Column(0, "REGCOLLEG", REGCOLLEG);
    Column(0, "NUMREGCOLL", NUMREGCOLL);
    Column(0, "ANNOREGCOL", ANNOREGCOL);
    Column(0, "VALUTA", VALUTA);
    Column(0, "TOTFTVALUT", TOTFTVALUT);
    Column(0, "TOTFATTURA", TOTFATTURA);
    Column(0, "IMPONIBILE", IMPONIBILE);
    Column(0, "CODIVA", CODIVA);
    Column(0, "IMPOSTA", IMPOSTA);
    Column(0, "IMPRATEO", IMPRATEO);
    Column(0, "IMPRISCONT", IMPRISCONT);
    Column(0, "RITARDO_SN", RITARDO_SN, "N");
    Column(0, "STLIQ_SN", STLIQ_SN, "N");
    Column(0, "STAMPAT_SN", STAMPAT_SN, "N");
    Column(0, "MESEPLAFO", MESEPLAFO);
    Column(0, "ANNOPLAFO", ANNOPLAFO);
    Column(0, "TEMPORA_SN", TEMPORA_SN, "N");
    Column(0, "PAGATA_SN", PAGATA_SN, "N");
    Column(0, "STATO", STATO, "S");
    Column(0, "UTENTE", UTENTE);
    Column(0, "ULT_AGG", ULT_AGG);
    Column(0, "ANNOCOMPET", ANNOCOMPET);
    Column(0, "MESECOMPET", MESECOMPET);
    Column(0, "SOSPESO_SN", SOSPESO_SN, "N");
    Column(0, "ETOTFATTUR", ETOTFATTUR);
    Column(0, "EIMPONIBIL", EIMPONIBIL);
    Column(0, "EIMPOSTA", EIMPOSTA);
    Column(0, "VIMPONIBIL", VIMPONIBIL);
    Column(0, "VIMPOSTA", VIMPOSTA);
    Column(0, "RIFANNPREC", RIFANNPREC, "N");
    Column(0, "COMUNIC_SN", COMUNIC_SN);
    Column(0, "FORZATO_SN", FORZATO_SN, "N");
    Column(0, "VALIDAT_SN", VALIDAT_SN, "N");
    Column(0, "CODEVENTO", CODEVENTO);
    Column(0, "CODRIFERI", CODRIFERI);
    Column(0, "MODPAGAM", MODPAGAM, "A");
    Column(0, "TIPONUMERA", TIPONUMERA);
    Column(0, "DATAMAXLIQ", DATAMAXLIQ);
    Column(0, "IVACASFORZ", IVACASFORZ, "N");
    Column(0, "EIMPONRIC", EIMPONRIC);
    Column(0, "EIMPOSRIC", EIMPOSRIC);
    Column(0, "EIMPON_NC", EIMPON_NC);
    Column(0, "EIMPOS_NC", EIMPOS_NC);
    Column(0, "TOTALE_NC", TOTALE_NC);
    Column(0, "IVACALC_SN", IVACALC_SN, "N");
    Column(0, "IVAFAGG_SN", IVAFAGG_SN, "N");
    Column(0, "RIFXSOSP", RIFXSOSP);
    Column(0, "SPLITPA_SN", SPLITPA_SN, "N");
    Column(0, "PROTOC_ST", PROTOC_ST, "0");
    Column(0, "SEMPLIF_SN", SEMPLIF_SN, "N");
    Column(0, "SPESXML_SN", SPESXML_SN, "S");
    Column(0, "SPLIAC_SN", SPLIAC_SN, "N");
    Column(0, "SPSURGVEN", SPSURGVEN, "N");
    Column(0, "NUMERODOCE", NUMERODOCE);
    AccountCode[0] = AccountDescription[0] = '\0';
    if (joinAccounts_) {
        // Read only: the joined account keeps its values when the record is cleared.
        SetTableName("PIACON", false);
        SetField(1, "SOTTOCONTO", DbCType::Char, AccountCode, sizeof AccountCode);
        SetField(1, "DESCRIZION", DbCType::Char, AccountDescription, sizeof AccountDescription);
    }
    Column(0, "STATOXML", STATOXML, "0");
    Column(0, "FILEXMLB2B", FILEXMLB2B);
    Column(0, "INTXML_SN", INTXML_SN, "N");
    Column(0, "TIPODOCXML", TIPODOCXML);
    Column(0, "ID_SDI", ID_SDI);
    BrowseKeys(25300, {{"##########", 25301}});
    Indexes({{"NMOVIVA", "CREATE INDEX NMOVIVA ON MOVIVA (NUMERO,RIGA)"},
             {"APMOVIVA", "CREATE INDEX APMOVIVA ON MOVIVA (ANNOIVA,NUMPROTOC)"},
             {"ASMOVIVA", "CREATE INDEX ASMOVIVA ON MOVIVA (ANNOIVA,SOTTOCONTO)"}});
    ClearRecord();
}

QVObjMOVIVA::~QVObjMOVIVA() = default;

void QVObjMOVIVA::ClearRecord() {
    ClearColumns();
    if (registerPrint_) registerPrint_->ArmForNewRecord();
    rowCounter_ = 0;
    printRegister[0] = '\0';
    excludeSplitPayment = false;
}

// ---------------------------------------------------------------- writes

// Dual currency: one set of amounts is derived from the other, unless the caller has switched the
// conversion off for this one write. One currency: the euro columns stay 0.
void QVObjMOVIVA::DeriveAmounts() {
    if (!EuroPrint) {
        ETOTFATTUR = EIMPONIBIL = EIMPOSTA = 0;
        return;
    }
    if (!convert) {
        convert = true;
        return;
    }
    const QVCurrency& currency = QVCurrency::Application();
    if (euroEntry_) {
        TOTFATTURA = currency.FromBase(ETOTFATTUR, NationalDecimals);
        IMPONIBILE = currency.FromBase(EIMPONIBIL, NationalDecimals);
        IMPOSTA = currency.FromBase(EIMPOSTA, NationalDecimals);
    } else {
        ETOTFATTUR = currency.ToBase(TOTFATTURA, EuroDecimals);
        EIMPONIBIL = currency.ToBase(IMPONIBILE, EuroDecimals);
        EIMPOSTA = currency.ToBase(IMPOSTA, EuroDecimals);
    }
}

void QVObjMOVIVA::CompleteFromRegistrationDate() {
    if (IsBlank(ANNOIVA)) std::snprintf(ANNOIVA, sizeof ANNOIVA, "%4.4s", DATAREG);
    if (IsBlank(MESECOMPET)) std::snprintf(MESECOMPET, sizeof MESECOMPET, "%2.2s", Part(DATAREG, 4, 2).c_str());
    if (IsBlank(ANNOCOMPET)) std::snprintf(ANNOCOMPET, sizeof ANNOCOMPET, "%4.4s", DATAREG);
    if (IsBlank(SOSPESO_SN)) std::snprintf(SOSPESO_SN, sizeof SOSPESO_SN, "N");
}

bool QVObjMOVIVA::Update(bool throughConnection) {
    DeriveAmounts();
    return QVObject::Update(throughConnection);
}

bool QVObjMOVIVA::Insert(bool throughConnection) {
    if (rowCounter_ >= MaxRows) return false;
    std::snprintf(RIGA, sizeof RIGA, "%03u", static_cast<unsigned>(rowCounter_) % 1000u);
    ++rowCounter_;
    CompleteFromRegistrationDate();
    DeriveAmounts();
    return PreparedRowWriter::Insert(*this, PreparedRowWriter::VatMovements, throughConnection);
}

bool QVObjMOVIVA::Delete(bool throughConnection) {
    return QVObject::Delete(throughConnection);
}

// ---------------------------------------------------------------- selections

bool QVObjMOVIVA::FindByCode(const char* code) {
    return SelectWhere(SqlCondition("NUMERO='%s' AND RIGA='%s'", Part(code, 0, 7).c_str(),
                                    Part(code, 7, std::string::npos).c_str()),
                       true);
}

bool QVObjMOVIVA::BrowseFrom(const char* protocol, int key) {
    if (key != 0) return false;
    SqlCondition condition("RIGA='000' AND PAGATA_SN='N' AND NUMPROTOC>='%s' AND REGISTRO='%s' AND SOTTOCONTO='%s' "
                           "AND REGCOLLEG IS NULL",
                           protocol ? protocol : "", registerFilter_, accountFilter_);
    if (suspendedOnly_) condition.AddText(" AND SOSPESO_SN='S'");
    condition.AddText(" AND IVACALC_SN<>'S'");
    if (excludeSplitPayment) condition.AddText(" AND SPLITPA_SN<>'S'");
    condition.AddText(" ORDER BY DATAREG, NUMPROTOC");
    return SelectWhere(condition, false);
}

// With dual currency the long document number and the amount of the entry currency; one currency:
// the national amount at the company's decimals.
bool QVObjMOVIVA::FormatBrowseLine(char* buffer, int key) {
    if (key != 0) return false;
    double amount = EuroPrint && euroEntry_ ? ETOTFATTUR : TOTFATTURA;
    double protocol = std::atof(NUMPROTOC);
    std::string day = Part(DATADOC, 6, 2), month = Part(DATADOC, 4, 2);
    if (!EuroPrint)
        std::snprintf(buffer, 80, "%7.0f %s %2.2s/%2.2s/%4.4s %13.*f %s", protocol, NUMERODOC, day.c_str(),
                      month.c_str(), DATADOC, NationalDecimals, amount, ANNOIVA);
    else
        std::snprintf(buffer, 80, "%7.0f %-20.20s %2.2s/%2.2s/%4.4s %13.*f %s", protocol, NUMERODOCE, day.c_str(),
                      month.c_str(), DATADOC, euroEntry_ ? EuroDecimals : NationalDecimals, amount, ANNOIVA);
    std::snprintf(buffer + 80, 80, "%7.0f", protocol);
    return true;
}

bool QVObjMOVIVA::SelectRange(const SqlCondition& condition) {
    return SelectWhere(condition, false);
}

// The unprinted (or printed) definitive rows of the print register in a period, with their accounts.
bool QVObjMOVIVA::SelectRegisterPeriod(const char* from, const char* to, const char* printed) {
    std::snprintf(periodYear_, sizeof periodYear_, "%4.4s", from);
    std::snprintf(periodMonth_, sizeof periodMonth_, "%2.2s", Part(from, 4, 2).c_str());
    SqlCondition condition("MOVIVA.REGISTRO='%s' AND MOVIVA.DATAREG>='%s' AND MOVIVA.DATAREG<='%s' AND ", printRegister,
                           from, to);
    condition.Add("MOVIVA.STAMPAT_SN='%s'", printed);
    condition.AddText(" AND MOVIVA.TEMPORA_SN='N' AND MOVIVA.SOTTOCONTO=PIACON.SOTTOCONTO ORDER BY "
                      "MOVIVA.DATAREG,MOVIVA.NUMPROTOC,MOVIVA.NUMERO,MOVIVA.RIGA");
    StreamNextSelection();
    return SelectRange(condition);
}

// Modes:
//   0    unprinted definitive rows of the print register from..to (with accounts);
//   100  the same rows already printed;
//   1    unprinted definitive rows of the print register before from (with accounts);
//   2    the rows of registration from;
//   3    the rows of a date (from 1-8), register (9-10) and protocol (11-17);
//   22   the rows referring to registration from, of the year to when given;
//   23   the validated rows referring to registration from;
//   222  the rows referring to registration from other than its own, of the year to when given;
//   999  the active rows of registration from (the transfer export).
bool QVObjMOVIVA::BrowseRange(const char* from, const char* to, int key) {
    from = from ? from : "";
    to = to ? to : "";
    SqlCondition condition;
    switch (key) {
    case 0:
        return SelectRegisterPeriod(from, to, "N");
    case 100:
        return SelectRegisterPeriod(from, to, "S");
    case 1:
        condition.Add("MOVIVA.REGISTRO='%s' AND MOVIVA.DATAREG<'%s'", printRegister, from);
        condition.AddText(" AND MOVIVA.STAMPAT_SN='N' AND MOVIVA.TEMPORA_SN='N' AND "
                          "MOVIVA.SOTTOCONTO=PIACON.SOTTOCONTO ORDER BY MOVIVA.NUMPROTOC,MOVIVA.RIGA");
        break;
    case 2:
        condition.Add("MOVIVA.NUMERO='%s'", from);
        if (OrderByOn()) condition.AddText(" ORDER BY MOVIVA.RIGA");
        break;
    case 3:
        condition.Add("MOVIVA.DATAREG='%8.8s' AND MOVIVA.REGISTRO='%2.2s' AND MOVIVA.NUMPROTOC='%7.7s'", from,
                      Part(from, 8, 2).c_str(), Part(from, 10, 7).c_str());
        if (OrderByOn()) condition.AddText(" ORDER BY MOVIVA.NUMERO,MOVIVA.RIGA");
        break;
    case 22:
        condition.Add("MOVIVA.CODRIFERI='%s'", from);
        if (Given(to)) condition.Add(" AND MOVIVA.ANNOIVA='%s'", to);
        condition.AddText(" ORDER BY MOVIVA.CODIVA,MOVIVA.NUMERO,MOVIVA.RIGA");
        break;
    case 23:
        condition.Add("MOVIVA.CODRIFERI='%s'", from);
        condition.AddText(" AND MOVIVA.VALIDAT_SN='S' ORDER BY MOVIVA.CODIVA,MOVIVA.NUMERO,MOVIVA.RIGA");
        break;
    case 222:
        condition.Add("MOVIVA.CODRIFERI='%s' AND MOVIVA.NUMERO<>'%s'", from, from);
        if (Given(to)) condition.Add(" AND MOVIVA.ANNOIVA='%s'", to);
        condition.AddText(" ORDER BY MOVIVA.NUMERO,MOVIVA.RIGA");
        break;
    case 999:
        condition.Add("MOVIVA.NUMERO='%s' AND MOVIVA.STATO<>'*'", from);
        condition.AddText(" ORDER BY MOVIVA.RIGA");
        break;
    default:
        return false;
    }
    return SelectRange(condition);
}

// ---------------------------------------------------------------- accounting transfer file

// The columns of MOVIVA in their order up to the first column of another table, numbers "%19.5f",
// texts right-aligned in their width (control characters as blanks), NUMERO replaced by the write
// number.
std::string QVObjMOVIVA::FormatTransferLine() const {
    std::string line;
    char field[64];
    ColumnView view{};
    for (int index = 0; GetColumn(index, view) && std::strcmp(view.table, "MOVIVA") == 0; ++index) {
        if (NotTransferred(view.name)) continue;
        if (view.buffer == NUMERO)
            std::snprintf(field, sizeof field, "%.7ld", writeNumber_);
        else if (view.cType == DbCType::Double)
            std::snprintf(field, sizeof field, "%19.5f", *static_cast<const double*>(view.buffer));
        else
            std::snprintf(field, sizeof field, "%*.*s", view.bufferLength - 1, view.bufferLength - 1,
                          static_cast<const char*>(view.buffer));
        // A line break or other control character in a value would split the fixed-width line.
        for (char* at = field; *at; ++at)
            if (static_cast<unsigned char>(*at) < 0x20) *at = ' ';
        line += field;
    }
    return line;
}

bool QVObjMOVIVA::WriteRecord(FILE*) {
    std::string folder = Folders::Documents();
    if (folder.empty()) return false;
    QVAppendFile file((folder + "/XMOVIV.TXT").c_str(), true);
    if (!file.IsOpen()) return false;
    bool written = true;
    while (!IsEOF()) {
        if (file.WriteLine(FormatTransferLine().c_str()) < 0) written = false;
        if (!Fetch()) break;
    }
    return written;
}

// ---------------------------------------------------------------- state updates and lookups

bool QVObjMOVIVA::DeleteByNumber(const char* number) {
    return ExecuteBuilt(SqlCondition("DELETE FROM MOVIVA WHERE NUMERO='%s'", number ? number : ""));
}

bool QVObjMOVIVA::DeleteInvoiceRows(const char* number) {
    return DeleteByNumber(number);
}

bool QVObjMOVIVA::ConfirmTemporary() {
    if (IsBlank(NUMERO)) return true;
    return ExecuteBuilt(SqlCondition("UPDATE MOVIVA SET TEMPORA_SN='N' WHERE NUMERO='%s'", NUMERO));
}

bool QVObjMOVIVA::SetPaid(const char* number, const char* flag) {
    return ExecuteBuilt(
        SqlCondition("UPDATE MOVIVA SET PAGATA_SN='%s' WHERE NUMERO='%s'", flag ? flag : "", number ? number : ""));
}

// The statement on the rows of a registration; false, and nothing run, for a blank number.
bool QVObjMOVIVA::ExecuteForNumber(SqlCondition& statement, const char* number) {
    if (!Given(number)) return false;
    statement.Add(" WHERE NUMERO='%7.7s'", number);
    return ExecuteBuilt(statement);
}

// A key longer than 8 characters addresses one row (NUMERO and RIGA), a shorter one the registration.
bool QVObjMOVIVA::ExecuteForKey(const char* head, const char* key) {
    if (!Given(key)) return false;
    SqlCondition statement;
    statement.AddText(head);
    if (std::strlen(key) > 8)
        statement.Add(" NUMERO='%s' AND RIGA='%s'", Part(key, 0, 7).c_str(), Part(key, 7, 3).c_str());
    else
        statement.Add(" NUMERO='%s'", key);
    return ExecuteBuilt(statement);
}

bool QVObjMOVIVA::SetValidatedAndCommunicated(const char* number) {
    if (!Given(number)) return false;
    return ExecuteBuilt(SqlCondition("UPDATE MOVIVA SET VALIDAT_SN='S', COMUNIC_SN='S' WHERE NUMERO='%s'", number));
}

bool QVObjMOVIVA::ResetValidation(const char* key, bool clearCommunication) {
    return ExecuteForKey(clearCommunication ? "UPDATE MOVIVA SET VALIDAT_SN='N', COMUNIC_SN=NULL WHERE"
                                            : "UPDATE MOVIVA SET VALIDAT_SN='N' WHERE",
                         key);
}

bool QVObjMOVIVA::ResetValidationAndForcing(const char* key, bool clearAll) {
    return ExecuteForKey(clearAll ? "UPDATE MOVIVA SET VALIDAT_SN='N', COMUNIC_SN=NULL, FORZATO_SN=NULL WHERE"
                                  : "UPDATE MOVIVA SET VALIDAT_SN='N' WHERE",
                         key);
}

bool QVObjMOVIVA::SetCommunicationFlags(const char* key, bool keepEmpty) {
    if (!Given(key)) return false;
    // A flag letter of the key: 'S' or 'N', else empty.
    size_t length = std::strlen(key);
    auto letter = [key, length](size_t at) -> char {
        char flag = at < length ? key[at] : '\0';
        return flag == 'S' || flag == 'N' ? flag : '\0';
    };
    char communicated[2] = {letter(7), '\0'}, forced[2] = {letter(8), '\0'}, validated[2] = {letter(9), '\0'};
    if (!keepEmpty && communicated[0] == '\0') communicated[0] = 'S';
    SqlCondition statement;
    statement.AddText("UPDATE MOVIVA SET");
    if (communicated[0] == '\0')
        statement.AddText(" COMUNIC_SN=NULL");
    else
        statement.Add(" COMUNIC_SN='%1.1s'", communicated);
    statement.Add(", FORZATO_SN='%1.1s'", forced);
    statement.Add(", VALIDAT_SN='%1.1s'", validated);
    return ExecuteForNumber(statement, key);
}

bool QVObjMOVIVA::SetReference(const char* number, const char* reference, const char* eventCode) {
    SqlCondition statement("UPDATE MOVIVA SET CODRIFERI='%s'", reference ? reference : "");
    if (Given(eventCode)) statement.Add(",CODEVENTO='%s'", eventCode);
    if (RIFANNPREC[0] == 'S') statement.AddText(",RIFANNPREC='S'");
    return ExecuteForNumber(statement, number);
}

bool QVObjMOVIVA::SetEventCode(const char* number, const char* eventCode) {
    SqlCondition statement("UPDATE MOVIVA SET CODEVENTO='%s'", eventCode ? eventCode : "");
    return ExecuteForNumber(statement, number);
}

bool QVObjMOVIVA::SetPaymentMode(const char* number, const char* paymentMode) {
    SqlCondition statement("UPDATE MOVIVA SET MODPAGAM='%s'", paymentMode ? paymentMode : "");
    return ExecuteForNumber(statement, number);
}

bool QVObjMOVIVA::SetRowCommunicated(const char* number, const char* row, const char* flag) {
    if (!Given(number) || !Given(row)) return false;
    return ExecuteBuilt(SqlCondition("UPDATE MOVIVA SET COMUNIC_SN='%s' WHERE NUMERO='%7.7s' AND RIGA='%3.3s'",
                                     flag ? flag : "", number, row));
}

bool QVObjMOVIVA::SetForcedCommunication(const char* number, bool forced) {
    SqlCondition statement;
    statement.AddText(forced ? "UPDATE MOVIVA SET COMUNIC_SN='N',FORZATO_SN='S'"
                             : "UPDATE MOVIVA SET COMUNIC_SN=NULL,FORZATO_SN='N'");
    return ExecuteForNumber(statement, number);
}

bool QVObjMOVIVA::SetSplitPayment(const char* number) {
    SqlCondition statement;
    statement.AddText("UPDATE MOVIVA SET SPLITPA_SN='S'");
    return ExecuteForNumber(statement, number);
}

namespace {
void SetFilter(char* filter, size_t size, const char* text) {
    if (!Given(text))
        filter[0] = '\0';
    else
        std::snprintf(filter, size, "%.*s", static_cast<int>(size - 1), text);
}
}  // namespace

void QVObjMOVIVA::SetRegisterFilter(const char* text) {
    SetFilter(registerFilter_, sizeof registerFilter_, text);
}

void QVObjMOVIVA::SetAccountFilter(const char* text) {
    SetFilter(accountFilter_, sizeof accountFilter_, text);
}

void QVObjMOVIVA::SetYearFilter(const char* text) {
    SetFilter(yearFilter_, sizeof yearFilter_, text);
}

bool QVObjMOVIVA::FindByProtocol(const char* key, bool unpaidOnly) {
    std::string protocol = Part(key, 0, 7), account = Part(key, 7, 10);
    SqlCondition condition;
    if (unpaidOnly) condition.AddText("PAGATA_SN='N' AND ");
    condition.Add("ANNOIVA='%s' AND NUMPROTOC='%s' AND REGISTRO='%s' AND ", yearFilter_, protocol.c_str(),
                  registerFilter_);
    if (suspendedOnly_) condition.AddText("SOSPESO_SN='S' AND ");
    condition.Add("STATO<>'*' AND SOTTOCONTO='%s'", account.c_str());
    condition.AddText(" AND SPLITPA_SN<>'S'");
    return SelectWhere(condition, true);
}

bool QVObjMOVIVA::SetWriteNumber(long number) {
    writeNumber_ = number;
    return true;
}

// ---------------------------------------------------------------- the VAT register print

void QVObjMOVIVA::BeginRegisterPrint(const char* registerCode, QVDbase* connection) {
    std::snprintf(printRegister, sizeof printRegister, "%.2s", registerCode ? registerCode : "");
    registerPrint_->Begin(connection);
}

bool QVObjMOVIVA::FormatPrintLine(char* buffer, int kind) {
    return registerPrint_->FormatPrintLine(buffer, kind);
}

void QVObjMOVIVA::AccumulateVatTotals() {
    registerPrint_->AccumulateVatTotals();
}

bool QVObjMOVIVA::SetRegisterPrinted(const char* from, const char* to, bool printed) {
    from = from ? from : "";
    to = to ? to : "";
    if (!printed)
        return ExecuteBuilt(SqlCondition("UPDATE MOVIVA SET STAMPAT_SN='N' WHERE MOVIVA.REGISTRO='%s' AND "
                                         "MOVIVA.DATAREG>='%s' AND MOVIVA.DATAREG<='%s' AND MOVIVA.STAMPAT_SN='S' AND "
                                         "MOVIVA.TEMPORA_SN='N'",
                                         printRegister, from, to));
    if (registerPrint_->PrintedListLost()) return false;
    FILE* numbers = registerPrint_->PrintedNumbers();
    if (!numbers) return true;
    // In batches of registrations, so that a statement stays well within its buffer.
    constexpr int Batch = 200;
    char number[64];
    bool more = true;
    while (more) {
        SqlCondition statement("UPDATE MOVIVA SET STAMPAT_SN='S' WHERE MOVIVA.REGISTRO='%s' AND MOVIVA.DATAREG>='%s' "
                               "AND MOVIVA.DATAREG<='%s' AND MOVIVA.STAMPAT_SN='N' AND MOVIVA.TEMPORA_SN='N' AND "
                               "MOVIVA.NUMERO IN (",
                               printRegister, from, to);
        int count = 0;
        while (count < Batch && (more = std::fgets(number, sizeof number, numbers) != nullptr)) {
            number[std::strcspn(number, "\n")] = '\0';
            statement.Add(count == 0 ? "'%s'" : ",'%s'", number);
            ++count;
        }
        if (count == 0) break;
        statement.AddText(")");
        if (statement.Overflowed() || !ExecuteBuilt(statement)) return false;
    }
    return !std::ferror(numbers);
}

bool QVObjMOVIVA::HasNoUnprintedRowsBefore(const char* date) {
    if (!BrowseRange(date, "", 1)) return GetErrorCode() == 0 && IsEOF();
    return IsEOF();
}
