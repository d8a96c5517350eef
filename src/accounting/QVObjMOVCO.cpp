#include "QVObjMOVCO.h"

#include "db/DbCType.h"
#include "db/ErrorSink.h"
#include "db/QVDbase.h"
#include "db/RecordSettings.h"
#include "db/TextAndAmount.h"
#include "admin/NumberCodes.h"
#include "admin/QVObjAggregate.h"
#include "admin/QVAppendFile.h"
#include "admin/QVCurrency.h"
#include "admin/QVObjMOVCOCFVEN.h"
#include "admin/QVObjQVCONFIG.h"
#include "admin/UnpaidBillsRequest.h"
#include "CardViewPrint.h"
#include "AgentCustomerSchedulePrint.h"
#include "AgentSchedulePrint.h"
#include "CurrencySchedulePrint.h"
#include "CustomerSchedulePrint.h"
#include "DueDateSchedulePrint.h"
#include "EffectsAndStampDutyPrint.h"
#include "JournalPrint.h"
#include "LedgerCardPrint.h"
#include "MonthlySummaryPrint.h"
#include "OpenItemCardPrint.h"
#include "SettledCardFilter.h"
#include "TransferFileLock.h"
#include "coretables/QVObjREGIVA.h"
#include "platform/Folders.h"
#include "coretables/QVObjCAUSCONT.h"
#include "coretables/QVObjPIACON.h"
#include "db/MessageCatalogue.h"
#include "db/TransactionScope.h"
#include "db/PreparedRowWriter.h"
#include "tables/QVObjTASALSOT.h"
#include "vat/QVObjMOVIVA.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>
#include <cctype>
#include <cmath>
#include <iterator>

namespace {
// One field of a packed argument: width characters from offset, fewer when the text is shorter.
std::string Packed(const char* text, size_t offset, size_t width) {
    size_t length = std::strlen(text);
    return offset >= length ? std::string() : std::string(text + offset, std::min(width, length - offset));
}

// Today's date as YYYYMMDD, taken once for the whole run.
std::string TodayText() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[9];
    std::strftime(text, sizeof text, "%Y%m%d", &local);
    return text;
}

void Copy(char* target, size_t size, const char* value) {
    std::snprintf(target, size, "%s", value ? value : "");
}
}

QVObjMOVCO::QVObjMOVCO(QVDbase* connection, const char* year, const char* updateDate, const char* userCode,
                       bool joinAccounts, bool joinCustomerData)
    : QVTableRecord(connection, ObjectId, year), theJoinAccounts(joinAccounts), joinCFVEN(joinCustomerData) {
    std::snprintf(theYear, sizeof theYear, "%.4s", year ? year : "");
    std::snprintf(theUpdateDate, sizeof theUpdateDate, "%s", updateDate ? updateDate : "");
    std::snprintf(theUserCode, sizeof theUserCode, "%s", userCode ? userCode : "");
    euroMode = EuroPrint && EuroCompany;
    theCounter = std::make_unique<QVObjQVCONFIG>(connection);
    theBalance = std::make_unique<QVObjTASALSOT>(connection, theYear);
    theVatRows = std::make_unique<QVObjMOVIVA>(connection, theYear);
    journalPrint_ = std::make_unique<JournalPrint>(*this);
    schedulePrint_ = std::make_unique<DueDateSchedulePrint>(*this);
    effectsPrint_ = std::make_unique<EffectsAndStampDutyPrint>(*this);
    ledgerPrint_ = std::make_unique<LedgerCardPrint>(*this);
    settledFilter_ = std::make_unique<SettledCardFilter>(*this, *ledgerPrint_);
    cardViewPrint_ = std::make_unique<CardViewPrint>(*this);
    openItemPrint_ = std::make_unique<OpenItemCardPrint>(*this);
    customerSchedulePrint_ = std::make_unique<CustomerSchedulePrint>(*this, *schedulePrint_);
    agentSchedulePrint_ = std::make_unique<AgentSchedulePrint>(*this, *schedulePrint_);
    agentCustomerSchedulePrint_ = std::make_unique<AgentCustomerSchedulePrint>(*this, *customerSchedulePrint_);
    monthlySummaryPrint_ = std::make_unique<MonthlySummaryPrint>(*this);
    currencySchedulePrint_ = std::make_unique<CurrencySchedulePrint>(*this, *schedulePrint_);
    SetTableName("MOVCO", true);
    DeclareJoins();
    Column(0, "NUMERO", NUMERO);
    Column(0, "RIGA", RIGA);
    Column(0, "ESEREGISTR", ESEREGISTR, theYear);
    Column(0, "DATAREG", DATAREG);
    Column(0, "ESECOMPET", ESECOMPET, theYear);
    Column(0, "DATACOMPET", DATACOMPET);
    Column(0, "DATANEGOZ", DATANEGOZ);
    Column(0, "DATAVALUTA", DATAVALUTA);
    Column(0, "DATAMATURA", DATAMATURA);
    Column(0, "DATASCAD", DATASCAD);
    Column(0, "DATADECORR", DATADECORR);
    Column(0, "DATAPRESEN", DATAPRESEN);
    Column(0, "DATAPROTOC", DATAPROTOC);
    Column(0, "DATASALDAC", DATASALDAC);
    Column(0, "DATACAMBIO", DATACAMBIO);
    Column(0, "DATAINIZIO", DATAINIZIO);
    Column(0, "DATAFINE", DATAFINE);
    Column(0, "DATAPRBANC", DATAPRBANC);
    Column(0, "DATADOCUM", DATADOCUM);
    Column(0, "NUMDOCUM", NUMDOCUM);
    Column(0, "NUMPROTOC", NUMPROTOC);
    Column(0, "NUMRIFSALD", NUMRIFSALD);
    Column(0, "NUMDISTINT", NUMDISTINT);
    Column(0, "NUMEFFETTO", NUMEFFETTO);
    Column(0, "NUMPRBANC", NUMPRBANC);
    Column(0, "SOTTOCONTO", SOTTOCONTO);
    Column(0, "C_F", C_F);
    Column(0, "CONTROPART", CONTROPART);
    Column(0, "SOTDISTINT", SOTDISTINT);
    Column(0, "CAUSALE", CAUSALE);
    Column(0, "DESCRAGG", DESCRAGG);
    Column(0, "DESLINGUA", DESLINGUA);
    Column(0, "SEGNO", SEGNO);
    Column(0, "IMPORTO", IMPORTO);
    Column(0, "CODVALUTA", CODVALUTA);
    Column(0, "IMPVALUTA", IMPVALUTA);
    Column(0, "CAMBIO", CAMBIO);
    Column(0, "IMPRATEO", IMPRATEO);
    Column(0, "IMPRISCONT", IMPRISCONT);
    Column(0, "NUMRATA", NUMRATA);
    Column(0, "TOTRATE", TOTRATE);
    Column(0, "IMPFATTURA", IMPFATTURA);
    Column(0, "CODBANCA", CODBANCA);
    Column(0, "CODBANCAPR", CODBANCAPR);
    Column(0, "CCOSTO", CCOSTO);
    Column(0, "REGIVA", REGIVA);
    Column(0, "TIPODOCIVA", TIPODOCIVA);
    Column(0, "CODPAGAM", CODPAGAM);
    Column(0, "AGENTE", AGENTE);
    Column(0, "CAPOZONA", CAPOZONA);
    Column(0, "NRIGGIORN", NRIGGIORN);
    Column(0, "SOSPESO_SN", SOSPESO_SN, "N");
    Column(0, "SIMULAZ_SN", SIMULAZ_SN, "N");
    Column(0, "COMPTER_SN", COMPTER_SN, "N");
    Column(0, "DISTCTERZ", DISTCTERZ);
    Column(0, "SOLOANA_SN", SOLOANA_SN, "N");
    Column(0, "TEMPORA_SN", TEMPORA_SN, "N");
    Column(0, "SCADENZ_SN", SCADENZ_SN, "N");
    Column(0, "ATT_PASSIV", ATT_PASSIV);
    Column(0, "TIPOEFFETT", TIPOEFFETT);
    Column(0, "PAGE_C_SN", PAGE_C_SN);
    Column(0, "INSOLUT_SN", INSOLUT_SN, "N");
    Column(0, "ANTVALU_SN", ANTVALU_SN, "N");
    Column(0, "CTRLBAN_SN", CTRLBAN_SN, "N");
    Column(0, "TIPOCAUSAL", TIPOCAUSAL, "N");
    Column(0, "STAMPAT_SN", STAMPAT_SN, "N");
    Column(0, "CONSECB_SN", CONSECB_SN, "N");
    Column(0, "P_PAREG_SN", P_PAREG_SN, "N");
    Column(0, "MOV_IVA_SN", MOV_IVA_SN, "N");
    Column(0, "MOV_VAL_SN", MOV_VAL_SN, "N");
    Column(0, "TIPONUMERA", TIPONUMERA);
    Column(0, "AR74TER", AR74TER);
    Column(0, "INTERESSI", INTERESSI);
    Column(0, "SPESE", SPESE);
    Column(0, "DATADECINT", DATADECINT);
    Column(0, "NUMLTSOLLE", NUMLTSOLLE);
    Column(0, "DATLTSOLLE", DATLTSOLLE);
    Column(0, "FILELTSOLL", FILELTSOLL);
    Column(0, "NUMSOLLECI", NUMSOLLECI);
    Column(0, "DATULTLT", DATULTLT);
    Column(0, "IMPRICEVUT", IMPRICEVUT);
    Column(0, "SPPAGAT_SN", SPPAGAT_SN, "N");
    Column(0, "INTPAGA_SN", INTPAGA_SN, "N");
    Column(0, "INSPAGA_SN", INSPAGA_SN, "N");
    Column(0, "RIEMISS_SN", RIEMISS_SN, "N");
    Column(0, "CODICEIVA", CODICEIVA);
    Column(0, "IMPORTOIVA", IMPORTOIVA);
    Column(0, "DTCOMPCONT", DTCOMPCONT);
    Column(0, "FILE1", FILE1);
    Column(0, "CASO", CASO);
    Column(0, "STATO", STATO, "S");
    Column(0, "ULT_AGG", ULT_AGG, theUpdateDate);
    Column(0, "UTENTE", UTENTE, theJoinAccounts ? "" : theUserCode);
    Column(0, "RIFENUMERO", RIFENUMERO);
    Column(0, "AVVOCATO", AVVOCATO);
    Column(0, "PRATICANUM", PRATICANUM);
    Column(0, "PRATICADAT", PRATICADAT);
    Column(0, "INSOLUTNUM", INSOLUTNUM);
    Column(0, "INSOLUTRIG", INSOLUTRIG);
    Column(0, "AGGIORN_SN", AGGIORN_SN, "S");
    Column(0, "CONTCORR", CONTCORR);
    Column(0, "EIMPORTO", EIMPORTO);
    Column(0, "EIMPFATTUR", EIMPFATTUR);
    Column(0, "ESPESE", ESPESE);
    Column(0, "EIMPRICEVU", EIMPRICEVU);
    Column(0, "EIMPORTOIV", EIMPORTOIV);
    Column(0, "ECAMBIO", ECAMBIO);
    Column(0, "ARROTOND", ARROTOND, "N");
    Column(0, "VALCONT_SN", VALCONT_SN, "S");
    Column(0, "DOCUM_DEST", DOCUM_DEST);
    Column(0, "EXTNUMBER", EXTNUMBER);
    Column(0, "TRANSF_NR", TRANSF_NR);
    Column(0, "TRANSF_DT", TRANSF_DT);
    Column(0, "PROBPAGAM", PROBPAGAM, "0");
    Column(0, "MAG_NUMERO", MAG_NUMERO);
    Column(0, "MAG_RIGA", MAG_RIGA);
    Column(0, "BLOCSCADE", BLOCSCADE, "N");
    Column(0, "CIN", CIN);
    Column(0, "BLOCSOLLE", BLOCSOLLE, "N");
    Column(0, "MOTBLOCCO", MOTBLOCCO);
    Column(0, "IBAN", IBAN);
    Column(0, "ESCBENSTR", ESCBENSTR, "N");
    Column(0, "CODEVENTO", CODEVENTO);
    Column(0, "CIG", CIG);
    Column(0, "CUP", CUP);
    Column(0, "RIFXCASSA", RIFXCASSA);
    Column(0, "IVAXCAS_SN", IVAXCAS_SN, "N");
    Column(0, "IVACALC_SN", IVACALC_SN, "N");
    Column(0, "EIMPSLOR", EIMPSLOR);
    Column(0, "TIPOSEQSDD", TIPOSEQSDD, "0");
    Column(0, "TPSQSDDANA", TPSQSDDANA);
    Column(0, "AGGIODW_SN", AGGIODW_SN, "N");
    Column(0, "FILEXMLB2B", FILEXMLB2B);
    Column(0, "POSXMLB2B", POSXMLB2B);
    Column(0, "SEMPLIF_SN", SEMPLIF_SN, "N");
    Column(0, "NUMDOCUMEX", NUMDOCUMEX);
    Column(0, "CTRL_FE_SN", CTRL_FE_SN, "N");
    Indexes({{"SMOVCO", "CREATE INDEX SMOVCO ON MOVCO (ESECOMPET,SOTTOCONTO,DATAREG)"},
             {"NMOVCO", "CREATE INDEX NMOVCO ON MOVCO (NUMERO,RIGA)"},
             {"ENMOVCO", "CREATE INDEX ENMOVCO ON MOVCO (ESECOMPET,NUMERO,RIGA)"},
             {"ENRMOVCO", "CREATE INDEX ENRMOVCO ON MOVCO (ESECOMPET,NRIGGIORN)"},
             {"UAMOVCO", "CREATE INDEX UAMOVCO ON MOVCO (ESECOMPET,ULT_AGG)"},
             {"CMOVCO", "CREATE INDEX CMOVCO ON MOVCO (ESECOMPET,CCOSTO,SOTTOCONTO,DATAREG)"},
             {"PAMOVCO", "CREATE INDEX PAMOVCO ON MOVCO (SOTTOCONTO,NUMRIFSALD,DATAREG)"},
             {"DNRMOVCO", "CREATE INDEX DNRMOVCO ON MOVCO (ESECOMPET,DATAREG,NUMERO,RIGA)"},
             {"EDMOVCO", "CREATE INDEX EDMOVCO ON MOVCO (ESECOMPET,SOTTOCONTO,DATACOMPET)"},
             {"DRNMOVCO", "CREATE INDEX DRNMOVCO ON MOVCO (DATAREG,REGIVA,NUMPROTOC,NUMERO,RIGA)"}});
    ClearRecord();
}

QVObjMOVCO::~QVObjMOVCO() = default;

// The joined tables come after MOVCO in the FROM list and are read only; their columns keep their
// values when the record is cleared. The customer code of CFVEN has a buffer of its own, as wide
// as the code.
void QVObjMOVCO::DeclareJoins() {
    AccountCode[0] = AccountDescription[0] = AccountType[0] = AccountBlocked[0] = '\0';
    CausalCode[0] = CausalDescription[0] = '\0';
    PartnerCode[0] = CLASSIFIC1[0] = CLASSIFIC2[0] = CLASSIFIC3[0] = CLASSIFIC4[0] = ZONA[0] = '\0';
    if (theJoinAccounts) {
        SetTableName("PIACON", false);
        SetField(1, "SOTTOCONTO", DbCType::Char, AccountCode, sizeof AccountCode);
        SetField(1, "DESCRIZION", DbCType::Char, AccountDescription, sizeof AccountDescription);
        SetField(1, "TIPO", DbCType::Char, AccountType, sizeof AccountType);
        SetField(1, "BLOCCO_SN", DbCType::Char, AccountBlocked, sizeof AccountBlocked);
        SetTableName("CAUSCONT", false);
        SetField(2, "CODICE", DbCType::Char, CausalCode, sizeof CausalCode);
        SetField(2, "DESCRIZION", DbCType::Char, CausalDescription, sizeof CausalDescription);
    } else if (joinCFVEN) {
        JoinCustomerData();
    }
}

// CFVEN as the next table of the FROM list, bound to the customer-data buffers.
void QVObjMOVCO::JoinCustomerData() {
    int table = GetTableCount();
    if (!SetTableName("CFVEN", false)) return;
    SetField(table, "CODCF", DbCType::Char, PartnerCode, sizeof PartnerCode);
    SetField(table, "CLASSIFIC1", DbCType::Char, CLASSIFIC1, sizeof CLASSIFIC1);
    SetField(table, "CLASSIFIC2", DbCType::Char, CLASSIFIC2, sizeof CLASSIFIC2);
    SetField(table, "CLASSIFIC3", DbCType::Char, CLASSIFIC3, sizeof CLASSIFIC3);
    SetField(table, "CLASSIFIC4", DbCType::Char, CLASSIFIC4, sizeof CLASSIFIC4);
    SetField(table, "ZONA", DbCType::Char, ZONA, sizeof ZONA);
    theCustomerDataJoined = true;
}

void QVObjMOVCO::ClearRecord() {
    ClearColumns();
    theCausalFilter[0] = '\0';
    theJournalCausalsOnly = false;
    theIncludeSimulated = false;
    theCardOrder = 0;
    theAgentFrom[0] = theAgentTo[0] = '\0';
    previousAgent[0] = '\0';
    agentName.clear();
    theOpenItemCurrency[0] = '\0';
    theDocDateFrom[0] = theDocDateTo[0] = theRegDateFrom[0] = theRegDateTo[0] = '\0';
    theClassCount = 0;
    classFilter1[0] = classFilter2[0] = classFilter3[0] = classFilter4[0] = '\0';
    theBankAbi = theBankCab = 0;
    zoneFilter[0] = thePaymentCode[0] = '\0';
    includeUnpaid = false;
    theOpenAtDateOn = false;
    dueDateConditionLength = 0;
    firstTransferNumberSet = false;
    reportVariant = -1;
    reportVariantSet = false;
    SetCardDates("", "", "");
    if (theVatRows) theVatRows->ClearRecord();
    theRowCounter = 0;
    theDirectWrite = false;
    flagByte = 0;
    BeginJournal(0, false);
    grandExpired = grandToFallDue = grandCollected = grandNotCollected = 0;
    agentExpired = agentToFallDue = agentCollected = agentNotCollected = 0;
    customerCollected = customerNotCollected = 0;
    amountsInThousands = false;
}

bool QVObjMOVCO::SetB2BFileReference(const char* number, const char* fileName, const char* position) {
    if (!number || IsBlank(number)) return false;
    return ExecuteBuilt(SqlCondition("UPDATE MOVCO SET FILEXMLB2B='%s',POSXMLB2B='%s' WHERE NUMERO='%.7s'",
                                     fileName ? fileName : "", position ? position : "", number));
}

bool QVObjMOVCO::SetReportVariant(int variant) {
    reportVariant = variant;
    reportVariantSet = variant >= 1 && variant <= 3;
    return reportVariantSet;
}

void QVObjMOVCO::SetOpenAtDate(const char* date) {
    Copy(theOpenAtDate, sizeof theOpenAtDate, date);
    theOpenAtDateOn = true;
}

bool QVObjMOVCO::MarkJournalRowsPrinted(const char* from, const char* to) {
    SqlCondition statement("UPDATE MOVCO SET STAMPAT_SN='S' WHERE MOVCO.SIMULAZ_SN='N' AND SOLOANA_SN<>'S' AND "
                           "MOVCO.SOSPESO_SN='N' AND MOVCO.STAMPAT_SN='N' AND TEMPORA_SN='N' AND DATAREG>='%s' AND "
                           "DATAREG<='%s'",
                           from ? from : "", to ? to : "");
    if (theJournalYearOnly) statement.Add(" AND ESECOMPET='%s'", theYear);
    return !statement.Overflowed() && GetConnection()->ExecuteDirect(statement.Text());
}

// ---------------------------------------------------------------- accounting transfer file

// One more than the number in the first seven characters of the file's last line (the lines
// are read up to the end or to the first empty line); 1 for an empty file, 0 for an unreadable one.
long QVObjMOVCO::NextTransferNumber(const char* path) const {
    QVFile file(path);
    if (!file.IsOpen()) return 0;
    char line[QVFile::LineSize];
    std::string last;
    while (file.ReadLine(line) > 0) last = line;
    size_t at = 0;
    while (at < last.size() && at < 7 && last[at] == ' ') ++at;
    long number = 0;
    for (; at < last.size() && at < 7 && last[at] >= '0' && last[at] <= '9'; ++at) number = number * 10 + (last[at] - '0');
    return number + 1;
}

bool QVObjMOVCO::WriteTransferRow(const char* path, int mode) {
    if (!transferNumberKnown) {
        transferNumber = NextTransferNumber(path);
        if (!firstTransferNumberSet) {
            firstTransferNumber = transferNumber;
            firstTransferNumberSet = true;
        }
        transferNumberKnown = true;
    }
    QVAppendFile file(path, true);
    bool taken = mode == 1 || (mode == 2 && CASO[0] != '4') || (mode == 3 && CASO[0] == '4');
    if (CASO[0] == '1' || CASO[0] == '2') taken = false;
    if (!taken) return true;
    lastTransferLine = FormatTransferLine(transferNumber);
    return file.IsOpen() && file.WriteLine(lastTransferLine.c_str()) >= 0;
}

// The MOVCO columns in their order, text right-aligned and cut to its width, numbers "%19.5f";
// NUMERO carries the transfer number, MOTBLOCCO is followed by 19 blanks, and the columns the
// receiving side does not know are left out.
std::string QVObjMOVCO::FormatTransferLine(long number) const {
    static const char* const NotWritten[] = {"EXTNUMBER", "TRANSF_NR", "TRANSF_DT",  "MAG_NUMERO", "MAG_RIGA",
                                             "EIMPSLOR",  "AGGIODW_SN", "TIPOSEQSDD", "TPSQSDDANA"};
    std::string line;
    char field[64];
    ColumnView column{};
    for (int index = 0; GetColumn(index, column); ++index) {
        if (std::strcmp(column.table, "MOVCO") != 0) break;
        if (std::any_of(std::begin(NotWritten), std::end(NotWritten),
                        [&](const char* name) { return std::strcmp(name, column.name) == 0; }))
            continue;
        if (std::strcmp(column.name, "NUMERO") == 0) {
            std::snprintf(field, sizeof field, "%.7ld", number);
        } else if (column.cType == DbCType::Double) {
            std::snprintf(field, sizeof field, "%19.5f", *static_cast<const double*>(column.buffer));
        } else {
            int width = column.bufferLength - 1;
            std::snprintf(field, sizeof field, "%*.*s", width, width, static_cast<const char*>(column.buffer));
            // A line break or other control character in a value would split the fixed-width line.
            for (char* at = field; *at; ++at)
                if (static_cast<unsigned char>(*at) < 0x20) *at = ' ';
        }
        line += field;
        if (std::strcmp(column.name, "MOTBLOCCO") == 0) line.append(19, ' ');
    }
    return line;
}

void QVObjMOVCO::SetCardDates(const char* from, const char* to, const char* previousYear) {
    Copy(referenceDate, sizeof referenceDate, from);
    Copy(theToDate, sizeof theToDate, to);
    Copy(thePreviousYear, sizeof thePreviousYear, previousYear);
}

// ---------------------------------------------------------------- lookups and writes

bool QVObjMOVCO::FindByCode(const char* code) {
    const char* text = code ? code : "";
    return SelectWhere(SqlCondition("NUMERO='%.7s' AND RIGA='%s'", text, std::strlen(text) > 7 ? text + 7 : ""), true);
}

bool QVObjMOVCO::FindByCodeJoined(const char* code) {
    if (!theJoinAccounts) return FindByCode(code);
    const char* text = code ? code : "";
    const char* row = std::strlen(text) > 7 ? text + 7 : "";
    SqlCondition plain("NUMERO='%.7s' AND RIGA='%s'", text, row);
    SqlCondition joined("MOVCO.NUMERO='%.7s' AND MOVCO.RIGA='%s'", text, row);
    joined.AddText(" AND MOVCO.SOTTOCONTO=PIACON.SOTTOCONTO AND MOVCO.CAUSALE=CAUSCONT.CODICE");
    // The row found is addressed by its MOVCO condition alone, so that an update names no join.
    bool found = SelectWhere(joined, false);
    if (found && !plain.Overflowed()) SetUniqueIdentifier(plain.Text());
    return found;
}

bool QVObjMOVCO::Update(bool throughConnection) {
    if (!IsBlank(theUserCode)) std::snprintf(UTENTE, sizeof UTENTE, "%s", theUserCode);
    if (!IsBlank(theUpdateDate)) std::snprintf(ULT_AGG, sizeof ULT_AGG, "%s", theUpdateDate);
    std::snprintf(AGGIORN_SN, sizeof AGGIORN_SN, "S");
    return QVObject::Update(throughConnection);
}

bool QVObjMOVCO::Insert(bool throughConnection) {
    std::snprintf(UTENTE, sizeof UTENTE, "%s", theUserCode);
    std::snprintf(ULT_AGG, sizeof ULT_AGG, "%s", theUpdateDate);
    std::snprintf(AGGIORN_SN, sizeof AGGIORN_SN, "S");
    return PreparedRowWriter::Insert(*this, PreparedRowWriter::AccountingMovements, throughConnection);
}

// ---------------------------------------------------------------- maintenance

bool QVObjMOVCO::DeleteRegistration(const char* number) {
    return ExecuteBuilt(SqlCondition("DELETE FROM MOVCO WHERE NUMERO='%s'", number ? number : ""));
}

bool QVObjMOVCO::SetMatchingReference(const char* number, const char* row, const char* reference) {
    return ExecuteBuilt(SqlCondition("UPDATE MOVCO SET NUMRIFSALD='%s' WHERE NUMERO='%s' AND RIGA='%s'",
                               reference ? reference : "", number ? number : "", row ? row : ""));
}

bool QVObjMOVCO::SetEventCode(const char* number, const char* eventCode) {
    if (!number || IsBlank(number)) return false;
    return ExecuteBuilt(SqlCondition("UPDATE MOVCO SET CODEVENTO='%s' WHERE NUMERO='%7.7s'", eventCode ? eventCode : "",
                               number));
}

bool QVObjMOVCO::SetInvoiceControlFlag(const char* number) {
    if (!number || IsBlank(number)) return false;
    return ExecuteBuilt(
        SqlCondition("UPDATE MOVCO SET CTRL_FE_SN='S' WHERE RIFENUMERO='%7.7s' OR NUMERO='%7.7s'", number, number));
}

bool QVObjMOVCO::DeleteItemRoundingRows(const char* reference, const char* account, bool euro) {
    return ExecuteBuilt(SqlCondition("DELETE FROM MOVCO WHERE NUMRIFSALD='%s' AND SOTTOCONTO='%s' AND ARROTOND='%s' AND "
                               "UTENTE<>'_AUTOEU' AND UTENTE<>'_QUADR_'",
                               reference ? reference : "", account ? account : "", euro ? "E" : "L"));
}

bool QVObjMOVCO::SetBankListData(const char* number, const char* row, const char* kind, const char* account,
                                 const char* presentingBank, const char* numbering, const char* user,
                                 const char* updated) {
    SqlCondition statement("UPDATE MOVCO SET SOTDISTINT='%s',CODBANCAPR='%s'", account ? account : "",
                           presentingBank ? presentingBank : "");
    if (!kind || kind[0] != 'A') statement.Add(",TIPONUMERA='%s'", numbering ? numbering : "");
    if (user && !IsBlank(user)) statement.Add(",UTENTE='%s'", user);
    if (updated && !IsBlank(updated)) statement.Add(",ULT_AGG='%s'", updated);
    statement.Add(" WHERE NUMERO='%s' AND RIGA='%s'", number ? number : "", row ? row : "");
    return ExecuteBuilt(statement);
}

bool QVObjMOVCO::ReleaseBankList(const char* bankList) {
    SqlCondition statement("UPDATE MOVCO SET NUMDISTINT=NULL,DATAPRESEN=NULL,DATAMATURA=NULL WHERE NUMDISTINT='%s'",
                           bankList ? bankList : "");
    statement.AddText(" AND SCADENZ_SN='S'");
    if (UTENTE[0]) statement.Add(" AND UTENTE='%s'", UTENTE);
    if (ATT_PASSIV[0]) statement.Add(" AND ATT_PASSIV='%s'", ATT_PASSIV);
    if (TIPOEFFETT[0]) statement.Add(" AND TIPOEFFETT='%s'", TIPOEFFETT);
    if (SOSPESO_SN[0]) statement.Add(" AND SOSPESO_SN='%s'", SOSPESO_SN);
    TransactionScope scope(GetConnection());
    if (!ExecuteBuilt(statement)) {
        scope.Rollback();
        return false;
    }
    return scope.Commit();
}

bool QVObjMOVCO::DeleteSimulatedRows(const char* from, const char* to) {
    SqlCondition condition("MOVCO.SIMULAZ_SN='S'");
    condition.Add(" AND MOVCO.DATAREG>='%s' AND MOVCO.DATAREG<='%s'", from ? from : "", to ? to : "");
    if (UTENTE[0]) condition.Add(" AND MOVCO.UTENTE='%s'", UTENTE);
    condition.AddIfGiven(" AND MOVCO.CAUSALE='%s'", theCausalFilter);
    if (condition.Overflowed()) return false;
    // The data warehouse learns of every registration that loses rows before they go; a report it
    // refuses leaves the rows in place, so that both stay in step.
    if (warehouseRemoval) {
        std::vector<std::string> numbers;
        QVObjAggregate distinct(GetConnection(), QVObjAggregate::Distinct, "MOVCO", "MOVCO.NUMERO", 'C', 8);
        for (bool more = distinct.Compute(condition.Text()); more; more = distinct.Fetch())
            numbers.push_back(distinct.textResult);
        if (distinct.GetErrorCode() != ErrNone) return false;
        for (const std::string& number : numbers)
            if (!IsBlank(number.c_str()) && !warehouseRemoval(number.c_str())) return false;
    }
    SqlCondition statement;
    statement.AddText("DELETE FROM MOVCO WHERE ");
    statement.AddText(condition.Text());
    return ExecuteBuilt(statement);
}

bool QVObjMOVCO::SelectByCausal(const char* causal) {
    return SelectWhere(SqlCondition("CAUSALE='%s'", causal ? causal : ""), true);
}

bool QVObjMOVCO::SelectByCostCentre(const char* costCentre) {
    return SelectWhere(SqlCondition("CCOSTO='%s'", costCentre ? costCentre : ""), true);
}

bool QVObjMOVCO::SelectByAccount(const char* account) {
    return SelectWhere(SqlCondition("SOTTOCONTO='%s'", account ? account : ""), true);
}

// ---------------------------------------------------------------- selection kinds

// In dual currency the rounding rows of the currency not entered are left out.
void QVObjMOVCO::AddRoundingExclusion(SqlCondition& condition, bool qualified) const {
    if (!EuroPrint) return;
    condition.Add(" AND %sARROTOND<>'%s'", qualified ? "MOVCO." : "", euroMode ? "L" : "E");
}

// Kinds 30 to 3101: the rows of one registration or of a range of registration numbers.
bool QVObjMOVCO::SelectNumbers(SqlCondition& condition, const char* from, const char* to, int kind) {
    bool hasFrom = !IsBlank(from);
    bool hasTo = !IsBlank(to);
    if (kind == 30) {
        condition.Add("NUMERO='%.7s' ORDER BY NUMERO,RIGA", from);
        return SelectWhere(condition, false);
    }
    // Without a number the condition would name every registration: such a call selects nothing.
    if (!hasFrom && !hasTo) return false;
    if (hasFrom && hasTo)
        condition.Add("NUMERO>='%s' AND NUMERO<='%s'", from, to);
    else
        condition.Add("NUMERO='%s'", hasFrom ? from : to);
    if (kind == 31) AddRoundingExclusion(condition, false);
    if (kind == 53) {
        // The rounding rows of the currency not entered are left out whatever the currency mode.
        condition.Add(" AND ARROTOND<>'%s'", euroMode ? "L" : "E");
        return SelectWhere(condition, false);
    }
    if (kind == 3100 && EuroPrint) condition.Add(" AND ARROTOND='%s'", euroMode ? "L" : "E");
    condition.AddText(" ORDER BY NUMERO,RIGA");
    return SelectWhere(condition, false);
}

// Kinds 40, 42, 43 and 52: the rows of one VAT protocol, from the fields packed in the first text.
bool QVObjMOVCO::SelectByProtocol(const char* from, int kind) {
    SqlCondition condition;
    if (kind == 52) {
        condition.Add("ESEREGISTR='%s' AND TIPODOCIVA='%s' AND NUMPROTOC='%s' AND REGIVA='%s'",
                      Packed(from, 0, 4).c_str(), Packed(from, 4, 2).c_str(), Packed(from, 6, 7).c_str(),
                      Packed(from, 13, 2).c_str());
        return SelectWhere(condition, false);
    }
    condition.Add("DATAREG='%s' AND REGIVA='%s' AND NUMPROTOC='%s'", Packed(from, 0, 8).c_str(),
                  Packed(from, 8, 2).c_str(), Packed(from, 10, 7).c_str());
    if (kind != 40) condition.Add(" AND TIPODOCIVA='%s'", Packed(from, 17, 2).c_str());
    if (kind == 43) condition.AddText(" AND (RIGA='99998' OR RIGA='99999')");
    condition.AddText(" ORDER BY NUMERO,RIGA");
    return SelectWhere(condition, false);
}

// Kind 55: the first rows of the customer invoices of an account and a VAT register between two
// protocol dates and numbers. From: account (10), date (8), number (7); to: register (2), date
// (8), number (7); a blank field sets no bound.
bool QVObjMOVCO::SelectInvoicesByProtocol(const char* from, const char* to) {
    SqlCondition condition;
    condition.AddText(" C_F='C' AND RIGA='00000' AND TEMPORA_SN='N' AND SIMULAZ_SN='N' AND SCADENZ_SN='N' AND CASO<>'4'");
    struct Bound {
        const char* format;
        std::string value;
    } bounds[] = {{" AND SOTTOCONTO='%s'", Packed(from, 0, 10)},   {" AND REGIVA='%s'", Packed(to, 0, 2)},
                  {" AND DATAPROTOC>='%s'", Packed(from, 10, 8)}, {" AND DATAPROTOC<='%s'", Packed(to, 2, 8)},
                  {" AND NUMPROTOC>='%s'", Packed(from, 18, 7)},  {" AND NUMPROTOC<='%s'", Packed(to, 10, 7)}};
    for (const Bound& bound : bounds)
        if (!IsBlank(bound.value.c_str())) condition.Add(bound.format, bound.value.c_str());
    condition.AddText(" ORDER BY DATAPROTOC, SOTTOCONTO ");
    return SelectWhere(condition, false);
}

// Kind 50: the open-item rows of the accounts between two bounds (blank: no bound), neither
// simulated, nor analytic-only, nor temporary, in the currency of CODVALUTA when it is set, in
// open-item order.
bool QVObjMOVCO::SelectOpenItems(const char* fromIn, const char* toIn) {
    char from[11];
    char to[11];
    std::snprintf(from, sizeof from, "%.10s", fromIn);
    std::snprintf(to, sizeof to, "%.10s", toIn);
    bool hasFrom = !IsBlank(from);
    bool hasTo = !IsBlank(to);
    SqlCondition condition;
    if (hasFrom) condition.Add("SOTTOCONTO>='%s'", from);
    if (hasTo) condition.Add(hasFrom ? " AND SOTTOCONTO<='%s'" : "SOTTOCONTO<='%s'", to);
    condition.AddText(hasFrom || hasTo ? " AND SIMULAZ_SN='N' AND SOLOANA_SN<>'S' AND TEMPORA_SN='N'"
                                       : "SIMULAZ_SN='N' AND SOLOANA_SN<>'S' AND TEMPORA_SN='N'");
    if (CODVALUTA[0]) condition.Add(" AND CODVALUTA='%s'", CODVALUTA);
    AddRoundingExclusion(condition, false);
    condition.AddText(" ORDER BY SOTTOCONTO,NUMRIFSALD,DATAREG,SCADENZ_SN,DATASCAD");
    return SelectWhere(condition, false);
}

void QVObjMOVCO::AddUserFilter(SqlCondition& condition) const {
    if (UTENTE[0]) condition.Add(" AND MOVCO.UTENTE='%s'", UTENTE);
}

void QVObjMOVCO::AddJournalCausals(SqlCondition& condition) const {
    if (JournalCausalsOption && theJournalCausalsOnly) condition.AddText(" AND CAUSCONT.INCLGIO_SN='S'");
}

void QVObjMOVCO::AddAccountsJoin(SqlCondition& condition) const {
    if (theJoinAccounts) condition.AddText(" AND MOVCO.SOTTOCONTO=PIACON.SOTTOCONTO AND MOVCO.CAUSALE=CAUSCONT.CODICE");
}

// The chart bounds of the account cards and of kind 51: kind of account, group account, group.
void QVObjMOVCO::AddChartBounds(SqlCondition& condition) const {
    if (theAccountKind[0]) condition.Add(" AND PIACON.TIPOCONTO='%s'", theAccountKind);
    condition.AddIfGiven(" AND PIACON.GCONTO>='%s'", theGroupAccountFrom);
    condition.AddIfGiven(" AND PIACON.GCONTO<='%s'", theGroupAccountTo);
    condition.AddIfGiven(" AND PIACON.GRUPPO>='%s'", theGroupFrom);
    condition.AddIfGiven(" AND PIACON.GRUPPO<='%s'", theGroupTo);
}

// Kind 51: the open-item rows of the accounts kept by open items (PARTAP_SN 'S') between two
// bounds, on an object that joins the accounts.
bool QVObjMOVCO::SelectChartOpenItems(const char* from, const char* to) {
    SqlCondition condition("MOVCO.SOTTOCONTO>='%s' AND MOVCO.SOTTOCONTO<='%s'", from, to);
    condition.AddText(" AND MOVCO.SOTTOCONTO=PIACON.SOTTOCONTO AND MOVCO.CAUSALE=CAUSCONT.CODICE");
    condition.AddText(" AND PIACON.PARTAP_SN='S'");
    condition.AddText(" AND MOVCO.SIMULAZ_SN='N' AND MOVCO.SOLOANA_SN<>'S' AND MOVCO.TEMPORA_SN='N'");
    if (theOpenItemCurrency[0]) condition.Add(" AND MOVCO.CODVALUTA='%s'", theOpenItemCurrency);
    AddChartBounds(condition);
    AddRoundingExclusion(condition, false);
    if (!IsBlank(theOpenItemDate))
        condition.Add(theOpenItemDateKind[0] == 'R' ? " AND MOVCO.DATAREG<='%s'" : " AND MOVCO.DATACOMPET<='%s'",
                      theOpenItemDate);
    condition.AddText(" ORDER BY MOVCO.SOTTOCONTO,MOVCO.NUMRIFSALD,MOVCO.DATAREG,MOVCO.SCADENZ_SN,MOVCO.DATASCAD");
    return SelectWhere(condition, false);
}

// Journal kinds: 1 the rows not yet in the definitive journal, 300 those already printed, 150 all
// of them (trial journal), 3 the rows not printed written between two dates, 4 the rows not
// printed registered before a date.
bool QVObjMOVCO::SelectJournal(const char* from, const char* to, int kind) {
    static const char NotPrinted[] =
        " AND MOVCO.SIMULAZ_SN='N' AND SOLOANA_SN<>'S' AND MOVCO.SOSPESO_SN='N' AND MOVCO.STAMPAT_SN='N' AND TEMPORA_SN='N'";
    SqlCondition condition;
    if (theJournalYearOnly) condition.Add("MOVCO.ESECOMPET='%s' AND ", theYear);
    if (kind == 3)
        condition.Add("MOVCO.ULT_AGG>='%s' AND MOVCO.ULT_AGG<='%s'", from, to);
    else if (kind == 4)
        condition.Add("MOVCO.DATAREG<'%s'", from);
    else
        condition.Add("MOVCO.DATAREG>='%s' AND MOVCO.DATAREG<='%s'", from, to);
    if (kind == 300)
        condition.AddText(" AND MOVCO.SIMULAZ_SN='N' AND SOLOANA_SN<>'S' AND MOVCO.SOSPESO_SN='N' AND "
                          "MOVCO.STAMPAT_SN='S' AND TEMPORA_SN='N'");
    else if (kind == 150)
        condition.AddText(" AND MOVCO.SIMULAZ_SN='N' AND SOLOANA_SN<>'S' AND MOVCO.SOSPESO_SN='N' AND TEMPORA_SN='N'");
    else
        condition.AddText(NotPrinted);
    if (kind != 4) AddUserFilter(condition);
    if (kind != 150) AddJournalCausals(condition);
    AddRoundingExclusion(condition, false);
    AddAccountsJoin(condition);
    condition.AddText(" ORDER BY MOVCO.DATAREG,MOVCO.NUMERO,MOVCO.RIGA");
    return SelectWhere(condition, false);
}

// Ledger-card kinds: from holds the first account (10) and 8 unused characters, to the last
// account (10) and the date up to (8); kinds from 1000 read competence dates.
bool QVObjMOVCO::SelectLedgerCards(const char* from, const char* to, int kind) {
    bool competence = kind >= 1000;
    const char* date = competence ? "MOVCO.DATACOMPET" : "MOVCO.DATAREG";
    std::string first = Packed(from, 0, 10);
    std::string last = Packed(to, 0, 10);
    std::string upTo = Packed(to, 10, 8);
    SqlCondition condition("ESECOMPET='%s'", theYear);
    if (!IsBlank(first.c_str())) condition.Add(" AND SOTTOCONTO>='%s'", first.c_str());
    if (!IsBlank(last.c_str())) condition.Add(" AND SOTTOCONTO<='%s'", last.c_str());
    if (!IsBlank(upTo.c_str())) condition.Add(competence ? " AND DATACOMPET<='%s'" : " AND DATAREG<='%s'", upTo.c_str());
    AddRoundingExclusion(condition, false);
    condition.AddIfGiven(" AND CAUSALE='%s' ", theCausalFilter);
    condition.AddText(" AND SIMULAZ_SN='N' AND SOLOANA_SN<>'S' AND SOSPESO_SN='N' AND TEMPORA_SN='N' ORDER BY ");
    switch (kind % 1000) {
    case 2: condition.Add("MOVCO.SOTTOCONTO,%s,MOVCO.NUMERO,MOVCO.RIGA", date); break;
    case 102: condition.Add("MOVCO.SOTTOCONTO,MOVCO.NUMDOCUM,%s,MOVCO.NUMERO,MOVCO.RIGA", date); break;
    case 202: condition.Add("MOVCO.SOTTOCONTO,MOVCO.NUMPROTOC,%s,MOVCO.NUMERO,MOVCO.RIGA", date); break;
    case 302: condition.Add("MOVCO.SOTTOCONTO,MOVCO.CONTROPART,%s,MOVCO.NUMDOCUM,MOVCO.NUMERO,MOVCO.RIGA", date); break;
    default: condition.Add("MOVCO.SOTTOCONTO,MOVCO.EIMPORTO,%s,MOVCO.NUMDOCUM,MOVCO.NUMERO,MOVCO.RIGA", date); break;
    }
    return SelectWhere(condition, false);
}

// Account-card kinds: the rows of the accounts between two bounds up to theToDate, of the year
// and, for a card from the beginning (no referenceDate), of the previous year too.
bool QVObjMOVCO::SelectAccountCards(const char* from, const char* to, int kind) {
    bool competence = kind == 1011 || (kind >= 1000 && kind != 1012);
    const char* date = competence ? "MOVCO.DATACOMPET" : "MOVCO.DATAREG";
    SqlCondition condition;
    if (!IsBlank(thePreviousYear) && IsBlank(referenceDate) && kind != 1310)
        condition.Add("(ESECOMPET='%s' OR ESECOMPET='%s')", theYear, thePreviousYear);
    else
        condition.Add("ESECOMPET='%s'", theYear);
    condition.AddIfGiven(" AND MOVCO.SOTTOCONTO>='%s'", from);
    condition.AddIfGiven(" AND MOVCO.SOTTOCONTO<='%s'", to);
    if (!IsBlank(theToDate))
        condition.Add(competence ? " AND DATACOMPET<='%s'" : " AND DATAREG<='%s'", theToDate);
    AddAccountsJoin(condition);
    condition.AddText(theIncludeSimulated ? " AND SOLOANA_SN<>'S' AND SOSPESO_SN='N' AND TEMPORA_SN='N'"
                                          : " AND SIMULAZ_SN='N' AND SOLOANA_SN<>'S' AND SOSPESO_SN='N' AND TEMPORA_SN='N'");
    condition.AddIfGiven(" AND MOVCO.AGENTE='%s'", theAgentFrom);
    AddChartBounds(condition);
    AddRoundingExclusion(condition, true);
    if (kind == 1011 || kind == 1012) {
        static const char* const Secondary[] = {"", "MOVCO.NUMDOCUM,", "MOVCO.NUMPROTOC,", "MOVCO.CONTROPART,",
                                                "MOVCO.EIMPORTO,"};
        if (theCardOrder >= 0 && theCardOrder <= 4)
            condition.Add(" ORDER BY MOVCO.SOTTOCONTO,MOVCO.ESECOMPET,%s%s,MOVCO.NUMERO,MOVCO.RIGA",
                          Secondary[theCardOrder], date);
        return SelectWhere(condition, false);
    }
    const char* secondary = "";
    switch (kind % 1000) {
    case 110: secondary = "MOVCO.NUMDOCUM,"; break;
    case 210: secondary = "MOVCO.NUMPROTOC,"; break;
    case 310: secondary = "MOVCO.CONTROPART,"; break;
    case 410: secondary = kind == 410 && !(EuroPrint && euroMode) ? "MOVCO.IMPORTO," : "MOVCO.EIMPORTO,"; break;
    default: break;
    }
    condition.Add(" ORDER BY MOVCO.SOTTOCONTO,%s%s,MOVCO.NUMERO,MOVCO.RIGA", secondary, date);
    return SelectWhere(condition, false);
}

// Cost-centre kinds: from holds the first cost centre (6) and the date from (8), to the last cost
// centre and the date to; kind 11 reads registration dates, 12 cost-accounting competence dates.
bool QVObjMOVCO::SelectCostCentres(const char* from, const char* to, int kind) {
    SqlCondition condition;
    condition.AddText(theCostSimulated ? "SOSPESO_SN='N' AND SOLOANA_SN<>'C' AND TEMPORA_SN='N'"
                                       : "SIMULAZ_SN='N' AND SOSPESO_SN='N' AND SOLOANA_SN<>'C' AND TEMPORA_SN='N'");
    if (theCostYearOnly) condition.Add(" AND ESEREGISTR='%s'", theYear);
    const char* date = kind == 11 ? "DATAREG" : "DTCOMPCONT";
    std::string values[] = {Packed(from, 0, 6), Packed(to, 0, 6), Packed(from, 6, 8), Packed(to, 6, 8)};
    if (!IsBlank(values[0].c_str())) condition.Add(" AND CCOSTO>='%s'", values[0].c_str());
    if (!IsBlank(values[1].c_str())) condition.Add(" AND CCOSTO<='%s'", values[1].c_str());
    if (!IsBlank(values[2].c_str())) condition.Add(" AND %s>='%s'", date, values[2].c_str());
    if (!IsBlank(values[3].c_str())) condition.Add(" AND %s<='%s'", date, values[3].c_str());
    AddRoundingExclusion(condition, false);
    AddAccountsJoin(condition);
    condition.Add(" ORDER BY MOVCO.CCOSTO,MOVCO.SOTTOCONTO,MOVCO.%s,MOVCO.NUMERO,MOVCO.RIGA", date);
    return SelectWhere(condition, false);
}

// ---------------------------------------------------------------- due dates and bank lists

// The customer classes and zone filter the schedules through CFVEN, joined once when first needed.
void QVObjMOVCO::JoinCustomerDataOnDemand() {
    if (!joinCFVEN || theCustomerDataJoined) return;
    if (IsBlank(classFilter1) && IsBlank(classFilter2) && IsBlank(classFilter3) && IsBlank(classFilter4) &&
        IsBlank(zoneFilter))
        return;
    JoinCustomerData();
}

// Kinds 5, 6, 555 and 777: the due dates between two dates for the schedules. The part of the
// condition that the schedule prints reuse for their own sums is kept in dueDateCondition.
bool QVObjMOVCO::SelectSchedule(const char* from, const char* to, int kind) {
    grandExpired = grandToFallDue = customerExpired = customerToFallDue = 0;
    JoinCustomerDataOnDemand();
    SqlCondition condition("MOVCO.DATASCAD>='%s' AND MOVCO.DATASCAD<='%s'", from, to);
    SqlCondition kept(condition);
    dueDateConditionLength = static_cast<int>(kept.Length());
    auto both = [&](const char* format, const char* value) {
        condition.Add(format, value);
        kept.Add(format, value);
    };
    auto bothText = [&](const char* text) {
        condition.AddText(text);
        kept.AddText(text);
    };
    if (!includeUnpaid)
        condition.AddText(" AND MOVCO.SCADENZ_SN='S'");
    else if (!IsBlank(theItemsSide))
        condition.Add(" AND ((MOVCO.SCADENZ_SN='S' AND MOVCO.ATT_PASSIV='%s') OR MOVCO.INSOLUT_SN='S')", theItemsSide);
    else
        condition.AddText(" AND (MOVCO.SCADENZ_SN='S' OR MOVCO.INSOLUT_SN='S')");
    bothText(" AND TEMPORA_SN='N'");
    if (UTENTE[0]) both(" AND MOVCO.UTENTE='%s'", UTENTE);
    if (!includeUnpaid && !IsBlank(theItemsSide)) condition.Add(" AND MOVCO.ATT_PASSIV='%s'", theItemsSide);
    if (TIPOEFFETT[0]) condition.Add(" AND MOVCO.TIPOEFFETT='%s'", TIPOEFFETT);
    if (SOSPESO_SN[0]) condition.Add(" AND MOVCO.SOSPESO_SN='%s'", SOSPESO_SN);
    if (SOTTOCONTO[0]) both(" AND MOVCO.SOTTOCONTO='%s'", SOTTOCONTO);
    const struct {
        const char* format;
        const char* value;
    } bounds[] = {{" AND MOVCO.DATAREG>='%s'", theRegDateFrom},   {" AND MOVCO.DATAREG<='%s'", theRegDateTo},
                  {" AND MOVCO.DATADOCUM>='%s'", theDocDateFrom}, {" AND MOVCO.DATADOCUM<='%s'", theDocDateTo},
                  {" AND CFVEN.CLASSIFIC1='%s'", classFilter1},   {" AND CFVEN.CLASSIFIC2='%s'", classFilter2},
                  {" AND CFVEN.CLASSIFIC3='%s'", classFilter3},   {" AND CFVEN.CLASSIFIC4='%s'", classFilter4},
                  {" AND CFVEN.ZONA='%s'", zoneFilter}};
    for (const auto& bound : bounds)
        if (!IsBlank(bound.value)) both(bound.format, bound.value);
    if (theBankAbi != 0 && theBankCab != 0)
        condition.Add(" AND MOVCO.CODBANCA='%.5ld.%.5ld'", theBankAbi, theBankCab);
    else if (theBankAbi != 0)
        condition.Add(" AND MOVCO.CODBANCA>='%.5ld.00000' AND MOVCO.CODBANCA<='%.5ld.99999'", theBankAbi, theBankAbi);
    condition.AddIfGiven(" AND MOVCO.AGENTE>='%s'", theAgentFrom);
    condition.AddIfGiven(" AND MOVCO.AGENTE<='%s'", theAgentTo);
    AddRoundingExclusion(condition, false);
    AddAccountsJoin(condition);
    foreignCurrency = false;
    if (MOV_VAL_SN[0] == 'N') {
        bothText(" AND (CODVALUTA='   ' OR CODVALUTA IS NULL)");
    } else if (CODVALUTA[0]) {
        both(" AND CODVALUTA='%s'", CODVALUTA);
        foreignCurrency = true;
    }
    // Once CFVEN is in the FROM list it stays there: each row is paired with its own customer
    // data whether or not this call filters on it, so that no row is repeated.
    if (theCustomerDataJoined) bothText(" AND MOVCO.SOTTOCONTO=CFVEN.CODCF");
    if (theOpenAtDateOn) condition.Add(" AND (MOVCO.SOSPESO_SN='S' OR MOVCO.DATASCAD>'%s')", theOpenAtDate);
    condition.AddIfGiven(" AND MOVCO.CODPAGAM='%s'", thePaymentCode);
    AddScheduleOrder(condition, kind);
    dueDateCondition = kept.Text();
    return SelectWhere(condition, false);
}

void QVObjMOVCO::AddScheduleOrder(SqlCondition& condition, int kind) const {
    bool agent = !IsBlank(theAgentFrom) || !IsBlank(theAgentTo);
    condition.AddText(" ORDER BY ");
    if (agent) condition.AddText("MOVCO.AGENTE,");
    switch (kind) {
    case 6: condition.AddText("MOVCO.SOTTOCONTO,MOVCO.DATASCAD,"); break;
    case 777: condition.AddText("PIACON.DESCRIZION,MOVCO.SOTTOCONTO,MOVCO.DATASCAD,"); break;
    case 555: condition.AddText(includeUnpaid ? "MOVCO.CODVALUTA,MOVCO.DATASCAD,MOVCO.SOTTOCONTO," : "MOVCO.CODVALUTA,MOVCO.DATASCAD,"); break;
    default: condition.AddText(includeUnpaid ? "MOVCO.DATASCAD,MOVCO.SOTTOCONTO," : "MOVCO.DATASCAD,"); break;
    }
    condition.AddText("MOVCO.NUMERO,MOVCO.RIGA");
}

// The side, bill kind and suspension filters of the bank-list kinds, each when its column is set.
void QVObjMOVCO::AddItemFilters(SqlCondition& condition) const {
    if (ATT_PASSIV[0]) condition.Add(" AND MOVCO.ATT_PASSIV='%s'", ATT_PASSIV);
    if (TIPOEFFETT[0]) condition.Add(" AND MOVCO.TIPOEFFETT='%s'", TIPOEFFETT);
    if (SOSPESO_SN[0]) condition.Add(" AND MOVCO.SOSPESO_SN='%s'", SOSPESO_SN);
}

// Kinds 500 to 506 and 600: the due dates between two dates not yet in a bank list.
bool QVObjMOVCO::SelectBankListCandidates(const char* from, const char* to, int kind) {
    SqlCondition condition("MOVCO.DATASCAD>='%s' AND MOVCO.DATASCAD<='%s'", from, to);
    condition.AddText(" AND MOVCO.SCADENZ_SN='S' AND (MOVCO.NUMDISTINT IS NULL OR MOVCO.NUMDISTINT='       ') AND "
                      "MOVCO.TEMPORA_SN='N'");
    if (kind == 500 && !IsBlank(SOTDISTINT)) {
        condition.Add(" AND (MOVCO.SOTDISTINT='%s'", SOTDISTINT);
        condition.AddText(" OR MOVCO.SOTDISTINT='          ' OR MOVCO.SOTDISTINT IS NULL)");
    }
    AddUserFilter(condition);
    if (ATT_PASSIV[0]) condition.Add(" AND MOVCO.ATT_PASSIV='%s'", ATT_PASSIV);
    if (TIPOEFFETT[0])
        condition.Add(" AND MOVCO.TIPOEFFETT='%s'", TIPOEFFETT);
    else
        condition.AddText(" AND MOVCO.TIPOEFFETT<>'F'");
    if (SOSPESO_SN[0]) condition.Add(" AND MOVCO.SOSPESO_SN='%s'", SOSPESO_SN);
    if (SOTTOCONTO[0]) condition.Add(" AND MOVCO.SOTTOCONTO='%s'", SOTTOCONTO);
    if (CODBANCA[0]) {
        if (std::strlen(CODBANCA) > 6 && !IsBlank(CODBANCA + 6)) {
            condition.Add(" AND MOVCO.CODBANCA='%s'", CODBANCA);
        } else {
            condition.Add(" AND MOVCO.CODBANCA>='%5.5s.00000'", CODBANCA);
            condition.Add(" AND MOVCO.CODBANCA<='%5.5s.99999'", CODBANCA);
        }
    }
    condition.AddIfGiven(" AND MOVCO.DATAREG>='%s'", theRegDateFrom);
    condition.AddIfGiven(" AND MOVCO.DATAREG<='%s'", theRegDateTo);
    condition.AddIfGiven(" AND MOVCO.DATADOCUM>='%s'", theDocDateFrom);
    condition.AddIfGiven(" AND MOVCO.DATADOCUM<='%s'", theDocDateTo);
    AddRoundingExclusion(condition, true);
    AddAccountsJoin(condition);
    foreignCurrency = false;
    if (CODVALUTA[0]) {
        condition.Add(" AND MOVCO.CODVALUTA='%s'", CODVALUTA);
        foreignCurrency = true;
    }
    switch (kind) {
    case 500: condition.AddText(" ORDER BY MOVCO.DATASCAD,MOVCO.NUMERO,MOVCO.RIGA"); break;
    case 600: condition.AddText(" ORDER BY MOVCO.SOTTOCONTO,MOVCO.DATASCAD,MOVCO.NUMERO,MOVCO.RIGA"); break;
    case 501: condition.AddText(" ORDER BY PIACON.DESCRIZION,MOVCO.DATASCAD,MOVCO.NUMERO,MOVCO.RIGA"); break;
    case 502: condition.AddText(" ORDER BY PIACON.DESCRIZION,MOVCO.DATADOCUM,MOVCO.DATASCAD,MOVCO.NUMERO,MOVCO.RIGA"); break;
    case 503: condition.AddText(" ORDER BY PIACON.DESCRIZION,MOVCO.NUMDOCUM,MOVCO.DATASCAD,MOVCO.NUMERO,MOVCO.RIGA"); break;
    case 504: condition.AddText(" ORDER BY MOVCO.DATAREG,MOVCO.DATASCAD,MOVCO.NUMERO,MOVCO.RIGA"); break;
    case 505:
        if (EuroPrint)
            condition.Add(" ORDER BY PIACON.DESCRIZION,MOVCO.%s,MOVCO.NUMERO,MOVCO.RIGA", euroMode ? "EIMPORTO" : "IMPORTO");
        break;
    default: break;
    }
    return SelectWhere(condition, false);
}

// Kinds 7 (the rows to put in the list of the bank account SOTDISTINT), 8 (the rows of the list
// NUMDISTINT) and 9 (the rows in no list).
bool QVObjMOVCO::SelectBankListRows(const char* from, const char* to, int kind) {
    SqlCondition condition("MOVCO.DATASCAD>='%s' AND MOVCO.DATASCAD<='%s'", from, to);
    if (kind == 7) {
        condition.AddText(" AND MOVCO.SCADENZ_SN='S' AND (MOVCO.NUMDISTINT IS NULL OR MOVCO.NUMDISTINT='       ')");
        condition.Add(" AND MOVCO.SOTDISTINT='%s' AND MOVCO.TEMPORA_SN='N'", SOTDISTINT);
        if (TIPONUMERA[0]) condition.Add(" AND MOVCO.TIPONUMERA='%s'", TIPONUMERA);
    } else if (kind == 8) {
        condition.AddText(" AND MOVCO.SCADENZ_SN='S' AND MOVCO.TEMPORA_SN='N'");
        condition.Add(" AND MOVCO.NUMDISTINT='%s'", NUMDISTINT);
    } else {
        condition.AddText(" AND MOVCO.SCADENZ_SN='S' AND MOVCO.NUMDISTINT IS NULL AND MOVCO.TEMPORA_SN='N'");
    }
    AddUserFilter(condition);
    if (kind == 9 && SOTDISTINT[0]) condition.Add(" AND MOVCO.SOTDISTINT='%s'", SOTDISTINT);
    AddItemFilters(condition);
    AddRoundingExclusion(condition, true);
    AddAccountsJoin(condition);
    if (kind != 9) {
        condition.AddText(" ORDER BY MOVCO.DATASCAD,MOVCO.NUMERO,MOVCO.RIGA");
    } else {
        condition.AddText(SOTDISTINT[0] ? " ORDER BY MOVCO.DATASCAD,MOVCO.NUMDOCUM"
                                        : " ORDER BY MOVCO.SOTTOCONTO,MOVCO.DATASCAD,MOVCO.NUMDOCUM");
        if (!TIPOEFFETT[0]) condition.AddText(" ,MOVCO.TIPOEFFETT");
    }
    return SelectWhere(condition, false);
}

// Kinds 20 (the due dates between two dates) and 21 (the due dates of one registration), narrowed
// by the record's side, bill kind, suspension, customer/supplier kind and account.
bool QVObjMOVCO::SelectDueDates(const char* from, const char* to, int kind) {
    SqlCondition condition;
    if (kind == 20)
        condition.Add("MOVCO.DATASCAD>='%s' AND MOVCO.DATASCAD<='%s'", from, to);
    else
        condition.Add("NUMERO='%s'", from);
    condition.AddText(" AND MOVCO.SCADENZ_SN='S' AND TEMPORA_SN='N'");
    AddUserFilter(condition);
    AddItemFilters(condition);
    if (C_F[0]) condition.Add(" AND MOVCO.C_F='%s'", C_F);
    if (SOTTOCONTO[0]) condition.Add(" AND MOVCO.SOTTOCONTO='%s'", SOTTOCONTO);
    AddRoundingExclusion(condition, false);
    AddAccountsJoin(condition);
    if (kind == 20) {
        foreignCurrency = false;
        if (CODVALUTA[0]) {
            condition.Add(" AND CODVALUTA='%s'", CODVALUTA);
            foreignCurrency = true;
        }
    }
    condition.AddText(" ORDER BY MOVCO.DATASCAD,MOVCO.NUMERO,MOVCO.RIGA");
    return SelectWhere(condition, false);
}

// Kind 131: the receivable instalments still open today (not due, or due and not yet matured) of
// the accounts between two bounds.
bool QVObjMOVCO::SelectOpenReceivables(const char* from, const char* to) {
    static const std::string today = TodayText();
    SqlCondition condition;
    condition.AddText(" SCADENZ_SN='S' AND ATT_PASSIV='A' AND SOSPESO_SN='N'");
    condition.Add(" AND ((DATASCAD<='%s' AND DATAMATURA>'%s' AND DATAMATURA IS NOT NULL) OR DATASCAD>'%s')",
                  today.c_str(), today.c_str(), today.c_str());
    condition.AddIfGiven("  AND SOTTOCONTO>='%s'", from);
    condition.AddIfGiven("  AND SOTTOCONTO<='%s'", to);
    condition.AddText(" ORDER BY SOTTOCONTO ");
    return SelectWhere(condition, false);
}

// Kind 888: the due dates of the accounts of the kind held in the joined PIACON.TIPO buffer.
bool QVObjMOVCO::SelectDueDatesOfAccountKind(const char* from, const char* to) {
    SqlCondition condition("PIACON.TIPOCONTO='%s' AND ", AccountType);
    condition.AddText("MOVCO.SCADENZ_SN='S' AND TEMPORA_SN='N'");
    if (ATT_PASSIV[0]) condition.Add(" AND MOVCO.ATT_PASSIV='%s'", ATT_PASSIV);
    condition.AddIfGiven(" AND MOVCO.SOTTOCONTO>='%s'", from);
    condition.AddIfGiven(" AND MOVCO.SOTTOCONTO<='%s'", to);
    AddRoundingExclusion(condition, true);
    condition.AddText(" AND MOVCO.SOTTOCONTO=PIACON.SOTTOCONTO AND MOVCO.CAUSALE=CAUSCONT.CODICE");
    foreignCurrency = false;
    condition.AddText(" ORDER BY MOVCO.SOTTOCONTO,MOVCO.DATASCAD,MOVCO.NUMERO,MOVCO.RIGA");
    return SelectWhere(condition, false);
}

// Kind 2000: the bills of the years from the record's ESECOMPET in no list and not yet printed.
bool QVObjMOVCO::SelectBillsToPrint() {
    SqlCondition condition("ESECOMPET>='%s' AND ", ESECOMPET);
    condition.AddText("MOVCO.SCADENZ_SN='S' AND(MOVCO.NUMDISTINT IS NULL OR MOVCO.NUMDISTINT='       ') AND "
                      "STAMPAT_SN='N' AND MOVCO.TEMPORA_SN='N' AND SOSPESO_SN='N'");
    AddAccountsJoin(condition);
    AddRoundingExclusion(condition, false);
    return SelectWhere(condition, false);
}

bool QVObjMOVCO::BrowseRange(const char* fromIn, const char* toIn, int kind) {
    printState = 0;
    if (ledgerPrint_) ledgerPrint_->Reset();
    if (settledFilter_) settledFilter_->Reset();
    if (openItemPrint_) openItemPrint_->Reset();
    if (customerSchedulePrint_) customerSchedulePrint_->Reset();
    if (agentSchedulePrint_) agentSchedulePrint_->Reset();
    if (agentCustomerSchedulePrint_) agentCustomerSchedulePrint_->Reset();
    previousAgent[0] = '\0';
    const char* from = fromIn ? fromIn : "";
    const char* to = toIn ? toIn : "";
    orderedByName = kind == 777;
    dueDateCondition.clear();
    SqlCondition condition;
    switch (kind) {
    case 5:
    case 6:
    case 555:
    case 777:
        return SelectSchedule(from, to, kind);
    case 500: case 501: case 502: case 503: case 504: case 505: case 506: case 600:
        return SelectBankListCandidates(from, to, kind);
    case 7:
    case 8:
    case 9:
        return SelectBankListRows(from, to, kind);
    case 20:
    case 21:
        return SelectDueDates(from, to, kind);
    case 131:
        return SelectOpenReceivables(from, to);
    case 888:
        return SelectDueDatesOfAccountKind(from, to);
    case 2000:
        return SelectBillsToPrint();
    case 1:
    case 3:
    case 4:
    case 150:
    case 300:
        return SelectJournal(from, to, kind);
    case 2: case 102: case 202: case 302: case 402:
    case 1002: case 1102: case 1202: case 1302: case 1402:
        return SelectLedgerCards(from, to, kind);
    case 10: case 110: case 210: case 310: case 410: case 1012:
    case 1010: case 1110: case 1210: case 1310: case 1410: case 1011:
        return SelectAccountCards(from, to, kind);
    case 11:
    case 12:
        return SelectCostCentres(from, to, kind);
    case 30:
    case 31:
    case 53:
    case 3100:
    case 3101:
        return SelectNumbers(condition, from, to, kind);
    case 40:
    case 42:
    case 43:
    case 52:
        return SelectByProtocol(from, kind);
    case 41:
        condition.Add("RIFENUMERO='%s'", from);
        return SelectWhere(condition, false);
    case 3333:
        condition.Add("(RIFENUMERO='%s' OR NUMERO='%s') ORDER BY NUMERO,RIGA", from, from);
        return SelectWhere(condition, false);
    case 51:
        return SelectChartOpenItems(from, to);
    case 55:
        return SelectInvoicesByProtocol(from, to);
    case 32:
        condition.Add("NUMERO='%s' AND ESECOMPET='%s' ORDER BY NUMERO,RIGA", from, to);
        return SelectWhere(condition, false);
    case 33:
        condition.Add("RIFENUMERO='%s' ORDER BY NUMERO,RIGA", from);
        return SelectWhere(condition, false);
    case 50:
        return SelectOpenItems(from, to);
    case 8500:
    case 8501:
        condition.AddText(kind == 8500
                              ? "MOVCO.SIMULAZ_SN='N' AND SOLOANA_SN<>'S' AND MOVCO.SOSPESO_SN='N'  AND TEMPORA_SN='N'"
                              : "MOVCO.SIMULAZ_SN='N' AND SOLOANA_SN<>'S' AND MOVCO.SOSPESO_SN='N' AND TEMPORA_SN='N'");
        AddRoundingExclusion(condition, false);
        condition.AddText(kind == 8500 ? " ORDER BY MOVCO.NUMERO,MOVCO.RIGA"
                                       : " ORDER BY MOVCO.SOTTOCONTO,MOVCO.NUMRIFSALD,MOVCO.NUMERO,MOVCO.RIGA");
        return SelectWhere(condition, false);
    default:
        return false;
    }
}

// ---------------------------------------------------------------- numbering and posting

namespace {
constexpr long RegistrationCounter = 90002;
constexpr long File1Counter = 90000;
constexpr long LastRow = 99999;
constexpr unsigned short NationalRoundingText = 25260;
constexpr unsigned short EuroRoundingText = 25261;
constexpr unsigned short NoEuroRate = 25262;

bool Is(const char* flag, char value) { return flag[0] == value && flag[1] == '\0'; }
}  // namespace

void QVObjMOVCO::FormatRegistrationNumber(long n, char* number) {
    if (!EncodeNumber7(number, n)) number[0] = '\0';
}

void QVObjMOVCO::AssignNewNumber(bool withFile1) {
    theRowCounter = 0;
    FormatRegistrationNumber(theCounter->GetNumber(RegistrationCounter), NUMERO);
    if (withFile1) std::snprintf(FILE1, sizeof FILE1, "%08ld", theCounter->GetNumber(File1Counter));
    theRegistrationDebit = theRegistrationCredit = 0;
}

// One set of amounts from the other in dual currency (the euro from the national amounts, or the
// national from the euro ones when they were entered in euro); without dual currency the euro
// columns stay 0. False, and nothing changed, when the euro's base rate is unusable.
bool QVObjMOVCO::ConvertAmounts() {
    double* national[] = {&IMPORTO, &IMPFATTURA, &SPESE, &IMPRICEVUT, &IMPORTOIVA};
    double* euro[] = {&EIMPORTO, &EIMPFATTUR, &ESPESE, &EIMPRICEVU, &EIMPORTOIV};
    if (!EuroPrint) {
        for (double* amount : euro) *amount = 0;
        return true;
    }
    if (!theConvertAmounts) {
        theConvertAmounts = true;
        return true;
    }
    const QVCurrency& currency = QVCurrency::Application();
    if (!(currency.BaseRate() > 0)) {
        ErrorSink::Post(GetMessageText(NoEuroRate));
        return false;
    }
    for (size_t i = 0; i < std::size(national); ++i) {
        if (euroMode) *national[i] = currency.FromBase(*euro[i], 0);
        else *euro[i] = currency.ToBase(*national[i], 2);
    }
    return true;
}

// The row's amounts on the balance of its account in the object's year. Simulated, analytic-only
// and suspended rows never change a balance, temporary ones only when they are taken off; a posted
// one still gets its account's balance row. A posting also counts the row in the registration's
// totals (in dual currency) and records it as the account's last movement. A blank year keeps no
// balance; any other balance that cannot be read or written answers false.
bool QVObjMOVCO::ChangeAccountBalance(BalanceChange change) {
    bool posting = change == BalanceChange::Post || change == BalanceChange::Rounding;
    bool untouched = Is(SIMULAZ_SN, 'S') || Is(SOLOANA_SN, 'S') || Is(SOSPESO_SN, 'S') ||
                     (change != BalanceChange::Remove && Is(TEMPORA_SN, 'S'));
    QVObjTASALSOT& balance = *theBalance;
    if (untouched) {
        if (posting) balance.FindByCode(SOTTOCONTO);
        return true;
    }
    if (!balance.FindByCode(SOTTOCONTO)) return IsBlank(balance.GetYear());
    balance.DARE = balance.AVERE = balance.DAREINIT = balance.AVEREINIT = 0;
    balance.EDARE = balance.EAVERE = balance.EDAREINIT = balance.EAVEREINIT = 0;
    bool debit = Is(SEGNO, 'D');
    if (change == BalanceChange::Post && EuroPrint)
        (debit ? theRegistrationDebit : theRegistrationCredit) += euroMode ? IMPORTO : EIMPORTO;
    double sign = change == BalanceChange::Remove ? -1 : 1;
    (debit ? balance.DARE : balance.AVERE) = sign * IMPORTO;
    (debit ? balance.EDARE : balance.EAVERE) = sign * EIMPORTO;
    if (posting) {
        Copy(balance.DATULTMOV, sizeof balance.DATULTMOV, DATAREG);
        Copy(balance.NUMULTMOV, sizeof balance.NUMULTMOV, NUMERO);
    } else {
        balance.DATULTMOV[0] = balance.NUMULTMOV[0] = '\0';
    }
    if (foreignCurrency) {
        foreignCurrency = false;
        if (Is(TIPOCAUSAL, 'A')) {
            (debit ? balance.DAREINIT : balance.AVEREINIT) = sign * IMPORTO;
            (debit ? balance.EDAREINIT : balance.EAVEREINIT) = sign * EIMPORTO;
        }
    }
    return balance.AddToBalances();
}

bool QVObjMOVCO::AddToAccountBalance() { return ChangeAccountBalance(BalanceChange::Add); }

bool QVObjMOVCO::RemoveFromAccountBalance() { return ChangeAccountBalance(BalanceChange::Remove); }

bool QVObjMOVCO::InsertPostedRow() {
    std::snprintf(RIGA, sizeof RIGA, "%05ld", theRowCounter);
    bool inserted = Insert(theDirectWrite);
    theDirectWrite = false;
    return inserted;
}

// The next row number; after row 99,999 the registration goes on under a new number from row 0,
// its totals kept. The new number is drawn in the caller's transaction when one is open.
void QVObjMOVCO::AdvanceRowCounter() {
    if (++theRowCounter <= LastRow) return;
    double debit = theRegistrationDebit;
    double credit = theRegistrationCredit;
    TransactionScope scope(GetConnection());
    AssignNewNumber(true);
    scope.Commit();
    theRegistrationDebit = debit;
    theRegistrationCredit = credit;
}

int QVObjMOVCO::PostRow(bool write) {
    if (IsBlank(NUMERO)) return PostNoNumber;
    if (IsBlank(SOTTOCONTO)) return PostNoAccount;
    if (!Is(SEGNO, 'D') && !Is(SEGNO, 'A') && !Is(SEGNO, 'N')) return PostBadSign;
    if (!ConvertAmounts() || !ChangeAccountBalance(BalanceChange::Post)) {
        theDirectWrite = false;
        return PostNotWritten;
    }
    if (!write) {
        std::snprintf(RIGA, sizeof RIGA, "%05ld", theRowCounter);
        theDirectWrite = false;
        return Posted;
    }
    if (!InsertPostedRow()) return PostNotWritten;
    AdvanceRowCounter();
    return Posted;
}

// The company's euro rounding account as the row's account, with its kind and the opening request
// of a patrimonial account, and the causal's flags; false when either is not found.
bool QVObjMOVCO::ReadRoundingAccount() {
    const QVCurrency& currency = QVCurrency::Application();
    Copy(SOTTOCONTO, sizeof SOTTOCONTO, currency.EuroAccount());
    if (Is(CASO, '4')) Copy(CAUSALE, sizeof CAUSALE, currency.EuroCausal());
    QVObjPIACON account(GetConnection(), false, 10, "", false);
    if (!account.FindByCode(SOTTOCONTO)) return false;
    foreignCurrency = Is(account.TIPO, 'A') || Is(account.TIPO, 'P');
    Copy(C_F, sizeof C_F, account.TIPOCONTO);
    QVObjCAUSCONT causal(GetConnection(), CommonConnection ? CommonConnection : GetConnection());
    if (!causal.FindByCode(CAUSALE)) return false;
    Copy(SOLOANA_SN, sizeof SOLOANA_SN, causal.SOLOANALIT);
    Copy(SIMULAZ_SN, sizeof SIMULAZ_SN, causal.SIMULAZION);
    Copy(SOSPESO_SN, sizeof SOSPESO_SN, causal.MOVIMESOSP);
    Copy(TIPOCAUSAL, sizeof TIPOCAUSAL, causal.TIPOCAUSAL);
    return true;
}

bool QVObjMOVCO::PostRoundingDifference() {
    if (!EuroPrint || !RoundingRowsPosted) return false;
    double difference = theRegistrationDebit - theRegistrationCredit;
    // The totals are sums of rounded amounts: compare them at a tolerance far below the cent.
    double threshold = euroMode ? 0.5 : 0.005;
    if (std::fabs(difference) < threshold - 1e-9) return false;
    if (!ReadRoundingAccount()) return false;
    Copy(SEGNO, sizeof SEGNO, difference > 0 ? "A" : "D");
    double amount = QVCurrency::Round(std::fabs(difference), 6);
    IMPORTO = euroMode ? amount : 0;
    EIMPORTO = euroMode ? 0 : amount;
    Copy(ARROTOND, sizeof ARROTOND, euroMode ? "L" : "E");
    std::snprintf(DESCRAGG, sizeof DESCRAGG, "%s", GetMessageText(euroMode ? NationalRoundingText : EuroRoundingText));
    IMPVALUTA = 0;
    if (!ChangeAccountBalance(BalanceChange::Rounding)) return false;
    Copy(MOV_IVA_SN, sizeof MOV_IVA_SN, "N");
    bool inserted = InsertPostedRow();
    Copy(ARROTOND, sizeof ARROTOND, "N");
    if (!inserted) return false;
    AdvanceRowCounter();
    return true;
}

// ---------------------------------------------------------------- deletion and confirmation

bool QVObjMOVCO::Delete(bool throughConnection) {
    TransactionScope scope(GetConnection());
    bool deleted = (!Is(MOV_IVA_SN, 'S') || theVatRows->DeleteByNumber(NUMERO)) && RemoveFromAccountBalance() &&
                   QVObject::Delete(throughConnection);
    if (!deleted) {
        scope.Rollback();
        return false;
    }
    return scope.Commit();
}

bool QVObjMOVCO::ConfirmRegistration() {
    bool vatRows = true;
    if (!IsBlank(NUMERO)) {
        Copy(theVatRows->NUMERO, sizeof theVatRows->NUMERO, NUMERO);
        vatRows = theVatRows->ConfirmTemporary();
    }
    bool rows = ExecuteBuilt(SqlCondition("UPDATE MOVCO SET TEMPORA_SN='N' WHERE NUMERO='%s'", NUMERO));
    return vatRows && rows;
}

// Only the rounding rows of the entered currency are deleted (kind 3100): without dual currency a
// registration has none, and nothing is deleted.
bool QVObjMOVCO::DeletePostedRegistration(const char* number, const char* amountKind) {
    if (!EuroPrint || !number || IsBlank(number)) return true;
    bool savedEuroMode = euroMode;
    euroMode = amountKind && amountKind[0] == 'E';
    std::vector<std::string> rows;
    for (bool more = BrowseRange(number, number, 3100); more; more = Fetch()) rows.push_back(RIGA);
    std::string registration = Packed(number, 0, 7);
    const char* rounding = euroMode ? "L" : "E";
    euroMode = savedEuroMode;
    TransactionScope scope(GetConnection());
    for (const std::string& row : rows) {
        SqlCondition identifier("NUMERO='%s' AND RIGA='%s' AND ARROTOND='%s'", registration.c_str(), row.c_str(),
                                rounding);
        if (identifier.Overflowed() || !SelectWhere(identifier, true) || !Delete(false)) {
            scope.Rollback();
            return false;
        }
    }
    return scope.Commit();
}

// ---------------------------------------------------------------- export of registrations

namespace {
constexpr unsigned short TransferNumbersUsedUp = 25263;
constexpr unsigned short TransferFileNotHeld = 25264;
constexpr unsigned short TransferLineNotWritten = 25265;

// Offsets and widths of the transfer line's fields that the VAT-register row replaces.
constexpr size_t RowAt = 7, RowWidth = 5;
constexpr size_t AccountAt = 185, AccountWidth = 10;
constexpr size_t KindAt = 195;
constexpr size_t CausalAt = 216, CausalWidth = 3;
constexpr size_t AmountWidth = 19;
constexpr size_t AmountsAt[] = {280, 302, 751, 770};
constexpr size_t VatFlagAt = 511;
constexpr size_t TransferLineLength = 1110;

// The field left-aligned, filled with blanks or cut to its width.
void Replace(std::string& line, size_t at, size_t width, const char* text) {
    std::string field(text, std::min(width, std::strlen(text)));
    field.resize(width, ' ');
    line.replace(at, width, field);
}
}  // namespace

std::string QVObjMOVCO::TransferFilePath() {
    std::string folder = Folders::Documents();
    return folder.empty() ? std::string() : folder + "/XMOVCO.TXT";
}

bool QVObjMOVCO::WriteVatRegisterRow(const char* path, int) {
    if (lastTransferLine.size() < TransferLineLength) return true;
    std::string line = lastTransferLine;
    char text[24];
    std::snprintf(text, sizeof text, "%05ld", std::strtol(line.substr(RowAt, RowWidth).c_str(), nullptr, 10) + 1);
    Replace(line, RowAt, RowWidth, text);
    std::string causalCode = line.substr(CausalAt, CausalWidth);
    QVDbase* common = CommonConnection ? CommonConnection : GetConnection();
    QVObjCAUSCONT causal(GetConnection(), common);
    QVObjREGIVA registers(GetConnection(), false, AccountWidth);
    const char* account = "";
    if (causal.FindByCode(causalCode.c_str()) && !IsBlank(causal.REGISTRIVA) && registers.FindByCode(causal.REGISTRIVA))
        account = registers.CODSOTIVA;
    Replace(line, AccountAt, AccountWidth, account);
    Replace(line, KindAt, 1, "A");
    std::snprintf(text, sizeof text, "%19.5f", 0.0);
    for (size_t at : AmountsAt) Replace(line, at, AmountWidth, text);
    Replace(line, VatFlagAt, 1, "S");
    QVAppendFile file(path, true);
    return file.IsOpen() && file.WriteLine(line.c_str()) >= 0;
}

// One registration from the current row: its rows, its VAT-register row and its VAT rows. more
// turns false at the end of the selection; written tells whether a line of it went to the file.
bool QVObjMOVCO::ExportRegistration(const std::string& path, bool& more, bool& vatRowsWanted, bool& written) {
    std::string registration = NUMERO;
    char lastCase[2] = "";
    bool vatSeen = false;
    lastTransferLine.clear();
    while (more && registration == NUMERO) {
        if (!WriteTransferRow(path.c_str(), theExportMode)) return false;
        Copy(lastCase, sizeof lastCase, CASO);
        if (!Is(CASO, '4')) vatRowsWanted = true;
        if (Is(MOV_IVA_SN, 'S')) vatSeen = true;
        more = Fetch();
    }
    written = !lastTransferLine.empty();
    if (!vatSeen && Is(lastCase, '0') && !WriteVatRegisterRow(path.c_str(), theExportMode)) return false;
    if (vatRowsWanted && !Is(lastCase, '1')) {
        theVatRows->SetWriteNumber(transferNumber);
        if (theVatRows->BrowseRange(registration.c_str(), "", 999) && !theVatRows->WriteRecord(nullptr)) return false;
    }
    return true;
}

bool QVObjMOVCO::WriteRecord(FILE*) {
    std::string path = TransferFilePath();
    std::unique_ptr<TransferFileLock> lock = path.empty() ? nullptr : std::make_unique<TransferFileLock>(path);
    if (!lock || !lock->Held()) {
        ErrorSink::Post(GetMessageText(TransferFileNotHeld));
        return false;
    }
    // The number of the file's last registration is read once; the run counts on from it.
    long next = NextTransferNumber(path.c_str());
    bool vatRowsWanted = false;
    for (bool more = !IsEOF(); more;) {
        if (next > MaxTransferNumber) {
            ErrorSink::Post(GetMessageText(TransferNumbersUsedUp));
            return false;
        }
        transferNumber = next;
        transferNumberKnown = true;
        if (!firstTransferNumberSet) {
            firstTransferNumber = next;
            firstTransferNumberSet = true;
        }
        bool written = false;
        if (!ExportRegistration(path, more, vatRowsWanted, written)) {
            ErrorSink::Post(GetMessageText(TransferLineNotWritten));
            return false;
        }
        if (written) ++next;
    }
    transferNumberKnown = false;
    return true;
}

// ---------------------------------------------------------------- row images and view context

std::string QVObjMOVCO::RowImage() const {
    std::string image;
    char field[64];
    ColumnView column{};
    for (int index = 0; GetColumn(index, column) && std::strcmp(column.table, "MOVCO") == 0; ++index) {
        if (column.cType == DbCType::Double) {
            std::snprintf(field, sizeof field, "%19.5f", *static_cast<const double*>(column.buffer));
        } else {
            int width = column.bufferLength - 1;
            std::snprintf(field, sizeof field, "%*.*s", width, width, static_cast<const char*>(column.buffer));
        }
        image += field;
    }
    return image;
}

void QVObjMOVCO::BeginRowSnapshots() {
    rowSnapshots.clear();
    rowSnapshots.reserve(MaxRowSnapshots);
    snapshotCount = 0;
    snapshotsOn = true;
}

bool QVObjMOVCO::TakeRowSnapshot() {
    if (!snapshotsOn || snapshotCount >= MaxRowSnapshots) return false;
    rowSnapshots.push_back(RowImage());
    ++snapshotCount;
    return true;
}

bool QVObjMOVCO::RowChangedSinceSnapshot(int index) const {
    if (index < 0 || index >= snapshotCount) return true;
    return RowImage() != rowSnapshots[static_cast<size_t>(index)];
}

void QVObjMOVCO::EndRowSnapshots() {
    rowSnapshots.clear();
    rowSnapshots.shrink_to_fit();
    snapshotCount = 0;
    snapshotsOn = false;
}

void QVObjMOVCO::SetCardViewContext(FILE* file, int selector, const char* fromDate, double partialBalance,
                                    double finalDebit, double finalCredit, double finalBalance, int decimals,
                                    int lineCount) {
    cardViewFile = file;
    cardViewSelector = selector;
    Copy(cardViewText, sizeof cardViewText, fromDate);
    cardPartialBalance = partialBalance;
    cardFinalDebit = finalDebit;
    cardFinalCredit = finalCredit;
    cardFinalBalance = finalBalance;
    cardDecimals = decimals;
    cardLineCount = lineCount;
}

// ---------------------------------------------------------------- prints

bool QVObjMOVCO::FormatPrintLine(char* buffer, int printKind) {
    switch (printKind) {
        case 0:
        case 1:
        case 100:
        case 2:
        case 200:
            return journalPrint_->FormatLine(buffer, printKind) != 0;
        case 3:
            return schedulePrint_->FormatLine(buffer);
        case 4:
            return customerSchedulePrint_->FormatLine(buffer);
        case 5:
            return monthlySummaryPrint_->FormatLine(buffer);
        case 31:
        case 41:
            return FormatAgentScheduleLine(buffer, printKind);
        case 44: {
            currencyPrintFlag = true;
            bool last = currencySchedulePrint_->FormatLine(buffer);
            currencyPrintFlag = false;
            return last;
        }
        case 10:
        case 1010:
        case 1020:
            if (suppressSettledAccounts) return settledFilter_->FormatLine(buffer, printKind);
            return ledgerPrint_->FormatLine(buffer, printKind);
        case 99:
            return cardViewPrint_->FormatLine(buffer);
        case 11:
        case 12:
            return openItemPrint_->FormatLine(buffer, printKind);
        case 2000:
        case 2001:
        case 2010:
            return effectsPrint_->FormatLine(buffer, printKind);
        default:
            return true;
    }
}

bool QVObjMOVCO::FormatAgentScheduleLine(char* buffer, int printKind) {
    if (printKind != 31 && printKind != 41) return true;
    agentUnpaidFilter = true;
    bool last = printKind == 31 ? agentSchedulePrint_->FormatLine(buffer) : agentCustomerSchedulePrint_->FormatLine(buffer);
    agentUnpaidFilter = false;
    return last;
}

std::string QVObjMOVCO::AgentNamePiece() {
    agentName.clear();
    if (agentNameLookup && agentNameLookup(AGENTE, agentName)) return "  " + agentName;
    return std::string();
}

void QVObjMOVCO::BeginJournal(long firstRowNumber, bool flag) {
    journalRowNumber = firstRowNumber;
    debitTotal = creditTotal = debitCarried = creditCarried = 0;
    debitTotalEuro = creditTotalEuro = debitCarriedEuro = creditCarriedEuro = 0;
    accountHeadingPending = flag;
    journalFailed = false;
    printState = 0;
}

void QVObjMOVCO::SetReferenceDate(const char* date) { Copy(referenceDate, sizeof referenceDate, date); }

bool QVObjMOVCO::MarkRowPrinted() { return journalPrint_->MarkRowPrinted(); }

// Ten competence years are kept; the rows of a further year are printed but not added.
void QVObjMOVCO::AccumulateYearTotals() {
    double year = std::strtol(ESECOMPET, nullptr, 10);
    bool debit = Is(SEGNO, 'D');
    for (int i = 0; i < YearTotalCount; ++i) {
        YearTotal& entry = yearTotals[i];
        if (entry.year != 0 && entry.year != year) continue;
        entry.year = year;
        (debit ? entry.debit : entry.credit) += IMPORTO;
        (debit ? yearTotalsEuro[i].debit : yearTotalsEuro[i].credit) += EIMPORTO;
        return;
    }
}

bool QVObjMOVCO::NoUnprintedRowsBefore(const char* date) {
    if (BrowseRange(date, "", 4)) return false;
    return GetErrorCode() == ErrNone;
}

bool QVObjMOVCO::MarkRoundingRowsPrinted(const char* from, const char* to) {
    SqlCondition statement("UPDATE MOVCO SET STAMPAT_SN='S' WHERE ARROTOND='%s' AND DATAREG>='%s' AND DATAREG<='%s'",
                           euroMode ? "L" : "E", from ? from : "", to ? to : "");
    if (theJournalYearOnly) statement.Add(" AND ESECOMPET='%s'", theYear);
    return !statement.Overflowed() && GetConnection()->ExecuteDirect(statement.Text());
}

void QVObjMOVCO::UseYear(const char* year) {
    char wanted[5];
    std::snprintf(wanted, sizeof wanted, "%.4s", year ? year : "");
    if (std::strcmp(wanted, theYear) == 0) return;
    Copy(theYear, sizeof theYear, wanted);
    theBalance = std::make_unique<QVObjTASALSOT>(GetConnection(), theYear);
}

// ---------------------------------------------------------------- print options

void QVObjMOVCO::SetScheduleFilters(const char* docFrom, const char* docTo, const char* regFrom, const char* regTo,
                                    int count, const char* class1, const char* class2, const char* class3,
                                    const char* class4, long abi, long cab) {
    Copy(theDocDateFrom, sizeof theDocDateFrom, docFrom);
    Copy(theDocDateTo, sizeof theDocDateTo, docTo);
    Copy(theRegDateFrom, sizeof theRegDateFrom, regFrom);
    Copy(theRegDateTo, sizeof theRegDateTo, regTo);
    theClassCount = count;
    char* filters[] = {classFilter1, classFilter2, classFilter3, classFilter4};
    const char* codes[] = {class1, class2, class3, class4};
    for (int i = 0; i < 4; ++i) Copy(filters[i], sizeof classFilter1, count > i ? codes[i] : "");
    theBankAbi = abi;
    theBankCab = cab;
}

void QVObjMOVCO::SetAgentFilter(bool flag, const char* agent) {
    theAgentFlag = flag;
    Copy(theAgentFrom, sizeof theAgentFrom, agent);
}

void QVObjMOVCO::SetAgentTo(bool flag, const char* agent) {
    theAgentFlag = flag;
    Copy(theAgentTo, sizeof theAgentTo, agent);
}

void QVObjMOVCO::SetAccountRangeFilter(const char* groupAccountFrom, const char* groupAccountTo, const char* groupFrom,
                                       const char* groupTo) {
    Copy(theGroupAccountFrom, sizeof theGroupAccountFrom, groupAccountFrom);
    Copy(theGroupAccountTo, sizeof theGroupAccountTo, groupAccountTo);
    Copy(theGroupFrom, sizeof theGroupFrom, groupFrom);
    Copy(theGroupTo, sizeof theGroupTo, groupTo);
}

void QVObjMOVCO::PrepareMonthlySummary() {
    for (auto& row : monthlySummary)
        for (double& cell : row) cell = 0;
    int effect = 0;
    for (bool more = !IsEOF(); more; more = Fetch()) {
        int month = (DATASCAD[4] - '0') * 10 + (DATASCAD[5] - '0') - 1;
        if (!std::isdigit(static_cast<unsigned char>(DATASCAD[4])) || !std::isdigit(static_cast<unsigned char>(DATASCAD[5])))
            month = -1;
        char type = TIPOEFFETT[0];
        if (type >= '0' && type <= '9') effect = type - '0';
        else if (type == 'A') effect = 11;
        else if (type == 'B') effect = 10;
        else if (type == 'F') effect = 12;
        if ((Is(ATT_PASSIV, 'A') && Is(SEGNO, 'D')) || (Is(ATT_PASSIV, 'P') && Is(SEGNO, 'A'))) {
            EIMPORTO = -EIMPORTO;
            IMPORTO = -IMPORTO;
            IMPVALUTA = -IMPVALUTA;
        }
        if (month < 0 || month > 11) continue;
        double amount = foreignCurrency ? IMPVALUTA : euroMode ? EIMPORTO : IMPORTO;
        monthlySummary[effect][month] += amount;
        monthlySummary[SummaryTotalRow][month] += amount;
    }
    SumUnpaidItems(std::string(), monthlySummary[SummaryUnpaidRow]);
}

void QVObjMOVCO::SumUnpaidItems(const std::string& account, double* months) {
    unpaidTotal = 0;
    if (!includeUnpaid) return;
    bool filtered = !IsBlank(classFilter1) || !IsBlank(classFilter2) || !IsBlank(classFilter3) ||
                    !IsBlank(classFilter4) || !IsBlank(zoneFilter);
    bool joined = joinCFVEN && filtered;
    if (unpaidItemsSum) {
        unpaidTotal = unpaidItemsSum(dueDateCondition, joined, account);
        return;
    }
    QVObjMOVCOCFVEN bills(GetConnection(), euroMode, joined, months != nullptr);
    UnpaidBillsRequest request;
    request.periodLength = dueDateConditionLength;
    request.agentGrouping = agentUnpaidFilter;
    Copy(request.agentCode, sizeof request.agentCode, previousAgent);
    request.secondGrouping = currencyPrintFlag;
    Copy(request.currencyCode, sizeof request.currencyCode, groupCurrency);
    request.singleDueDate = currencyPrintFlag && dueDateBreak;
    Copy(request.dueDate, sizeof request.dueDate, groupDueDate);
    request.endOfRows = currencyPrintFlag && IsEOF();
    unpaidTotal = bills.SumUnpaidBills(dueDateCondition.c_str(), request, account.c_str());
    if (months)
        for (int month = 0; month < 12; ++month) months[month] += request.monthTotals[month];
}
