#include "QVObjMOVIMAG.h"

#include "db/PreparedInsert.h"
#include "MovementJournalPrint.h"
#include "MovementSizeRows.h"
#include "StockCardPrint.h"
#include "QVObjANAMAGA.h"
#include "QVObjCAUSMAGA.h"
#include "QVObjPRULTACQ.h"
#include "StockPosting.h"
#include "admin/QVCurrency.h"
#include "admin/NumberCodes.h"
#include "admin/QVObjQVCONFIG.h"
#include "db/DbCType.h"
#include "db/QVDbase.h"
#include "db/SqlCondition.h"
#include "db/SqlText.h"
#include "db/TextAndAmount.h"
#include "db/TransactionScope.h"
#include "db/PreparedRowWriter.h"
#include "platform/Folders.h"
#include "platform/Path.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

char QVObjMOVIMAG::OpeningCausal[4] = "";
bool QVObjMOVIMAG::EuroAmounts = false;
bool QVObjMOVIMAG::LocationsNeedQuantities = false;
bool QVObjMOVIMAG::LocationsPerWarehouse = true;
bool QVObjMOVIMAG::StampCost = false;
bool QVObjMOVIMAG::KeepSupplierPrices = false;
bool QVObjMOVIMAG::KeepCustomerPrices = false;

namespace {
template <size_t N>
void Put(char (&field)[N], const char* text) {
    std::snprintf(field, N, "%s", text ? text : "");
}
// The last column that the export writes.
constexpr const char* LastExportColumn = "BARCODE";
}  // namespace

QVObjMOVIMAG::QVObjMOVIMAG(QVDbase* connection, const char* year, const char* date, int priceDecimals,
                           int currencyDecimals, int quantityDecimals, int amountDecimals, const char* user,
                           int journalOption, bool preparedInsert, bool joined)
    : QVTableRecord(connection, ObjectId, year), priceDecimals_(priceDecimals), currencyDecimals_(currencyDecimals),
      quantityDecimals_(quantityDecimals), amountDecimals_(amountDecimals), journalOption_(journalOption),
      preparedInsert_(preparedInsert), joined_(joined) {
    Put(year_, year);
    Put(date_, date);
    Put(user_, user);
    SetTableName("MOVIMAG", true);
    Column(0, "ESERCIZIO", ESERCIZIO);
    Column(0, "NUMERO", NUMERO);
    Column(0, "RIGA", RIGA);
    Column(0, "TIPO", TIPO);
    Column(0, "DATA", DATA);
    Column(0, "ESEDOC", ESEDOC);
    Column(0, "NUMERODOC", NUMERODOC);
    Column(0, "RIGADOC", RIGADOC);
    Column(0, "TIPODOC", TIPODOC);
    Column(0, "DATADOC", DATADOC);
    Column(0, "ESERCIPROT", ESERCIPROT);
    Column(0, "NUMEROPROT", NUMEROPROT);
    Column(0, "RIGAPROT", RIGAPROT);
    Column(0, "TIPOPROT", TIPOPROT);
    Column(0, "DATAPROT", DATAPROT);
    Column(0, "TIPOEFFET", TIPOEFFET);
    Column(0, "ESERIF", ESERIF);
    Column(0, "NUMERORIF", NUMERORIF);
    Column(0, "RIGARIF", RIGARIF);
    Column(0, "TIPORIF", TIPORIF);
    Column(0, "DATARIF", DATARIF);
    Column(0, "ESECOLLEG", ESECOLLEG);
    Column(0, "NUMCOLLEG", NUMCOLLEG);
    Column(0, "RIGACOLLEG", RIGACOLLEG);
    Column(0, "TIPOCOLLEG", TIPOCOLLEG);
    Column(0, "DATACOLLEG", DATACOLLEG);
    Column(0, "DATAPREEVA", DATAPREEVA);
    Column(0, "ARTICOLO", ARTICOLO);
    Column(0, "VARIANTE", VARIANTE);
    Column(0, "STAGIONE", STAGIONE);
    Column(0, "VAVEVOZED", VAVEVOZED);
    Column(0, "IMBALLO", IMBALLO);
    Column(0, "UNIMISURA", UNIMISURA);
    Column(0, "MOVITAG_SN", MOVITAG_SN, "N");
    Column(0, "TIPOTAGLIA", TIPOTAGLIA);
    Column(0, "CALZATA", CALZATA);
    Column(0, "CAUSALE", CAUSALE);
    Column(0, "DESCRAGG", DESCRAGG);
    Column(0, "C_F", C_F);
    Column(0, "CLI_FOR", CLI_FOR);
    Column(0, "CONTROPART", CONTROPART);
    Column(0, "CODVALUTA", CODVALUTA);
    Column(0, "DATAVALUTA", DATAVALUTA);
    Column(0, "CAMBIO", CAMBIO);
    Column(0, "QUANTITA", QUANTITA);
    Column(0, "QUANTCONFE", QUANTCONFE, 1.0);
    Column(0, "EVASO", EVASO);
    Column(0, "PRNETTO", PRNETTO);
    Column(0, "PRLORDO", PRLORDO);
    Column(0, "PRIVACOMPR", PRIVACOMPR);
    Column(0, "IVAOMAGGI", IVAOMAGGI);
    Column(0, "PRLISTINO", PRLISTINO);
    Column(0, "BASERICAR", BASERICAR);
    Column(0, "PERCRICAR", PERCRICAR);
    Column(0, "PRVALUTA", PRVALUTA);
    Column(0, "PRVALUTAN", PRVALUTAN);
    Column(0, "SCONTO1", SCONTO1);
    Column(0, "SCONTO2", SCONTO2);
    Column(0, "SCONTO3", SCONTO3);
    Column(0, "SCONTO4", SCONTO4);
    Column(0, "SCONTO5", SCONTO5);
    Column(0, "MAGGIOR1", MAGGIOR1);
    Column(0, "MAGGIOR2", MAGGIOR2);
    Column(0, "CODIVA", CODIVA);
    Column(0, "CODLISTIN", CODLISTIN);
    Column(0, "PESOKG", PESOKG);
    Column(0, "NUMCOLLI", NUMCOLLI);
    Column(0, "NUMPARTITA", NUMPARTITA);
    Column(0, "AGENTE", AGENTE);
    Column(0, "PROVAGENTE", PROVAGENTE);
    Column(0, "CAPOZONA", CAPOZONA);
    Column(0, "PROVCAPOZO", PROVCAPOZO);
    Column(0, "SOSPESO_SN", SOSPESO_SN, "N");
    Column(0, "NOTA_SN", NOTA_SN, "N");
    Column(0, "COMM_SN", COMM_SN, "N");
    Column(0, "NETTO_SN", NETTO_SN, "N");
    Column(0, "OMAGGIO_SN", OMAGGIO_SN, "N");
    Column(0, "DEFINIT_SN", DEFINIT_SN, "N");
    Column(0, "PROVVIS_SN", PROVVIS_SN, "N");
    Column(0, "MAGFISC_SN", MAGFISC_SN, "N");
    Column(0, "EVASION_SN", EVASION_SN, "N");
    Column(0, "DISTINT_SN", DISTINT_SN, "N");
    Column(0, "INVENTARIO", INVENTARIO, "N");
    Column(0, "CARICO", CARICO, "N");
    Column(0, "SCARICO", SCARICO, "N");
    Column(0, "ACARICO", ACARICO, "N");
    Column(0, "ASCARICO", ASCARICO, "N");
    Column(0, "IMPEGNATO", IMPEGNATO, "N");
    Column(0, "ROTTAMATO", ROTTAMATO, "N");
    Column(0, "ORDCLI", ORDCLI, "N");
    Column(0, "ORDFORN", ORDFORN, "N");
    Column(0, "ATTCOLLAUD", ATTCOLLAUD, "N");
    Column(0, "ATTSPEDIZ", ATTSPEDIZ, "N");
    Column(0, "AVALORE", AVALORE, "N");
    Column(0, "AQUANTITA", AQUANTITA, "N");
    Column(0, "AGG_TOTALI", AGG_TOTALI, "S");
    Column(0, "SELEZIONE", SELEZIONE);
    Column(0, "NUMCARTELL", NUMCARTELL);
    Column(0, "NUMCOMMESS", NUMCOMMESS);
    Column(0, "FILE1", FILE1);
    Column(0, "FILE2", FILE2);
    Column(0, "FILE3", FILE3);
    Column(0, "UTENTE", UTENTE);
    Column(0, "ULT_AGG", ULT_AGG);
    Column(0, "PRSTATISTI", PRSTATISTI);
    Column(0, "PRSTATIST1", PRSTATIST1);
    Column(0, "NUMPROTRIF", NUMPROTRIF);
    Column(0, "PRSTATIST2", PRSTATIST2);
    Column(0, "CENTRCOSTO", CENTRCOSTO);
    Column(0, "REVISIO_SN", REVISIO_SN, "S");
    Column(0, "AGGIORN_SN", AGGIORN_SN, "S");
    Column(0, "CHIAVE_EST", CHIAVE_EST);
    Column(0, "FORZEVA_SN", FORZEVA_SN, "N");
    Column(0, "DESARTICOL", DESARTICOL);
    Column(0, "ECAMBIO", ECAMBIO);
    Column(0, "EPRNETTO", EPRNETTO);
    Column(0, "EPRLORDO", EPRLORDO);
    Column(0, "EPRLISTINO", EPRLISTINO);
    Column(0, "EBASERICAR", EBASERICAR);
    Column(0, "UBICAZIONE", UBICAZIONE);
    Column(0, "MOLOTTI_SN", MOLOTTI_SN, "N");
    Column(0, "QTACQUISTO", QTACQUISTO);
    Column(0, "PRACQUISTO", PRACQUISTO);
    Column(0, "UNITAMIACQ", UNITAMIACQ);
    Column(0, "NOTAIMP_SN", NOTAIMP_SN, "S");
    Column(0, "NOTASTA_SN", NOTASTA_SN, "S");
    Column(0, "NOTARIP_SN", NOTARIP_SN, "S");
    Column(0, "BARCODE", BARCODE);
    Column(0, "MATRIC_SN", MATRIC_SN, "N");
    Column(0, "NUM_MATR", NUM_MATR);
    Column(0, "RETSERV_SN", RETSERV_SN);
    Column(0, "SEZDOGAN", SEZDOGAN);
    Column(0, "PROTINVIO", PROTINVIO);
    Column(0, "PROGSEZIO", PROGSEZIO);
    Column(0, "DATA_RET", DATA_RET);
    Column(0, "NUMERO_RET", NUMERO_RET);
    Column(0, "EIMPSRVRET", EIMPSRVRET);
    Column(0, "DESARCOMPL", DESARCOMPL);
    Column(0, "DESCRART01", DESCRART01);
    Column(0, "DESCRART02", DESCRART02);
    Column(0, "CIG", CIG);
    Column(0, "CUP", CUP);
    Column(0, "AGGIODW_SN", AGGIODW_SN, "N");
    Column(0, "NUMDOCUMEX", NUMDOCUMEX);
    Column(0, "NUMERORLAV", NUMERORLAV);
    Column(0, "CLIORLAV", CLIORLAV);
    Column(0, "IPANSO", IPANSO);
    if (joined_) {
        SetTableName("ANAMAGA", false);
        Column(1, "DESCRIZION", ANAMAGA_DESCRIZION);
        Column(1, "UNITAMIVEN", ANAMAGA_UNITAMIVEN);
        Column(1, "RAGGRUPFIS", ANAMAGA_RAGGRUPFIS);
    }
    Indexes({{"EXMOVIMA", "CREATE INDEX EXMOVIMA ON MOVIMAG (ESERCIZIO,ARTICOLO,DATA,NUMERO,RIGA)"},
             {"ENRMOVIM", "CREATE INDEX ENRMOVIM ON MOVIMAG (ESERCIZIO,NUMERO,RIGA)"},
             {"TNMOVIMA", "CREATE INDEX TNMOVIMA ON MOVIMAG (TIPO,NUMERO,RIGA)"},
             {"NRAMOVIM", "CREATE INDEX NRAMOVIM ON MOVIMAG (NUMERO,RIGA,ARTICOLO)"},
             {"SELMOVIM", "CREATE INDEX SELMOVIM ON MOVIMAG (SELEZIONE)"},
             {"DTDESMOV", "CREATE INDEX DTDESMOV ON MOVIMAG (ARTICOLO, CLI_FOR)"},
             {"RIFMOVIM", "CREATE INDEX RIFMOVIM ON MOVIMAG (NUMERORIF,RIGARIF)"}});
    ClearRecord();
    posting_ = std::make_unique<StockPosting>(connection, date_, user_, LocationsPerWarehouse);
    lastPrices_ = std::make_unique<QVObjPRULTACQ>(connection, false);
    journal_ = std::make_unique<MovementJournalPrint>(*this);
    cards_ = std::make_unique<StockCardPrint>(*this);
}

QVObjMOVIMAG::~QVObjMOVIMAG() = default;

void QVObjMOVIMAG::ClearRecord() {
    ClearColumns();
    JournalOrder = 'D';
    HasSizes = false;
    PostingQuantity = FulfilledTotal = 0;
    for (int n = 0; n < Sizes; ++n) SizeQuantity[n] = SizeFulfilled[n] = 0;
    ReverseSizes = true;
    SecondLocation[0] = InvoiceCustomer[0] = FallbackCurrency[0] = '\0';
    CausalFilter[0] = LocationFrom[0] = LocationTo[0] = GroupingFrom[0] = GroupingTo[0] = '\0';
    ValuedOnly = false;
    FromDate[0] = '\0';
    if (journal_) journal_->Reset();
    if (cards_) cards_->Reset();
    rowsEnded_ = false;
}

bool QVObjMOVIMAG::FormatPrintLine(char* buffer, int printKind) {
    if (StockCardPrint::IsCardKind(printKind)) return cards_->Line(buffer, printKind);
    return journal_->Line(buffer, printKind);
}

void QVObjMOVIMAG::StoredSizeQuantities(double (&quantities)[Sizes]) const {
    for (double& size : quantities) size = 0;
    char code[16];
    std::snprintf(code, sizeof code, "%7.7s%5.5s", NUMERO, RIGA);
    if (sizeRows_ && sizeRows_->Find(code)) sizeRows_->Quantities(quantities);
}

bool QVObjMOVIMAG::FindByCode(const char* code) {
    HasSizes = false;
    const char* text = code ? code : "";
    char number[8];
    std::snprintf(number, sizeof number, "%.7s", text);
    const char* row = std::strlen(text) > 7 ? text + 7 : "";
    if (!SelectWhere(SqlCondition("NUMERO='%s' AND RIGA='%s'", number, row), true)) return false;
    if (std::strcmp(MOVITAG_SN, "S") != 0) return true;
    HasSizes = true;
    return sizeRows_ && sizeRows_->Find(text);
}

bool QVObjMOVIMAG::Insert() {
    Put(UTENTE, user_);
    Put(ULT_AGG, date_);
    Put(RIGAPROT, RIGA);
    // The company's prepared movement inserts take the row when they are installed; a record made
    // with its own prepared insert keeps one statement for its rows otherwise.
    if (!PreparedRowWriter::Installed(GetConnection()) && preparedInsert_ && GetConnection()->PreparedStatementsEnabled()) {
        if (!preparedRow_) preparedRow_ = std::make_unique<PreparedInsert>(*this);
        if (preparedRow_->HoldsStatement() && preparedRow_->GetErrorCode() == PreparedInsert::ErrNone)
            return preparedRow_->Execute();
    }
    return PreparedRowWriter::Insert(*this, PreparedRowWriter::StockMovements, true);
}

bool QVObjMOVIMAG::Update() {
    if (!IsBlank(user_)) Put(UTENTE, user_);
    if (!IsBlank(date_)) Put(ULT_AGG, date_);
    Put(AGGIORN_SN, "S");
    return QVObject::Update(true);
}

bool QVObjMOVIMAG::Delete(bool reverse) {
    if (reverse && !ReverseStockPosting()) return false;
    if (HasSizes && (!sizeRows_ || !sizeRows_->Remove())) return false;
    return QVObject::Delete(true);
}

void QVObjMOVIMAG::Lock() {
    if (HasSizes && sizeRows_) sizeRows_->Lock();
    QVObject::Lock();
}

void QVObjMOVIMAG::Unlock() {
    if (HasSizes && sizeRows_) sizeRows_->Unlock();
    QVObject::Unlock();
}

void QVObjMOVIMAG::FormatMovementNumber(long value, char (&number)[8]) {
    if (value >= 0 && EncodeNumber7(number, value)) return;
    char text[24];
    std::snprintf(text, sizeof text, "%07ld", value < 0 ? value : -1L);
    std::snprintf(number, sizeof number, "%.7s", text);
}

bool QVObjMOVIMAG::AssignNewNumber() {
    RowCounter = 0;
    QVObjQVCONFIG counters(GetConnection());
    long value = counters.GetNumber(NumberCounter);
    FormatMovementNumber(value, NUMERO);
    return value >= 0;
}

void QVObjMOVIMAG::SetQuantity(double quantity) {
    PostingQuantity = QUANTITA = quantity;
    HasSizes = false;
}

void QVObjMOVIMAG::SetSizeQuantities(const double (&quantities)[Sizes]) {
    double sum = 0;
    for (int n = 0; n < Sizes; ++n) sum += SizeQuantity[n] = quantities[n];
    PostingQuantity = QUANTITA = sum;
    HasSizes = true;
}

void QVObjMOVIMAG::SetFulfilled(double quantity) {
    FulfilledTotal = EVASO = quantity;
    HasSizes = false;
}

void QVObjMOVIMAG::SetSizeFulfilled(const double (&quantities)[Sizes]) {
    double sum = 0;
    for (int n = 0; n < Sizes; ++n) sum += SizeFulfilled[n] = quantities[n];
    FulfilledTotal = EVASO = sum;
    HasSizes = true;
}

void QVObjMOVIMAG::SetArticleCodePrintLength(int length, const char* codeKind) {
    ArticleCodeLength = length;
    Put(ArticleCodeKind, codeKind);
}

void QVObjMOVIMAG::SetSizeRows(std::unique_ptr<MovementSizeRows> rows) { sizeRows_ = std::move(rows); }

bool QVObjMOVIMAG::BrowseRange(const char* from, const char* to, int kind) {
    rowsEnded_ = false;
    const char* a = from ? from : "";
    const char* b = to ? to : "";
    SqlCondition c;
    auto articleRows = [&](bool withFromDate) {
        c.Add("MOVIMAG.ARTICOLO='%s' AND MOVIMAG.ESERCIZIO='%s'", a, year_);
        if (!IsBlank(b)) c.Add(" AND MOVIMAG.DATA<='%s'", b);
        if (withFromDate && !IsBlank(FromDate)) c.Add(" AND MOVIMAG.DATA>='%s'", FromDate);
        if (ExcludeOpening) c.Add(" AND MOVIMAG.INVENTARIO<>'+' AND MOVIMAG.CAUSALE<>'%s'", OpeningCausal);
    };
    switch (kind) {
    case 0: c.Add("TIPO='DC' AND NUMERO='%s' ORDER BY RIGA", a); break;
    case 1:
        if (!joined_) return false;
        c.Add("MOVIMAG.ARTICOLO=ANAMAGA.CODICE AND MOVIMAG.TIPO<>'..' AND MOVIMAG.ESERCIZIO='%s' AND MOVIMAG.DATA>='%s' "
              "AND MOVIMAG.DATA<='%s'", year_, a, b);
        c.AddIfGiven(" AND MOVIMAG.VAVEVOZED>='%s'", VAVEVOZED);
        c.AddIfGiven(" AND MOVIMAG.VAVEVOZED<='%s'", DESARTICOL);
        c.AddIfGiven(" AND MOVIMAG.UTENTE='%s'", UTENTE);
        c.AddIfGiven(" AND MOVIMAG.CAUSALE='%s'", CausalFilter);
        if (ValuedOnly) c.AddText(" AND ANAMAGA.VALORIZZAZ='S'");
        c.AddIfGiven(" AND MOVIMAG.UBICAZIONE>='%s'", LocationFrom);
        c.AddIfGiven(" AND MOVIMAG.UBICAZIONE<='%s'", LocationTo);
        c.AddIfGiven(" AND ANAMAGA.RAGGRUPFIS>='%s'", GroupingFrom);
        c.AddIfGiven(" AND ANAMAGA.RAGGRUPFIS<='%s'", GroupingTo);
        c.AddText(JournalOrder == 'R' ? " ORDER BY ANAMAGA.RAGGRUPFIS, MOVIMAG.DATA,MOVIMAG.NUMERO,MOVIMAG.RIGA"
                                      : " ORDER BY MOVIMAG.DATA,MOVIMAG.NUMERO,MOVIMAG.RIGA");
        break;
    case 2: c.Add("TIPO='DC' AND NUMERO='%s' AND EVASION_SN='N' ORDER BY RIGA", a); break;
    case 3: c.Add("NUMERO='%s'", a); break;
    case 4:
    case 40:
        if (!joined_) return false;
        c.Add(kind == 4 ? "MOVIMAG.TIPO='MM' AND MOVIMAG.NUMERO='%s' AND MOVIMAG.ARTICOLO=ANAMAGA.CODICE"
                        : "MOVIMAG.TIPO='DC' AND MOVIMAG.NUMERO='%s' AND MOVIMAG.ARTICOLO=ANAMAGA.CODICE", a);
        c.AddText(" ORDER BY MOVIMAG.RIGA");
        break;
    case 5: articleRows(false); break;
    case 6: c.Add("MOVIMAG.NUMERORIF='%s' AND MOVIMAG.RIGARIF='%s'", a, b); break;
    case 7: articleRows(true); break;
    case 8:
        std::snprintf(CardFrom, sizeof CardFrom, "%.8s", a);
        std::snprintf(CardTo, sizeof CardTo, "%.8s", b);
        std::snprintf(CardWarehouse, sizeof CardWarehouse, "%.3s", std::strlen(b) > 8 ? b + 8 : "");
        return false;
    case 9: c.Add("TIPO='DC' AND NUMERO>='%s' AND NUMERO<='%s' ORDER BY NUMERO, RIGA", a, b); break;
    case 10: {
        char numberFrom[8], dateFrom[9], numberTo[8], dateTo[9];
        std::snprintf(numberFrom, sizeof numberFrom, "%.7s", a);
        std::snprintf(dateFrom, sizeof dateFrom, "%.8s", std::strlen(a) > 7 ? a + 7 : "");
        std::snprintf(numberTo, sizeof numberTo, "%.7s", b);
        std::snprintf(dateTo, sizeof dateTo, "%.8s", std::strlen(b) > 7 ? b + 7 : "");
        c.AddText("MOVIMAG.TIPO='DC' ");
        c.AddIfGiven(" AND MOVIMAG.NUMERO>='%s'", numberFrom);
        c.AddIfGiven(" AND MOVIMAG.NUMERO<='%s'", numberTo);
        c.AddIfGiven(" AND MOVIMAG.DATA>='%s'", dateFrom);
        c.AddIfGiven(" AND MOVIMAG.DATA<='%s'", dateTo);
        c.AddText(" ORDER BY MOVIMAG.NUMERO, MOVIMAG.RIGA");
        break;
    }
    case 11: {
        char year[5], date[9], causal[4];
        std::snprintf(year, sizeof year, "%.4s", a);
        std::snprintf(date, sizeof date, "%.8s", std::strlen(a) > 4 ? a + 4 : "");
        std::snprintf(causal, sizeof causal, "%.3s", b);
        c.Add("MOVIMAG.TIPO='MM' AND MOVIMAG.ESERCIZIO='%s'", year);
        if (!IsBlank(date)) c.Add(" AND MOVIMAG.DATA>='%s' AND MOVIMAG.DATA<='%s'", date, date);
        if (!IsBlank(causal)) c.Add(" AND MOVIMAG.CAUSALE>='%s' AND MOVIMAG.CAUSALE<='%s'", causal, causal);
        c.AddText(" AND MOVIMAG.DESCRAGG='Apertura zodareino' ORDER BY MOVIMAG.NUMERO");
        break;
    }
    case 12: c.Add("MOVIMAG.NUM_MATR='%s'", a); break;
    case 13: c.Add("MOVIMAG.NUMERO='%s' AND MATRIC_SN='S'", a); break;
    case 14: c.Add("TIPO='MM' AND NUMERO='%s' ORDER BY NUMERO, RIGA", a); break;
    case 15:
        // A company without euro amounts keeps its prices in the national columns.
        c.Add("MOVIMAG.ARTICOLO='%s' AND MOVIMAG.CLI_FOR='%s' AND MOVIMAG.C_F='F' AND ", a, b);
        c.AddText(EuroAmounts ? "MOVIMAG.EPRNETTO>0" : "MOVIMAG.PRNETTO>0");
        c.AddText(" ORDER BY DATA DESC, NUMERO, RIGA");
        break;
    case 222:
        // b is a further condition of the calling program, inserted as it stands.
        c.Add("TIPO='DC' AND NUMERO='%s' AND EVASION_SN='N' ", a);
        c.AddText(b);
        c.AddText(" ORDER BY RIGA");
        break;
    default: return false;
    }
    // The journal runs over a year of rows: read them as they are printed.
    if (kind == 1) StreamNextSelection();
    return SelectWhere(c, false);
}

std::string QVObjMOVIMAG::ExportFile(const char* kind) {
    const char* name = std::strcmp(kind, "MM") == 0 ? "rmovma.txt" : std::strcmp(kind, "DC") == 0 ? "rdocum.txt" : nullptr;
    std::string documents = Folders::Documents();
    if (!name || documents.empty()) return "";
    std::string folder = Path::Join(documents, "korfiles");
    if (!Folders::Ensure(folder)) return "";
    return Path::Join(folder, name);
}

namespace {
// The running number of the last line of the file (its characters 5 to 11), 0 when there is none.
long LastRunningNumber(int fd) {
    std::string text;
    char chunk[65536];
    if (::lseek(fd, 0, SEEK_SET) < 0) return 0;
    for (ssize_t got; (got = ::read(fd, chunk, sizeof chunk)) > 0;) text.append(chunk, static_cast<size_t>(got));
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    size_t start = text.rfind('\n');
    std::string last = text.substr(start == std::string::npos ? 0 : start + 1);
    if (last.size() <= 4) return 0;
    return std::strtol(last.substr(4, 7).c_str(), nullptr, 10);
}
}  // namespace

// The file is shared by every workstation: it stays locked from the reading of its last number to
// its last new line, so that two exports never give the same running numbers. A file that
// cannot be opened or locked is a failure, and nothing is written.
bool QVObjMOVIMAG::WriteRecord(FILE*) {
    char kind[3];
    Put(kind, TIPO);
    std::string path = ExportFile(kind);
    if (path.empty()) return std::strcmp(kind, "MM") != 0 && std::strcmp(kind, "DC") != 0;
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_APPEND | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    struct stat st {};
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    while (ok && ::fcntl(fd, F_SETLKW, &lock) != 0)
        if (errno != EINTR) ok = false;
    if (ok) ok = ExportRows(fd, LastRunningNumber(fd) + 1, kind);
    lock.l_type = F_UNLCK;
    ::fcntl(fd, F_SETLK, &lock);
    ::close(fd);
    return ok;
}

bool QVObjMOVIMAG::ExportRows(int fd, long running, const char* kind) {
    std::string line;
    do {
        if (std::strcmp(TIPO, kind) != 0) continue;
        FormatExportLine(line, running++);
        const char* p = line.data();
        size_t left = line.size();
        while (left > 0) {
            ssize_t wrote = ::write(fd, p, left);
            if (wrote < 0 && errno == EINTR) continue;
            if (wrote <= 0) return false;
            p += wrote;
            left -= static_cast<size_t>(wrote);
        }
    } while (Fetch());
    return true;
}

// The row's own columns up to the bar code, each text in its exact width and each number
// "%19.5f", the movement number replaced by the running number.
void QVObjMOVIMAG::FormatExportLine(std::string& line, long running) {
    SqlText::CLocaleScope numbers;
    line.clear();
    char field[400];
    ColumnView view{};
    for (int i = 0; GetColumn(i, view); ++i) {
        if (view.buffer == NUMERO) {
            std::snprintf(field, sizeof field, "%7.7ld", running);
        } else if (view.cType == DbCType::Double) {
            std::snprintf(field, sizeof field, "%19.5f", *static_cast<const double*>(view.buffer));
        } else {
            int width = view.bufferLength - 1;
            std::snprintf(field, sizeof field, "%*.*s", width, width, static_cast<const char*>(view.buffer));
        }
        line += field;
        if (std::strcmp(view.name, LastExportColumn) == 0) break;
    }
    line += '\n';
}

// ---------------------------------------------------------------- stock posting

namespace {
bool IsOpening(const char* causal) { return !IsBlank(causal) && std::strncmp(causal, QVObjMOVIMAG::OpeningCausal, 3) == 0; }
}  // namespace

StockSigns QVObjMOVIMAG::CausalSigns() const {
    StockSigns signs;
    for (int b = 0; b < StockSigns::Buckets; ++b) signs.sign[b] = causal_->BucketSign(b)[0];
    signs.quantities = causal_->MOVAQUANT[0] == 'S';
    signs.values = causal_->MOVAVALOR[0] == 'S';
    signs.withTotal = causal_->AGG_TOTALI[0] != 'N' || IsBlank(VAVEVOZED);
    signs.opening = IsOpening(causal_->CODCAUMAG);
    return signs;
}

// The copies the row took of its causal when it was posted.
StockSigns QVObjMOVIMAG::RowSigns() const {
    const char* copies[StockSigns::Buckets] = {INVENTARIO, CARICO, ACARICO, SCARICO, ASCARICO, ORDCLI,
                                               ORDFORN, IMPEGNATO, ATTCOLLAUD, ATTSPEDIZ, ROTTAMATO};
    StockSigns signs;
    for (int b = 0; b < StockSigns::Buckets; ++b) signs.sign[b] = copies[b][0];
    signs.quantities = AQUANTITA[0] == 'S';
    signs.values = AVALORE[0] == 'S';
    signs.withTotal = AGG_TOTALI[0] == 'S' || IsBlank(VAVEVOZED);
    signs.opening = IsOpening(CAUSALE);
    return signs;
}

bool QVObjMOVIMAG::ApplyStock(const StockSigns& signs, int direction, bool orders, bool sizeOrders, bool locations,
                              const double* sizes) {
    StockMove move{IsBlank(ESERCIZIO) ? year_ : ESERCIZIO, VAVEVOZED, ARTICOLO, UBICAZIONE, QUANTITA, PRNETTO,
                   EuroAmounts ? EPRNETTO : 0, sizes};
    bool moveLocations = locations && (!LocationsNeedQuantities || signs.quantities);
    return posting_->Apply(signs, move, direction, orders, sizeOrders, moveLocations);
}

void QVObjMOVIMAG::ConvertEntryPrices() {
    if (!EuroAmounts) {
        EPRNETTO = EPRLORDO = EPRLISTINO = 0;
        return;
    }
    if (!ConvertPrices) {
        ConvertPrices = true;
        return;
    }
    const QVCurrency& currency = QVCurrency::Application();
    if (EuroPrices) {
        PRNETTO = currency.FromBase(EPRNETTO, priceDecimals_);
        PRLORDO = currency.FromBase(EPRLORDO, priceDecimals_);
        PRLISTINO = currency.FromBase(EPRLISTINO, priceDecimals_);
    } else {
        EPRNETTO = currency.ToBase(PRNETTO, priceDecimals_);
        EPRLORDO = currency.ToBase(PRLORDO, priceDecimals_);
        EPRLISTINO = currency.ToBase(PRLISTINO, priceDecimals_);
    }
}

// A purchase entered in purchase units is posted and stored in stock units.
void QVObjMOVIMAG::ToStockUnit() {
    double c = article_->COEFACQVEN;
    if (c == 0) return;
    PostingQuantity *= c;
    for (double& size : SizeQuantity) size *= c;
    for (double* price : {&PRNETTO, &PRLORDO, &PRVALUTA, &EPRNETTO, &EPRLORDO}) *price /= c;
}

void QVObjMOVIMAG::CopyCausal() {
    char* copies[StockSigns::Buckets] = {INVENTARIO, CARICO, ACARICO, SCARICO, ASCARICO, ORDCLI,
                                         ORDFORN, IMPEGNATO, ATTCOLLAUD, ATTSPEDIZ, ROTTAMATO};
    Put(CAUSALE, causal_->CODCAUMAG);
    for (int b = 0; b < StockSigns::Buckets; ++b) std::snprintf(copies[b], 2, "%s", causal_->BucketSign(b));
    Put(AVALORE, causal_->MOVAVALOR);
    Put(AQUANTITA, causal_->MOVAQUANT);
    Put(AGG_TOTALI, causal_->AGG_TOTALI);
    Put(MOVITAG_SN, HasSizes ? "S" : "N");
}

bool QVObjMOVIMAG::WriteRow(bool isNew) {
    Put(AGGIORN_SN, "S");
    if (isNew) {
        Put(ESERCIZIO, year_);
        QUANTITA = PostingQuantity;
        if (!Insert()) return false;
        return !HasSizes || sizeRows_->Write(ESERCIZIO, NUMERO, RIGA, TIPO, SizeQuantity, SizeFulfilled, true);
    }
    if (HasSizes) {
        if (!sizeRows_->Write(ESERCIZIO, NUMERO, RIGA, TIPO, SizeQuantity, SizeFulfilled, false)) return false;
        sizeRows_->Unlock();
    }
    if (!Update()) return false;
    Unlock();
    return true;
}

int QVObjMOVIMAG::PostStock(bool isNew, bool followLink, bool postStock, bool postLocations) {
    if (IsBlank(NUMERO)) return NoNumber;
    if (!article_ || !article_->IsValid() || IsBlank(article_->CODICE)) return NoArticle;
    if (!causal_ || !causal_->IsValid() || IsBlank(causal_->CODCAUMAG)) return NoCausal;
    if (HasSizes && !sizeRows_) return NoSizeRows;
    if (isNew) {
        char row[24];
        std::snprintf(row, sizeof row, "%05ld", RowCounter);
        Put(RIGA, row);
    } else {
        Lock();
    }
    Put(ARTICOLO, article_->CODICE);
    if (!IsBlank(causal_->CODZODARE)) Put(VAVEVOZED, causal_->CODZODARE);
    ConvertEntryPrices();
    if (isNew && (causal_->MOVCADAAQ[0] != 'N' || causal_->ORDFORNIT[0] != 'N')) ToStockUnit();
    if (isNew) Put(ESERCIZIO, year_);
    QUANTITA = PostingQuantity;
    if (postStock && !ApplyStock(CausalSigns(), 1, PostOrders, true, postLocations, HasSizes ? SizeQuantity : nullptr))
        return StockNotUpdated;
    CopyCausal();
    if (isNew && StampCost) StampPurchaseCost();
    if (postStock && !UpdateArticlePrices(postStock)) return StockNotUpdated;
    if (postStock && (!KeepSupplierPrice() || !KeepCustomerPrice())) return StockNotUpdated;
    if (!WriteRow(isNew)) return StockNotUpdated;
    if (isNew && ++RowCounter > 99999 && !AssignNewNumber()) NUMERO[0] = '\0';
    if (!followLink) return Posted;
    return FollowLink(postStock, postLocations);
}

// A transfer: the linked causal posts a second row, under the next row number, at the second
// location. The linked causal's own link is not followed.
int QVObjMOVIMAG::FollowLink(bool postStock, bool postLocations) {
    if (IsBlank(causal_->CODCAUCON)) return Posted;
    char linked[4];
    Put(linked, causal_->CODCAUCON);
    if (!causal_->FindByCode(linked)) return NoCausal;
    if (postLocations) Put(UBICAZIONE, SecondLocation);
    return PostStock(true, false, postStock, postLocations);
}

bool QVObjMOVIMAG::ReverseStockPosting() {
    double sizes[Sizes] = {};
    bool withSizes = HasSizes && ReverseSizes && sizeRows_;
    if (withSizes) sizeRows_->Quantities(sizes);
    return ApplyStock(RowSigns(), -1, PostOrders, true, true, withSizes ? sizes : nullptr);
}

bool QVObjMOVIMAG::RepostStoredRow() {
    ConvertEntryPrices();
    TransactionScope scope(GetConnection());
    double sizes[Sizes] = {};
    bool withSizes = HasSizes;
    if (withSizes) {
        char code[16];
        std::snprintf(code, sizeof code, "%7.7s%5.5s", NUMERO, RIGA);
        if (!sizeRows_ || !sizeRows_->Find(code)) {
            scope.Rollback();
            return false;
        }
        sizeRows_->Quantities(sizes);
    }
    if (!ApplyStock(RowSigns(), 1, RepostOrders, RepostOrders, true, withSizes ? sizes : nullptr) || !RepostPrices()) {
        scope.Rollback();
        return false;
    }
    return scope.Commit();
}

bool QVObjMOVIMAG::PostStockDirect(double unitValue) {
    if (!causal_ || !article_ || IsBlank(causal_->CODCAUMAG) || IsBlank(article_->CODICE)) return false;
    Put(ARTICOLO, article_->CODICE);
    if (!IsBlank(causal_->CODZODARE)) Put(VAVEVOZED, causal_->CODZODARE);
    double c = article_->COEFACQVEN;
    if ((causal_->MOVCADAAQ[0] != 'N' || causal_->ORDFORNIT[0] != 'N') && c != 0) {
        QUANTITA *= c;
        for (double& size : SizeQuantity) size *= c;
        unitValue /= c;
    }
    StockSigns signs = CausalSigns();
    signs.withTotal = causal_->AGG_TOTALI[0] == 'S' || IsBlank(VAVEVOZED);
    signs.opening = false;
    StockMove move{year_, VAVEVOZED, ARTICOLO, "", QUANTITA, unitValue, 0, HasSizes ? SizeQuantity : nullptr};
    return posting_->Apply(signs, move, 1, true, true, false);
}

// ---------------------------------------------------------------- stock figures

bool QVObjMOVIMAG::GetStockBalance(const char* key, bool sizes, const char* secondYear) {
    if (secondYear && IsBlank(secondYear)) secondYear = nullptr;
    return sizes ? BalanceWithSizes(key, secondYear) : BalanceWithoutSizes(key, secondYear);
}

bool QVObjMOVIMAG::BalanceWithoutSizes(const char* key, const char* secondYear) {
    double supplierOrders = 0, customerOrders = 0, committed = 0;
    if (!posting_->ReadOrders(key, supplierOrders, customerOrders)) return false;
    if (!posting_->ReadYear(key, year_, StockOnHand, committed)) return false;
    AvailableQuantity = supplierOrders + StockOnHand - customerOrders - committed;
    if (secondYear) {
        double stock = 0;
        if (!posting_->ReadYear(key, secondYear, stock, committed)) return false;
        StockOnHand += stock;
        AvailableQuantity += stock - committed;
    }
    LocationStock = StockOnHand;
    return ReadLocationStock();
}

bool QVObjMOVIMAG::BalanceWithSizes(const char* key, const char* secondYear) {
    double supplierOrders = 0, customerOrders = 0;
    if (!posting_->ReadOrders(key, supplierOrders, customerOrders)) return false;
    double stock = 0, committed = 0;
    if (!posting_->ReadYear(key, year_, stock, committed)) return false;
    if (!posting_->ReadSizes(key, year_, SizeStock, SizeAvailable)) return false;
    if (secondYear) {
        double more[Sizes], unused[Sizes];
        if (!posting_->ReadSizes(key, secondYear, more, unused)) return false;
        for (int n = 0; n < Sizes; ++n) SizeStock[n] += more[n];
    }
    StockOnHand = AvailableQuantity = 0;
    for (int n = 0; n < Sizes; ++n) {
        StockOnHand += SizeStock[n];
        AvailableQuantity += SizeAvailable[n];
        LocationSizeStock[n] = SizeStock[n];
    }
    LocationStock = StockOnHand;
    return ReadLocationStock();
}

bool QVObjMOVIMAG::ReadLocationStock() {
    if (IsBlank(UBICAZIONE)) return true;
    char key[48];
    std::snprintf(key, sizeof key, "%-3.3s%-10.10s%-30.30s", LocationsPerWarehouse ? VAVEVOZED : "", UBICAZIONE, ARTICOLO);
    double sizes[Sizes];
    if (!posting_->ReadLocation(key, LocationStock, sizes)) return false;
    if (!HasSizes) return true;
    LocationStock = 0;
    for (int n = 0; n < Sizes; ++n) LocationStock += LocationSizeStock[n] = sizes[n];
    return true;
}

// Methods 2 and 3 read the article's all-warehouse row of the record's year.
double QVObjMOVIMAG::PurchaseCost(int method) {
    if (!article_) return 0;
    if (method == 0) return EuroPrices ? article_->EPRULTACQU : article_->PRULTACQUI;
    if (method == 1) return EuroPrices ? article_->EPRSTANDAR : article_->PRSTANDARD;
    if (method != 2 && method != 3) return 0;
    char key[40];
    std::snprintf(key, sizeof key, "   %-30.30s", article_->CODICE);
    StockPosting::YearValues v{};
    if (!posting_->ReadYearValues(key, year_, v)) return 0;
    double quantity = v.loadQ + (method == 3 ? v.inventoryQ : 0);
    double value = EuroPrices ? v.euroLoadV + (method == 3 ? v.euroInventoryV : 0) : v.loadV + (method == 3 ? v.inventoryV : 0);
    return std::fabs(quantity) <= 1e-7 ? 0 : value / quantity;
}

// The cost method is the number of the company setting 10112 (0 when it is missing).
void QVObjMOVIMAG::StampPurchaseCost() {
    bool supplier = C_F[0] == 'F';
    bool outgoing = SCARICO[0] == '+' || (!supplier && TIPOEFFET[0] != '\0' && std::strchr("OCGFAMVUS", TIPOEFFET[0]));
    if (!outgoing) return;
    QVObjQVCONFIG settings(GetConnection());
    CostMethod = settings.FindByCode("10112") ? settings.NDATA : 0;
    PRACQUISTO = PurchaseCost(CostMethod);
}

// The article's last purchase price (not from a row older than the one that set it) and its
// valuation price, written alone in the article row.
bool QVObjMOVIMAG::UpdateArticlePrices(bool postStock) {
    char last = causal_->ULTPREACQ[0];
    bool valuation = causal_->AGGPREVEN[0] == 'S';
    if ((last == 'N' && causal_->AGGPREVEN[0] == 'N') || PRNETTO <= 0) return true;
    QVObjANAMAGA& a = *article_;
    if (std::strcmp(a.DTULTACQUI, DATA) <= 0 && (last == '+' || last == '-' || last == 'S')) {
        double sign = last == '-' ? -1 : 1;
        a.PRULTACQUI = last == 'S' ? PRNETTO : a.PRULTACQUI + sign * PRNETTO;
        if (EuroAmounts) a.EPRULTACQU = last == 'S' ? EPRNETTO : a.EPRULTACQU + sign * EPRNETTO;
        Put(a.DTULTACQUI, DATA);
    }
    if (valuation) {
        switch (causal_->TIPOPREZZ[0]) {
        case 'M': {
            char key[40];
            std::snprintf(key, sizeof key, "%-3.3s%-30.30s", VAVEVOZED, ARTICOLO);
            StockPosting::YearValues v{};
            if (postStock && posting_->ReadYearValues(key, IsBlank(ESERCIZIO) ? year_ : ESERCIZIO, v)) {
                a.PREZZOVALU = v.loadQ == 0 ? 0 : v.loadV / v.loadQ;
                if (EuroAmounts) a.EPREZZOVAL = v.loadQ == 0 ? 0 : v.euroLoadV / v.loadQ;
            }
            break;
        }
        case 'S': a.PREZZOVALU = a.PRSTANDARD; a.EPREZZOVAL = a.EPRSTANDAR; break;
        case 'U': a.PREZZOVALU = a.PRULTACQUI; a.EPREZZOVAL = a.EPRULTACQU; break;
        case 'V': a.PREZZOVALU = PRNETTO; a.EPREZZOVAL = EPRNETTO; break;
        default: break;
        }
    }
    SqlCondition update("UPDATE ANAMAGA SET PRULTACQUI=%.*f,DTULTACQUI='%s',PREZZOVALU=%.*f,EPRULTACQU=%.*f,EPREZZOVAL=%.*f "
                        "WHERE CODICE='%s'",
                        9, a.PRULTACQUI, a.DTULTACQUI, 9, a.PREZZOVALU, 9, a.EPRULTACQU, 9, a.EPREZZOVAL, a.CODICE);
    return !update.Overflowed() && GetConnection()->ExecuteDirect(update.Text());
}

// ---------------------------------------------------------------- row maintenance

namespace {
const char* const Closes = " AND ((EVASO>=QUANTITA AND QUANTITA>0) OR (EVASO<=QUANTITA AND QUANTITA<0))";
const char* const Open = " AND ((EVASO<QUANTITA AND QUANTITA>0) OR (EVASO>QUANTITA AND QUANTITA<0))";
const char* const Discounts = "*(1-SCONTO1/100)*(1-SCONTO2/100)*(1-SCONTO3/100)*(1-SCONTO4/100)*(1-SCONTO5/100)"
                              "*(1+MAGGIOR1/100)*(1+MAGGIOR2/100)";

// "NET=GROSS*discounts*(1-d1/100)*(1-d2/100)" for the given pair of columns.
void NetPrice(SqlCondition& statement, const char* net, const char* gross, double d1, double d2, const char* end) {
    statement.Add("%s=%s", net, gross);
    statement.AddText(Discounts);
    statement.Add("*(1%+f/100)*(1%+f/100)%s", -d1, -d2, end);
}

void SizeList(SqlCondition& statement, const double* sizes, double sign, bool before) {
    for (int n = 1; n <= QVObjMOVIMAG::Sizes; ++n) {
        const char* comma = n < QVObjMOVIMAG::Sizes ? "," : "";
        if (before) statement.Add("EVATAG%02d=%f+EVATAG%02d%s", n, sign * sizes[n - 1], n, comma);
        else statement.Add("EVATAG%02d=EVATAG%02d%+f%s", n, n, sign * sizes[n - 1], comma);
    }
}
}  // namespace

bool QVObjMOVIMAG::Run(const SqlCondition& statement) { return !statement.Overflowed() && ExecuteBuilt(statement); }

bool QVObjMOVIMAG::UpdateFulfilment(const char* reference, double quantity, const char* first, const char* second,
                                    const double (&sizes)[Sizes], int mode) {
    if (mode >= 0 && mode <= 4 && IsBlank(first)) return true;
    if (mode >= 5 && mode <= 11 && IsBlank(reference)) return true;
    const char* byRow = " WHERE TIPO='DC' AND NUMERO='%s' AND RIGAPROT='%s'";
    const char* unlink = "UPDATE MOVIMAG SET ESERIF=NULL,NUMERORIF=NULL,RIGARIF=NULL,TIPORIF=NULL,DATARIF=NULL";
    SqlCondition s;
    switch (mode) {
    case 0:
        s.Add("UPDATE MOVIMAG SET EVASION_SN='S',EVASO=%f+EVASO,FORZEVA_SN='S'", quantity);
        s.Add(byRow, first, second);
        return Run(s);
    case 1:
    case 4:
        s.Add("UPDATE MOVIMAG SET EVASO=%f+EVASO", quantity);
        s.Add(byRow, first, second);
        if (!Run(s) || mode == 4) return mode == 4 && GetErrorCode() == 0;
        s = SqlCondition("UPDATE MOVIMAG SET EVASION_SN='S' WHERE TIPO='DC' AND NUMERO='%s' AND RIGAPROT='%s'", first, second);
        s.AddText(Closes);
        return Run(s);
    case 2:
        s.AddText("UPDATE MOVITAG SET ");
        SizeList(s, sizes, 1, true);
        s.Add(" WHERE TIPO='DC' AND NUMERO='%s' AND RIGA='%s'", first, second);
        return Run(s);
    case 3: return Run(SqlCondition("UPDATE MOVIMAG SET EVASION_SN='S',FORZEVA_SN='S' WHERE NUMERO='%s'", first));
    case 5: return Run(SqlCondition("UPDATE MOVIMAG SET RIGADOC='%s' WHERE NUMERORIF='%s' AND RIGARIF='%s'", second, reference, first));
    case 6:
    case 7:
    case 8:
        s.AddText(unlink);
        if (mode == 6) s.AddText(",ORDCLI='N'");
        if (mode == 7) s.AddText(",ORDFORN='N'");
        if (IsBlank(first)) s.Add(" WHERE NUMERORIF='%s'", reference);
        else s.Add(" WHERE NUMERORIF='%s' AND RIGARIF='%s'", reference, first);
        return Run(s);
    case 9: return Run(SqlCondition("UPDATE MOVIMAG SET RIGADOC=RIGARIF WHERE NUMERORIF='%s' AND RIGARIF='%s'", reference, first));
    case 10: return Run(SqlCondition("UPDATE MOVIMAG SET RIGARIF=RIGADOC,RIGADOC=NULL WHERE NUMERORIF='%s' AND RIGADOC IS NOT NULL", reference));
    case 11: return Run(SqlCondition("UPDATE MOVIMAG SET RIGADOC=NULL WHERE NUMERORIF='%s' AND RIGADOC IS NOT NULL", reference));
    default: return false;
    }
}

bool QVObjMOVIMAG::AdjustFulfilment(const char* replace, double withdrawn, double added, const char* number, const char* row) {
    SqlCondition s;
    if (replace && replace[0] == 'N') s.Add("UPDATE MOVIMAG SET EVASO=EVASO%+f%+f", -withdrawn, added);
    else s.Add("UPDATE MOVIMAG SET EVASO=EVASO%+f", -withdrawn);
    s.Add(" WHERE TIPO='DC' AND NUMERO='%s' AND RIGA='%s'", number, row);
    if (!Run(s) || !UpdateRowFulfilment(0, number, row, 1)) return false;
    SqlCondition reopen("UPDATE MOVIMAG SET EVASION_SN='N' WHERE TIPO='DC' AND NUMERO='%s' AND RIGA='%s'", number, row);
    if (!RepostOrders) reopen.AddText(" AND FORZEVA_SN='N'");
    reopen.AddText(Open);
    return Run(reopen);
}

bool QVObjMOVIMAG::UpdateRowFulfilment(double quantity, const char* number, const char* row, int mode) {
    SqlCondition s;
    switch (mode) {
    case 0:
        s.Add("UPDATE MOVIMAG SET EVASO=EVASO%+f WHERE TIPO='DC' AND NUMERO='%s' AND RIGA='%s'", -quantity, number, row);
        break;
    case 1:
        s.Add("UPDATE MOVIMAG SET EVASION_SN='S' WHERE TIPO='DC' AND NUMERO='%s' AND RIGA='%s'", number, row);
        s.AddText(Closes);
        break;
    case 2:
        s.Add("UPDATE MOVIMAG SET EVASION_SN='N',FORZEVA_SN='N' WHERE TIPO='DC' AND NUMERO='%s' AND RIGA='%s'", number, row);
        s.AddText(Open);
        break;
    default: return false;
    }
    return Run(s);
}

bool QVObjMOVIMAG::AddSizeFulfilment(const char* number, const char* row, const double (&sizes)[Sizes], const char* option,
                                     int mode) {
    if (mode != 0 && mode != 1) return false;
    SqlCondition s("UPDATE MOVITAG SET ");
    SizeList(s, sizes, mode == 0 ? 1 : -1, false);
    bool working = mode == 0 && option && std::strlen(option) > 18 && option[18] == 'S';
    if (working) s.Add(" WHERE TIPO='..' AND NUMERO='%s' AND RIGA='%s'", number, row);
    else s.Add(" WHERE NUMERO='%s' AND RIGA='%s'", number, row);
    return Run(s);
}

bool QVObjMOVIMAG::DeleteMovement(const char* number) {
    return Run(SqlCondition("DELETE FROM MOVIMAG WHERE NUMERO='%s'", number)) &&
           Run(SqlCondition("DELETE FROM MOVITAG WHERE NUMERO='%s'", number));
}

bool QVObjMOVIMAG::DeleteMovementRows(const char* number) { return DeleteRows(number, false); }
bool QVObjMOVIMAG::DeleteMovementRowsWithSizes(const char* number) { return DeleteRows(number, true); }

// The keys are gathered first: each deletion reuses the record's statement.
bool QVObjMOVIMAG::DeleteRows(const char* number, bool sizes) {
    HasSizes = false;
    std::vector<std::string> keys;
    for (bool more = BrowseRange(number, "", 14); more; more = Fetch()) keys.push_back(std::string(NUMERO) + RIGA);
    if (GetErrorCode() != 0) return false;
    TransactionScope scope(GetConnection());
    for (const std::string& key : keys) {
        char code[13];
        std::snprintf(code, sizeof code, "%12.12s", key.c_str());
        bool found = FindByCode(code);
        if (!found && IsEOF()) continue;  // deleted meanwhile by another workstation
        if (!sizes || !found) HasSizes = false;  // the row alone
        if (!Delete(true)) {
            scope.Rollback();
            return false;
        }
    }
    return scope.Commit();
}

bool QVObjMOVIMAG::DeleteWorkingSizeRow(const char* number, const char* row) {
    return Run(SqlCondition("DELETE FROM MOVITAG WHERE TIPO='..' AND NUMERO='%s' AND RIGA='%s'", number, row));
}

bool QVObjMOVIMAG::ConfirmWorkingRows(const char* document, double discount1, const char* partner, const char* working,
                                      const char* linkDate, const char* linkNumber, const char* protocol,
                                      const char* discarded, double discount2) {
    char kind[2], code[11];
    std::snprintf(kind, sizeof kind, "%.1s", partner ? partner : "");
    std::snprintf(code, sizeof code, "%.10s", partner && partner[0] ? partner + 1 : "");
    auto prices = [&](SqlCondition& s, bool netFirst) {
        NetPrice(s, "PRNETTO", "PRLORDO", discount1, discount2, ",");
        if (netFirst) {
            NetPrice(s, "PRVALUTAN", "PRVALUTA", discount1, discount2, ",");
            NetPrice(s, "EPRNETTO", "EPRLORDO", discount1, discount2, ",");
        } else {
            NetPrice(s, "EPRNETTO", "EPRLORDO", discount1, discount2, ",");
            NetPrice(s, "PRVALUTAN", "PRVALUTA", discount1, discount2, ",");
        }
        s.Add("CLI_FOR='%s',C_F='%s' ", code, kind);
    };
    SqlCondition first("UPDATE MOVIMAG SET TIPO='DC',NUMERO='%s',", document);
    prices(first, true);
    first.Add("WHERE TIPO='..' AND NUMERO='%s'", working);
    SqlCondition second("UPDATE MOVIMAG SET ");
    prices(second, false);
    second.Add("WHERE TIPO='DC' AND NUMERO='%s'", document);
    SqlCondition fourth;
    if (IsBlank(linkDate)) fourth.Add("UPDATE MOVIMAG SET TIPO='DC',NUMEROPROT='%s',", protocol);
    else fourth.Add("UPDATE MOVIMAG SET TIPO='DC',NUMEROPROT='%s',NUMCOLLEG='%s',RIGACOLLEG=RIGA,DATACOLLEG=DATAPROT,", protocol, linkNumber);
    prices(fourth, false);
    fourth.Add("WHERE TIPO='..' AND NUMERO='%s'", document);
    return Run(first) && Run(second) &&
           Run(SqlCondition("UPDATE MOVITAG SET TIPO='DC', NUMERO='%s' WHERE TIPO='..' AND NUMERO='%s'", document, working)) &&
           Run(fourth) && Run(SqlCondition("UPDATE MOVITAG SET TIPO='DC' WHERE NUMERO='%s'", document)) &&
           Run(SqlCondition("DELETE FROM MOVIMAG WHERE TIPO='..' AND NUMERO='%s'", document)) &&
           Run(SqlCondition("DELETE FROM MOVITAG WHERE TIPO='..' AND NUMERO='%s'", document)) &&
           Run(SqlCondition("DELETE FROM MOVIMAG WHERE TIPO='..' AND NUMERO='%s'", discarded)) &&
           Run(SqlCondition("DELETE FROM MOVITAG WHERE TIPO='..' AND NUMERO='%s'", discarded));
}

bool QVObjMOVIMAG::ConfirmDocumentRows(const char* linkDate, const char* protocol, const char* linkNumber,
                                       double discount1, const char* document, double discount2) {
    Put(DocumentPartner, CLI_FOR);
    Put(DocumentCurrency, CODVALUTA);
    DocumentRate = EuroAmounts ? ECAMBIO : CAMBIO;
    SqlCondition s("UPDATE MOVIMAG SET TIPO='DC',NUMEROPROT='%s',", protocol);
    if (!IsBlank(linkDate)) s.Add("NUMCOLLEG='%s',RIGACOLLEG=RIGA,DATACOLLEG=DATAPROT,", linkNumber);
    NetPrice(s, "PRNETTO", "PRLORDO", discount1, discount2, ",");
    NetPrice(s, "EPRNETTO", "EPRLORDO", discount1, discount2, ",");
    NetPrice(s, "PRVALUTAN", "PRVALUTA", discount1, discount2, " ");
    s.Add("WHERE NUMERO='%s'", document);
    return Run(s) && Run(SqlCondition("UPDATE MOVITAG SET TIPO='DC' WHERE NUMERO='%s'", document));
}

bool QVObjMOVIMAG::UpdateDocumentHeaderData(const char* number, const char* selection, const char* giftVat,
                                            const char* protocolDate, const char* external, const char* documentDate,
                                            const char* ipa) {
    if (!SelectiveHeader)
        return Run(SqlCondition("UPDATE MOVIMAG SET SELEZIONE='%s',IVAOMAGGI='%s',DATAPROT='%s',DATA='%s',NUMDOCUMEX='%s',"
                                "NUMERODOC='%-7.7s',DATADOC='%s', IPANSO='%s' WHERE NUMERO='%s'",
                                selection, giftVat, protocolDate, protocolDate, external, external, documentDate, ipa, number));
    SqlCondition s("UPDATE MOVIMAG SET SELEZIONE='%s',IVAOMAGGI='%s',DATAPROT='%s',DATA='%s'", selection, giftVat,
                   protocolDate, protocolDate);
    if (!IsBlank(external)) s.Add(",NUMDOCUMEX='%s',NUMERODOC='%-7.7s'", external, external);
    if (!IsBlank(documentDate)) s.Add(",DATADOC='%s'", documentDate);
    if (!IsBlank(ipa)) s.Add(",IPANSO='%s'", ipa);
    s.Add(" WHERE NUMERO='%s'", number);
    return Run(s);
}

bool QVObjMOVIMAG::UpdateExchangeRate(const char* number, double rate, const char* rateDate, double euroRate) {
    if (EuroAmounts && euroRate >= 0)
        return Run(SqlCondition("UPDATE MOVIMAG SET CAMBIO=%f,ECAMBIO=%f,DATAVALUTA='%s' WHERE NUMERO='%s'", rate, euroRate,
                                rateDate, number));
    return Run(SqlCondition("UPDATE MOVIMAG SET CAMBIO=%f,DATAVALUTA='%s' WHERE NUMERO='%s'", rate, rateDate, number));
}

bool QVObjMOVIMAG::UpdateLocalPrices(const char* number) {
    if (!EuroAmounts)
        return Run(SqlCondition("UPDATE MOVIMAG SET PRNETTO=PRVALUTAN*CAMBIO,PRLORDO=PRVALUTA*CAMBIO,EPRNETTO=PRVALUTAN*ECAMBIO,"
                                "EPRLORDO=PRVALUTA*ECAMBIO WHERE NUMERO='%s'",
                                number));
    double base = QVCurrency::Application().BaseRate();
    return Run(SqlCondition("UPDATE MOVIMAG SET PRNETTO=(PRVALUTAN/ECAMBIO)*%f,PRLORDO=(PRVALUTA/ECAMBIO)*%f,"
                            "EPRNETTO=PRVALUTAN/ECAMBIO,EPRLORDO=PRVALUTA/ECAMBIO WHERE NUMERO='%s'",
                            base, base, number));
}

bool QVObjMOVIMAG::SetProtocolNumber(const char* number, const char* protocol) {
    return Run(SqlCondition("UPDATE MOVIMAG SET NUMEROPROT='%s' WHERE NUMERO='%s'", protocol, number));
}

bool QVObjMOVIMAG::SetJobOrderNumber(const char* key, const char* jobOrder) {
    char number[8], row[6], text[24];
    std::snprintf(number, sizeof number, "%.7s", key ? key : "");
    std::snprintf(row, sizeof row, "%.5s", key && std::strlen(key) > 7 ? key + 7 : "");
    const char* code = jobOrder ? jobOrder : "";
    if (code[0] != '\0' && !std::isdigit(static_cast<unsigned char>(code[0])))
        std::snprintf(text, sizeof text, "%2d%6.6s", static_cast<unsigned char>(code[0]) - 55, code + 1);
    else
        std::snprintf(text, sizeof text, "%.20s", code);
    double value = std::strtod(text, nullptr);
    return Run(SqlCondition("UPDATE MOVIMAG SET NUMCOMMESS=%f WHERE NUMERO='%s' AND RIGA='%s'", value, number, row));
}

void QVObjMOVIMAG::AlignRowNumbers(const char* number, const char* row, const char* protocolRow) {
    if (IsBlank(row) || IsBlank(protocolRow)) Run(SqlCondition("UPDATE MOVIMAG SET RIGAPROT=RIGA WHERE NUMERO='%s'", number));
    else Run(SqlCondition("UPDATE MOVIMAG SET RIGA='%s' WHERE NUMERO='%s' AND RIGAPROT='%s'", row, number, protocolRow));
}

bool QVObjMOVIMAG::SetSerialNumber(const char* number, const char* row, const char* serial) {
    return Run(SqlCondition("UPDATE MOVIMAG SET MATRIC_SN='S', NUM_MATR='%s' WHERE NUMERO='%s' AND RIGA='%s'", serial, number, row));
}

bool QVObjMOVIMAG::DeleteRowsByMode(const char* number, const char* row, int mode) {
    switch (mode) {
    case 0: return Run(SqlCondition("DELETE FROM MOVIMAG WHERE TIPO='DC' AND NUMERO='%s' AND RIGA='%s'", number, row));
    case 1: return Run(SqlCondition("DELETE FROM MOVITAG WHERE TIPO='DC' AND NUMERO='%s' AND RIGA='%s'", number, row));
    case 2: return Run(SqlCondition("DELETE FROM MOVIMAG WHERE TIPO='..' AND NUMERO='%s' AND RIGA='%s'", number, row));
    case 3: return Run(SqlCondition("DELETE FROM MOVITAG WHERE TIPO='..' AND NUMERO='%s' AND RIGA='%s'", number, row));
    case 4: return Run(SqlCondition("UPDATE MOVIMAG SET EVASION_SN='S' WHERE NUMERO='%s'", number));
    case 5:
        return Run(SqlCondition("UPDATE MOVIMAG SET FORZEVA_SN='S' WHERE TIPO='DC' AND QUANTITA<EVASO ")) &&
               Run(SqlCondition("UPDATE MOVIMAG SET EVASION_SN='S' WHERE TIPO='DC' AND QUANTITA<=EVASO "));
    default: return false;
    }
}

// Every total back to zero, euro values and location stock included, then every stored row
// reposted into the totals of its own year; all in one transaction.
bool QVObjMOVIMAG::RebuildStockFromMovements() {
    TransactionScope scope(GetConnection());
    SqlCondition sizes("UPDATE GIACTAG SET ");
    for (int n = 1; n <= Sizes; ++n) sizes.Add("GIACTAG%02d=0,CONSTAG%02d=0%s", n, n, n < Sizes ? "," : "");
    SqlCondition locations("UPDATE GIAUBICA SET GIACENZA=0");
    for (int n = 1; n <= Sizes; ++n) locations.Add(",GIACTAG%02d=0", n);
    const SqlCondition zeroes[] = {
        SqlCondition("UPDATE GIACESE SET INVENTARIQ=0,INVENTARIV=0,CARICOQ=0,CARICOV=0,ALTRICARIQ=0,ALTRICARIV=0,SCARICOQ=0,"
                     "SCARICOV=0,ALTRISCARQ=0,ALTRISCARV=0,IMPEGNATOQ=0,IMPEGNATOV=0,ROTTAMATOQ=0,ROTTAMATOV=0,EINVENTARV=0,"
                     "ECARICOV=0,EALTRICARV=0,ESCARICOV=0,EALTRISCAV=0,EIMPEGNATV=0,EROTTAMATV=0"),
        SqlCondition("UPDATE GIAC SET ORDCLIQ=0,ORDCLIV=0,ORDFORNQ=0,ORDFORNV=0,ATTCOLLAUQ=0,ATTCOLLAUV=0,ATTSPEDQ=0,ATTSPEDV=0,"
                     "EORDCLIV=0,EORDFORNV=0,EATTCOLLAV=0,EATTSPEDV=0"),
        sizes, locations};
    for (const SqlCondition& zero : zeroes) {
        if (!Run(zero)) {
            scope.Rollback();
            return false;
        }
    }
    std::vector<std::string> keys;
    for (bool more = SelectWhere(SqlCondition("MOVIMAG.TIPO<>'..' ORDER BY NUMERO,RIGA"), false); more; more = Fetch())
        keys.push_back(std::string(NUMERO) + RIGA);
    totalsOnly_ = true;
    for (const std::string& key : keys) {
        if (!FindByCode(key.c_str()) && !(HasSizes && !IsEOF())) continue;
        if (!RepostStoredRow()) {
            totalsOnly_ = false;
            scope.Rollback();
            return false;
        }
    }
    totalsOnly_ = false;
    return scope.Commit();
}

// ---------------------------------------------------------------- last prices by party

namespace {
constexpr double PriceTolerance = 5e-6;
}  // namespace

// A last-price row of the article for the party and kind, stamped as new.
void QVObjMOVIMAG::NewPriceRow(QVObjPRULTACQ& row, const char* party, const char* kind, const char* currency) {
    row.ClearRecord();
    Put(row.ARTICOLO, ARTICOLO);
    Put(row.FORNITORE, party);
    Put(row.C_F, kind);
    Put(row.CODVALUTA, currency);
    Put(row.UTENTE, user_);
    Put(row.ULT_AGG, DATA);
    Put(row.STATO, "S");
}

// The row that set the price: its date, movement number and row.
void QVObjMOVIMAG::StampPriceRow(QVObjPRULTACQ& row) {
    Put(row.DTULTACQUI, DATA);
    Put(row.NUMERO, NUMERO);
    Put(row.RIGA, RIGA);
}

void QVObjMOVIMAG::CopyCustomerTerms(QVObjPRULTACQ& row) {
    row.QTULTACQUI = QUANTITA;
    row.SCONTO1 = SCONTO1;
    row.SCONTO2 = SCONTO2;
    row.SCONTO3 = SCONTO3;
    row.SCONTO4 = SCONTO4;
    row.SCONTO5 = SCONTO5;
    row.MAGGIOR1 = MAGGIOR1;
    row.MAGGIOR2 = MAGGIOR2;
}

// The found row updated (and unlocked) or the new row inserted.
bool QVObjMOVIMAG::WritePriceRow(QVObjPRULTACQ& row, bool found) {
    bool written = found ? row.Update(false) : row.Append(false);
    if (found) row.Unlock();
    return written;
}

// A purchase from a supplier not older than the one the row holds sets or moves its last price.
bool QVObjMOVIMAG::KeepSupplierPrice() {
    char sign = causal_->ULTPREACQ[0];
    if (!KeepSupplierPrices || PRNETTO <= 0 || sign == 'N' || C_F[0] != 'F' || (TIPOEFFET[0] != 'B' && TIPOEFFET[0] != 'T') ||
        IsBlank(CLI_FOR))
        return true;
    QVObjPRULTACQ& row = *lastPrices_;
    char key[42];
    QVObjPRULTACQ::Key(ARTICOLO, CLI_FOR, "F", key);
    bool found = row.FindByCode(key);
    if (found && std::strcmp(row.DTULTACQUI, DATA) > 0) return true;
    bool currency = !IsBlank(CODVALUTA);
    double value = EuroAmounts ? ECAMBIO * EPRNETTO : CAMBIO * PRNETTO;
    if (!found) {
        NewPriceRow(row, CLI_FOR, "F",
                    currency ? CODVALUTA : !IsBlank(FallbackCurrency) ? FallbackCurrency : QVCurrency::Application().BaseCode());
        row.QTULTACQUI = QUANTITA * (article_->COEFACQVEN != 0 ? article_->COEFACQVEN : 1);
    } else {
        row.Lock();
        row.QTULTACQUI = QUANTITA;
    }
    StampPriceRow(row);
    if (sign == '+' || sign == '-') {
        double f = sign == '+' ? 1 : -1;
        if (currency) row.VPRULTACQU += f * value;
        if (EuroAmounts) row.EPRULTACQU += f * EPRNETTO;
        row.PRULTACQUI += f * PRNETTO;
    } else if (sign == 'S') {
        double currencyPrice = EuroAmounts ? (std::fabs(PRVALUTAN) > PriceTolerance ? PRVALUTAN : ECAMBIO * EPRNETTO) : CAMBIO * PRNETTO;
        row.VPRULTACQU = currency ? currencyPrice : 0;
        row.EPRULTACQU = EuroAmounts ? EPRNETTO : 0;
        row.PRULTACQUI = PRNETTO;
    }
    return WritePriceRow(row, found);
}

// A sale to a customer not older than the one the row holds sets its last price and terms. A
// company that keeps one currency qualifies the row by its gross price.
bool QVObjMOVIMAG::KeepCustomerPrice() {
    double gross = EuroAmounts ? EPRLORDO : PRLORDO;
    if (!KeepCustomerPrices || C_F[0] != 'C' || TIPOEFFET[0] == '\0' || !std::strchr("OGFA", TIPOEFFET[0]) || gross <= 0 ||
        IsBlank(CLI_FOR))
        return true;
    QVObjPRULTACQ& row = *lastPrices_;
    char key[42];
    QVObjPRULTACQ::Key(ARTICOLO, CLI_FOR, "C", key);
    bool found = row.FindByCode(key);
    if (found && std::strcmp(row.DTULTACQUI, DATA) > 0) return true;
    bool currency = !IsBlank(CODVALUTA);
    if (!found) {
        NewPriceRow(row, CLI_FOR, "C",
                    currency ? CODVALUTA : !IsBlank(FallbackCurrency) ? FallbackCurrency : QVCurrency::Application().BaseCode());
    } else {
        row.Lock();
    }
    StampPriceRow(row);
    bool own = std::fabs(PRVALUTAN) > PriceTolerance;
    row.VPRULTACQU = !currency ? 0 : own ? PRVALUTA : EPRLORDO * ECAMBIO;
    row.VPRNETTO = !currency ? 0 : own ? PRVALUTAN : ECAMBIO * EPRNETTO;
    row.EPRULTACQU = EPRLORDO;
    row.EPRNETTO = EPRNETTO;
    row.PRULTACQUI = PRLORDO;
    CopyCustomerTerms(row);
    return WritePriceRow(row, found);
}

// ---------------------------------------------------------------- prices of a reposted row

namespace {
// Two fixed-width codes equal but for trailing blanks.
bool SameCode(const char* a, const char* b) {
    size_t la = std::strlen(a), lb = std::strlen(b);
    while (la > 0 && a[la - 1] == ' ') --la;
    while (lb > 0 && b[lb - 1] == ' ') --lb;
    return la == lb && std::strncmp(a, b, la) == 0;
}
}  // namespace

bool QVObjMOVIMAG::RepostPrices() {
    if (totalsOnly_ || !causal_ || !article_ || !causal_->IsValid() || !article_->IsValid()) return true;
    if (!SameCode(causal_->CODCAUMAG, CAUSALE) || !SameCode(article_->CODICE, ARTICOLO)) return true;
    if (StampCost) StampPurchaseCost();
    return UpdateArticlePrices(true) && RepostSupplierPrice() && RepostCustomerPrice();
}

const char* QVObjMOVIMAG::RepostParty() const { return IsBlank(CLI_FOR) ? InvoiceCustomer : CLI_FOR; }

// As the posting's supplier price, for a row not older than the article's last purchase, with the
// currency values of a stored row.
bool QVObjMOVIMAG::RepostSupplierPrice() {
    char sign = causal_->ULTPREACQ[0];
    const char* party = RepostParty();
    if (!KeepSupplierPrices || PRNETTO <= 0 || sign == 'N' || C_F[0] != 'F' || (TIPOEFFET[0] != 'B' && TIPOEFFET[0] != 'T') ||
        IsBlank(party) || std::strcmp(article_->DTULTACQUI, DATA) > 0)
        return true;
    QVObjPRULTACQ& row = *lastPrices_;
    char key[42];
    QVObjPRULTACQ::Key(ARTICOLO, party, "F", key);
    bool found = row.FindByCode(key);
    if (found && std::strcmp(row.DTULTACQUI, DATA) > 0) return true;
    bool currency = !IsBlank(CODVALUTA);
    double value = EuroAmounts ? ECAMBIO * EPRNETTO : CAMBIO * PRNETTO;
    if (!found) {
        NewPriceRow(row, party, "F", currency ? CODVALUTA : FallbackCurrency);
        if (!currency && !IsBlank(FallbackCurrency))
            value = EuroAmounts ? EPRNETTO * FallbackRate : std::fabs(FallbackRate) > PriceTolerance ? FallbackRate * PRNETTO : 0;
    } else {
        row.Lock();
        Put(row.CODVALUTA, CODVALUTA);
    }
    row.QTULTACQUI = QUANTITA;
    StampPriceRow(row);
    bool valued = currency || (!found && !IsBlank(FallbackCurrency));
    if (sign == '+' || sign == '-') {
        double f = sign == '+' ? 1 : -1;
        if (valued) row.VPRULTACQU += f * value;
        if (EuroAmounts) row.EPRULTACQU += f * EPRNETTO;
        row.PRULTACQUI += f * PRNETTO;
    } else if (sign == 'S') {
        double currencyPrice = EuroAmounts ? (std::fabs(PRVALUTAN) > PriceTolerance ? PRVALUTAN : CurrencyNetPrice) : CAMBIO * PRNETTO;
        row.VPRULTACQU = currency ? currencyPrice : valued ? value : 0;
        row.EPRULTACQU = EuroAmounts ? EPRNETTO : 0;
        row.PRULTACQUI = PRNETTO;
    }
    return WritePriceRow(row, found);
}

// As the posting's customer price, qualified by the gross price in euro or in the alternative
// euro price, with the prices in a foreign currency of a stored row.
bool QVObjMOVIMAG::RepostCustomerPrice() {
    double gross = EuroAmounts ? EPRLORDO : PRLORDO;
    const char* party = RepostParty();
    if (!KeepCustomerPrices || C_F[0] != 'C' || TIPOEFFET[0] == '\0' || !std::strchr("OGFA", TIPOEFFET[0]) ||
        (gross <= 0 && AlternativeEuroGross <= 0) || IsBlank(party))
        return true;
    QVObjPRULTACQ& row = *lastPrices_;
    char key[42];
    QVObjPRULTACQ::Key(ARTICOLO, party, "C", key);
    bool found = row.FindByCode(key);
    if (found && std::strcmp(row.DTULTACQUI, DATA) > 0) return true;
    bool foreign = !IsBlank(CODVALUTA) && !SameCode(CODVALUTA, QVCurrency::Application().BaseCode());
    if (!found) {
        NewPriceRow(row, party, "C", !IsBlank(CODVALUTA) ? CODVALUTA : FallbackCurrency);
    } else {
        row.Lock();
        Put(row.CODVALUTA, CODVALUTA);
    }
    StampPriceRow(row);
    if (foreign) {
        row.VPRULTACQU = std::fabs(PRVALUTA) > PriceTolerance ? PRVALUTA : CurrencyNetPrice;
        row.VPRNETTO = CurrencyNetPrice;
        row.EPRULTACQU = AlternativeEuroGross;
    } else {
        bool fallback = !found && !IsBlank(FallbackCurrency);
        row.VPRULTACQU = fallback ? EPRLORDO * FallbackRate : 0;
        row.VPRNETTO = fallback ? EPRNETTO * FallbackRate : 0;
        row.EPRULTACQU = EPRLORDO;
    }
    row.EPRNETTO = EPRNETTO;
    row.PRULTACQUI = PRLORDO;
    CopyCustomerTerms(row);
    return WritePriceRow(row, found);
}
