#include "QVObjDITTE.h"

#include "RecordTextStream.h"
#include "ReportFolders.h"
#include "TaxCodes.h"
#include "TextFunctions.h"
#include "db/ConnectString.h"
#include "db/MessageCatalogue.h"
#include "db/QVDbase.h"
#include "db/QVReportDataset.h"
#include "db/RecordSettings.h"
#include "db/TextAndAmount.h"
#include "platform/Folders.h"
#include "platform/PrintfFormat.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

namespace {

const char* const DescrColumns[4] = {"DESCR1", "DESCR2", "DESCR3", "DESCR4"};
const char* const CreditColumns[10] = {"CRED_IVA_0", "CRED_IVA_1", "CRED_IVA_2", "CRED_IVA_3", "CRED_IVA_4",
                                       "CRED_IVA_5", "CRED_IVA_6", "CRED_IVA_7", "CRED_IVA_8", "CRED_IVA_9"};
const char* const ProrataColumns[10] = {"PRORATA_0", "PRORATA_1", "PRORATA_2", "PRORATA_3", "PRORATA_4",
                                        "PRORATA_5", "PRORATA_6", "PRORATA_7", "PRORATA_8", "PRORATA_9"};
const char* const EuroCreditColumns[10] = {"ECRED_IV_0", "ECRED_IV_1", "ECRED_IV_2", "ECRED_IV_3", "ECRED_IV_4",
                                           "ECRED_IV_5", "ECRED_IV_6", "ECRED_IV_7", "ECRED_IV_8", "ECRED_IV_9"};
const char* const NoteColumns[5] = {"NNOTA1", "NNOTA2", "NNOTA3", "NNOTA4", "NNOTA5"};

constexpr int AmountWidth = 14;
constexpr size_t AmountLine = 30;
constexpr int RegisterReportId = 2071;
constexpr int TaxNumbersMessage = 25403;
// The company name key is as wide as the name: fifty characters.
const char* const NameMask = "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX";

const char* DebtorCodeLabel(char kind)
{
    switch (kind) {
    case '1': return "UTENZA";
    case '2': return "MATRICOLA";
    case '3': return "COD. FISC.";
    case '4': return "COD. CLI.";
    case '5': return "COD. FORN.";
    case '6': return "PORT. COM.";
    case '9': return "ALTRI";
    default: return "";
    }
}

const char* CollectionLabel(char kind)
{
    switch (kind) {
    case 'U': return "UTENZE";
    case 'V': return "VELOCE";
    default: return "COMMERCIALE";
    }
}

} // namespace

QVObjDITTE::QVObjDITTE(QVDbase* connection) : QVTableRecord(connection, ObjectId)
{
    SetTableName("DITTE", true);
    Column(0, "CODDITTA", CODDITTA);
    Column(0, "RAGSOC", RAGSOC);
    Column(0, "DTABASE", DTABASE);
    Column(0, "INDIR1", INDIR1);
    Column(0, "INDIR2", INDIR2);
    Column(0, "CAP", CAP);
    Column(0, "LOCALITA", LOCALITA);
    Column(0, "PROVINCIA", PROVINCIA);
    Column(0, "COMUNE", COMUNE);
    Column(0, "DES_COM", DES_COM);
    Column(0, "PART_IVA", PART_IVA);
    Column(0, "CODFISCALE", CODFISCALE);
    Column(0, "NAT_GIURID", NAT_GIURID);
    Column(0, "PERS_FIS", PERS_FIS);
    Column(0, "SESSO", SESSO);
    Column(0, "NASCITA", NASCITA);
    Column(0, "COMNASC", COMNASC);
    Column(0, "DESCOMNASC", DESCOMNASC);
    Column(0, "PROVCOMN", PROVCOMN);
    Column(0, "COD_CRED", COD_CRED);
    for (int i = 0; i < 4; ++i)
        Column(0, DescrColumns[i], DESCR[i]);
    Column(0, "FIRMA", FIRMA);
    Column(0, "PROV_INTF", PROV_INTF);
    Column(0, "NO_AUTOR", NO_AUTOR);
    Column(0, "DATA_AUTOR", DATA_AUTOR);
    Column(0, "CCIA", CCIA);
    Column(0, "TRIBUNALE", TRIBUNALE);
    Column(0, "PLAFOND8", PLAFOND8);
    Column(0, "CRED_IVA", CRED_IVA);
    Column(0, "STATO", STATO, "S");
    Column(0, "UTENTE", UTENTE);
    Column(0, "ULT_AGG", ULT_AGG);
    Column(0, "CODCONC", CODCONC);
    Column(0, "CODTES", CODTES);
    Column(0, "PTEL", PTEL);
    Column(0, "TEL", TEL);
    for (int i = 0; i < 10; ++i)
        Column(0, CreditColumns[i], CRED_IVA_N[i]);
    Column(0, "PRORATA", PRORATA, 100);
    for (int i = 0; i < 10; ++i)
        Column(0, ProrataColumns[i], PRORATA_N[i], 100);
    Column(0, "PRORATA_SN", PRORATA_SN, "N");
    Column(0, "ECRED_IVA", ECRED_IVA);
    for (int i = 0; i < 10; ++i)
        Column(0, EuroCreditColumns[i], ECRED_IV[i]);
    for (int i = 0; i < 5; ++i)
        Column(0, NoteColumns[i], NNOTA[i]);
    Column(0, "TIPOCODRID", TIPOCODRID, "4");
    Column(0, "TIPOINCRID", TIPOINCRID, " ");
    Column(0, "COD_ATT", COD_ATT);
    Column(0, "NOMEPERS", NOMEPERS);
    Column(0, "COGNOMEP", COGNOMEP);
    Column(0, "COD_ATT_08", COD_ATT_08);
    Column(0, "LOGOFNAME", LOGOFNAME);
    Column(0, "RPTPATH", RPTPATH);
    Column(0, "DOCPATH", DOCPATH);
    Column(0, "LOGODOCUM", LOGODOCUM);
    Column(0, "RPTUSRPATH", RPTUSRPATH);
    Column(0, "CODNAZRES", CODNAZRES);
    Column(0, "CODNAZNAS", CODNAZNAS);
    Column(0, "RESIEST_SN", RESIEST_SN, "N");
    Column(0, "FAX", FAX);
    Column(0, "MAIL", MAIL);
    Column(0, "LONGITUDIN", LONGITUDIN);
    Column(0, "LATITUDINE", LATITUDINE);
    Column(0, "MOBUID", MOBUID);
    Column(0, "MOBPWD", MOBPWD);
    Column(0, "MOBTYPE", MOBTYPE);
    Column(0, "SEPACREID", SEPACREID);
    Column(0, "TIPOSDD", TIPOSDD, "C");
    Column(0, "CUC", CUC);
    Column(0, "DIRFILEPA", DIRFILEPA);
    Column(0, "TRASM_SN", TRASM_SN, "N");
    Column(0, "IDPAESE", IDPAESE, "IT");
    Column(0, "IDCODICE", IDCODICE);
    Column(0, "REGFIS", REGFIS, "RF01");
    Column(0, "SOGGEMIT", SOGGEMIT);
    Column(0, "STB_SN", STB_SN, "N");
    Column(0, "STBIDPAESE", STBIDPAESE);
    Column(0, "STBINDIRIZ", STBINDIRIZ);
    Column(0, "STBNCIVICO", STBNCIVICO);
    Column(0, "STBCOMUNE", STBCOMUNE);
    Column(0, "STBCAP", STBCAP);
    Column(0, "REA_SN", REA_SN, "N");
    Column(0, "REAUFFICIO", REAUFFICIO);
    Column(0, "REANUMERO", REANUMERO);
    Column(0, "REACAPITAL", REACAPITAL);
    Column(0, "REASOCIOUN", REASOCIOUN);
    Column(0, "REASTATOLI", REASTATOLI);
    Column(0, "RAF_SN", RAF_SN, "N");
    Column(0, "RAFIDPAESE", RAFIDPAESE);
    Column(0, "RAFCODICEF", RAFCODICEF);
    Column(0, "RAFDENOMIN", RAFDENOMIN);
    Column(0, "RAFFISI_SN", RAFFISI_SN, "N");
    Column(0, "RAFNOME", RAFNOME);
    Column(0, "RAFCOGNOME", RAFCOGNOME);
    Column(0, "NUM_BOLLO", NUM_BOLLO);
    Column(0, "PIEDEPATH", PIEDEPATH);
    Column(0, "TZ_SN", TZ_SN, "N");
    Column(0, "TZIDPAESE", TZIDPAESE);
    Column(0, "TZIDFISCAL", TZIDFISCAL);
    Column(0, "TZCODICEF", TZCODICEF);
    Column(0, "TZDENOMIN", TZDENOMIN);
    Column(0, "TZFISI_SN", TZFISI_SN, "N");
    Column(0, "TZNOME", TZNOME);
    Column(0, "TZCOGNOME", TZCOGNOME);
    Column(0, "ECREDIVAAP", ECREDIVAAP);
    Column(0, "FORGIUR", FORGIUR, "A");
    Column(0, "INTRACODUA", INTRACODUA);
    BrowseKeys(25400, {{NameMask, 25401}, {"XXXXX", CodeCaption}});
    ClearRecord();
}

void QVObjDITTE::ClearRecord()
{
    ClearColumns();
    listLine_ = 0;
    page_ = 0;
    lastPage_ = 0;
    pageLine_ = 0;
    registerDescription_[0] = '\0';
    registerYear_[0] = '\0';
}

void QVObjDITTE::ResetProrata()
{
    PRORATA = 100;
    for (double& percent : PRORATA_N)
        percent = 100;
    std::strcpy(PRORATA_SN, "N");
}

void QVObjDITTE::SetRegisterPages(double firstPage, double lastPage, const char* description, const char* year)
{
    page_ = firstPage;
    lastPage_ = lastPage;
    std::snprintf(registerDescription_, sizeof registerDescription_, "%.40s", description != nullptr ? description : "");
    std::snprintf(registerYear_, sizeof registerYear_, "%.4s", year != nullptr ? year : "");
    pageLine_ = 0;
}

bool QVObjDITTE::CheckVatNumber(const char* text)
{
    return HasValidVatCheckDigit(text);
}

bool QVObjDITTE::CheckFiscalCode(const char* text)
{
    return HasValidFiscalCheckLetter(text);
}

std::string QVObjDITTE::MaskedConnectString() const
{
    return ConnectString::Masked(DTABASE);
}

// ---------------------------------------------------------------- report header and folders

namespace {

bool IsMySqlSource(const QVObject& record)
{
    const QVDbase* connection = record.GetConnection();
    return connection != nullptr && std::strncmp(connection->GetDbmsName(), "MySQL", 5) == 0;
}

bool CompanyFolder(const QVObject& record, const char* column, bool (*fallback)(char*, size_t), char* buffer,
                   size_t size)
{
    std::string folder = CompanyFolderText(column, IsMySqlSource(record));
    if (folder.empty())
        return fallback(buffer, size);
    return CopyFolderText(folder, buffer, size);
}

// "<name>text</name>", or "<name/>" when the escaped text is empty (unless the element is always
// written with content).
void PutElement(std::string& line, const char* name, const std::string& text, bool alwaysContent = false)
{
    std::string escaped = QVReportDataset::EscapeXmlText(text);
    if (escaped.empty() && !alwaysContent) {
        line += std::string("<") + name + "/>";
        return;
    }
    line += std::string("<") + name + ">" + escaped + "</" + name + ">";
}

std::string LogoPath(const char* column, bool slashes, const char* fallbackName)
{
    std::string path = ColumnPathText(column, slashes);
    if (!path.empty())
        return path;
    std::string folder = Folders::CommonData();
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    return folder + fallbackName;
}

} // namespace

bool QVObjDITTE::GetReportsFolder(char* buffer, size_t size) const
{
    return CompanyFolder(*this, RPTPATH, DefaultReportsFolder, buffer, size);
}

bool QVObjDITTE::GetDocumsFolder(char* buffer, size_t size) const
{
    return CompanyFolder(*this, DOCPATH, DefaultDocumsFolder, buffer, size);
}

bool QVObjDITTE::GetUserReportsFolder(char* buffer, size_t size) const
{
    return CompanyFolder(*this, RPTUSRPATH, DefaultUserReportsFolder, buffer, size);
}

bool QVObjDITTE::WriteReportInfo(FILE* stream) const
{
    if (stream == nullptr)
        return false;
    bool slashes = IsMySqlSource(*this);
    std::string line = "<?xml version='1.0' encoding='windows-1252' standalone='yes' ?><REPORTINFO><DITTA>";
    PutElement(line, "TABLE_REF", "Testata");
    PutElement(line, "CODICE", CODDITTA, true);
    const std::pair<const char*, const char*> registry[] = {
        {"RAGIONESOCIALE", RAGSOC}, {"INDIRIZZO1", INDIR1}, {"INDIRIZZO2", INDIR2},
        {"COMUNE", DES_COM},        {"CAP", CAP},           {"LOCALITA", LOCALITA},
        {"PROVINCIA", PROVINCIA},   {"CODICEFISCALE", CODFISCALE}, {"PARTITAIVA", PART_IVA}};
    for (const auto& [name, column] : registry)
        PutElement(line, name, column);
    PutElement(line, "LOGO", LogoPath(LOGOFNAME, slashes, "korma.png"));
    PutElement(line, "LOGODOC", LogoPath(LOGODOCUM, slashes, "korma.png"));
    PutElement(line, "LOGOPIEDE", LogoPath(PIEDEPATH, slashes, ""));
    line += "</DITTA>";
    char folder[1024];
    GetReportsFolder(folder, sizeof folder);
    PutElement(line, "REPORTPATH", folder);
    GetDocumsFolder(folder, sizeof folder);
    PutElement(line, "DOCUMPATH", folder);
    line += "<HIDEREPORTID>S</HIDEREPORTID><ENABLEARCHIVE>S</ENABLEARCHIVE>";
    GetUserReportsFolder(folder, sizeof folder);
    PutElement(line, "USERRPTPATH", folder);
    line += "</REPORTINFO>";
    return std::fwrite(line.data(), 1, line.size(), stream) == line.size();
}

// ---------------------------------------------------------------- record text

bool QVObjDITTE::WriteRecord(FILE* stream)
{
    if (!QVObject::WriteRecord(stream))
        return false;
    std::string connect = MaskedConnectString();
    const char* texts[] = {CODDITTA, RAGSOC,   connect.c_str(), INDIR1,     INDIR2,  CAP,      LOCALITA,
                           PROVINCIA, COMUNE,  DES_COM,         PART_IVA,   CODFISCALE, NAT_GIURID, PERS_FIS,
                           SESSO,    NASCITA,  COMNASC,         DESCOMNASC, PROVCOMN, COD_CRED, DESCR[0],
                           DESCR[1], DESCR[2], DESCR[3],        FIRMA,      PROV_INTF, NO_AUTOR, DATA_AUTOR,
                           CCIA,     TRIBUNALE};
    for (const char* text : texts)
        if (!RecordTextStream::WriteText(stream, text))
            return false;
    if (!RecordTextStream::WriteNumber(stream, PLAFOND8, AmountWidth) ||
        !RecordTextStream::WriteNumber(stream, CRED_IVA, AmountWidth))
        return false;
    for (const char* text : {CODCONC, CODTES, PTEL, TEL, STATO, UTENTE, ULT_AGG})
        if (!RecordTextStream::WriteText(stream, text))
            return false;
    for (double amount : CRED_IVA_N)
        if (!RecordTextStream::WriteNumber(stream, amount, AmountWidth))
            return false;
    if (!RecordTextStream::WriteNumber(stream, PRORATA, AmountWidth))
        return false;
    for (double percent : PRORATA_N)
        if (!RecordTextStream::WriteNumber(stream, percent, AmountWidth))
            return false;
    if (!RecordTextStream::WriteText(stream, PRORATA_SN))
        return false;
    for (const char* note : NNOTA)
        if (!RecordTextStream::WriteText(stream, note))
            return false;
    for (const char* text : {TIPOCODRID, TIPOINCRID, NOMEPERS, COGNOMEP})
        if (!RecordTextStream::WriteText(stream, text))
            return false;
    return true;
}

bool QVObjDITTE::ReadRecord(FILE* stream)
{
    if (!QVObject::ReadRecord(stream))
        return false;
    struct Text {
        char* buffer;
        size_t size;
    };
    const Text texts[] = {{CODDITTA, sizeof CODDITTA},   {RAGSOC, sizeof RAGSOC},
                          {DTABASE, sizeof DTABASE},     {INDIR1, sizeof INDIR1},
                          {INDIR2, sizeof INDIR2},       {CAP, sizeof CAP},
                          {LOCALITA, sizeof LOCALITA},   {PROVINCIA, sizeof PROVINCIA},
                          {COMUNE, sizeof COMUNE},       {DES_COM, sizeof DES_COM},
                          {PART_IVA, sizeof PART_IVA},   {CODFISCALE, sizeof CODFISCALE},
                          {NAT_GIURID, sizeof NAT_GIURID}, {PERS_FIS, sizeof PERS_FIS},
                          {SESSO, sizeof SESSO},         {NASCITA, sizeof NASCITA},
                          {COMNASC, sizeof COMNASC},     {DESCOMNASC, sizeof DESCOMNASC},
                          {PROVCOMN, sizeof PROVCOMN},   {COD_CRED, sizeof COD_CRED},
                          {DESCR[0], sizeof DESCR[0]},   {DESCR[1], sizeof DESCR[1]},
                          {DESCR[2], sizeof DESCR[2]},   {DESCR[3], sizeof DESCR[3]},
                          {FIRMA, sizeof FIRMA},         {PROV_INTF, sizeof PROV_INTF},
                          {NO_AUTOR, sizeof NO_AUTOR},   {DATA_AUTOR, sizeof DATA_AUTOR},
                          {CCIA, sizeof CCIA},           {TRIBUNALE, sizeof TRIBUNALE}};
    for (const Text& text : texts)
        if (!RecordTextStream::ReadText(stream, text.buffer, text.size))
            return false;
    if (!RecordTextStream::ReadNumber(stream, PLAFOND8, AmountLine) ||
        !RecordTextStream::ReadNumber(stream, CRED_IVA, AmountLine))
        return false;
    const Text more[] = {{CODCONC, sizeof CODCONC}, {CODTES, sizeof CODTES}, {PTEL, sizeof PTEL},
                         {TEL, sizeof TEL},         {STATO, sizeof STATO},   {UTENTE, sizeof UTENTE},
                         {ULT_AGG, sizeof ULT_AGG}};
    for (const Text& text : more)
        if (!RecordTextStream::ReadText(stream, text.buffer, text.size))
            return false;
    for (double& amount : CRED_IVA_N)
        if (!RecordTextStream::ReadNumber(stream, amount, AmountLine))
            return false;
    if (!RecordTextStream::ReadNumber(stream, PRORATA, AmountLine))
        return false;
    for (double& percent : PRORATA_N)
        if (!RecordTextStream::ReadNumber(stream, percent, AmountLine))
            return false;
    if (!RecordTextStream::ReadText(stream, PRORATA_SN, sizeof PRORATA_SN))
        return false;
    for (char* note : NNOTA)
        if (!RecordTextStream::ReadText(stream, note, sizeof NNOTA[0]))
            return false;
    const Text last[] = {{TIPOCODRID, sizeof TIPOCODRID},
                         {TIPOINCRID, sizeof TIPOINCRID},
                         {NOMEPERS, sizeof NOMEPERS},
                         {COGNOMEP, sizeof COGNOMEP}};
    for (const Text& text : last)
        if (!RecordTextStream::ReadText(stream, text.buffer, text.size))
            return false;
    return true;
}

// ---------------------------------------------------------------- prints

bool QVObjDITTE::FormatPrintLine(char* buffer, int printKind)
{
    if (buffer == nullptr)
        return true;
    if (printKind == CompanyList || printKind == CompanyListAlso)
        return CompanyListLine(buffer);
    if (printKind == RegisterHeadings)
        return RegisterHeadingLine(buffer);
    buffer[0] = '\0';
    return true;
}

// Seven lines a company; calls 1 to 6 answer false (more lines follow), the seventh true.
bool QVObjDITTE::CompanyListLine(char* buffer)
{
    switch (listLine_) {
    case 0:
        std::snprintf(buffer, PrintLineSize, "  %1.1s  %5.5s  %50.50s %50.50s", STATO, CODDITTA, RAGSOC,
                      MaskedConnectString().c_str());
        break;
    case 1:
        std::snprintf(buffer, PrintLineSize, "  %40.40s     %40.40s     %20.20s", INDIR1, INDIR2, LOCALITA);
        break;
    case 2:
        std::snprintf(buffer, PrintLineSize, "  %4.4s  %50.50s   %2.2s  %5.5s", COMUNE, DES_COM, PROVINCIA, CAP);
        break;
    case 3:
        if (std::strcmp(PERS_FIS, "S") == 0)
            std::snprintf(buffer, PrintLineSize, "  %1.1s %25.25s %26.26s   %2.2s/%2.2s/%4.4s   %4.4s  %50.50s %2.2s",
                          SESSO, NOMEPERS, COGNOMEP, NASCITA + strnlen(NASCITA, 6),
                          NASCITA + strnlen(NASCITA, 4), NASCITA, COMNASC, DESCOMNASC, PROVCOMN);
        else
            buffer[0] = '\0';
        break;
    case 4:
        if (!IsBlank(DATA_AUTOR))
            std::snprintf(buffer, PrintLineSize,
                          "  %12.12s %16.16s %5.5s %20.20s %15.15s %10.10s %2.2s/%2.2s/%4.4s %30.30s", PART_IVA,
                          CODFISCALE, COD_CRED, FIRMA, PROV_INTF, NO_AUTOR, DATA_AUTOR + strnlen(DATA_AUTOR, 6),
                          DATA_AUTOR + strnlen(DATA_AUTOR, 4), DATA_AUTOR, CCIA);
        else
            std::snprintf(buffer, PrintLineSize, "  %12.12s %16.16s %5.5s %20.20s %15.15s %10.10s %8.8s %30.30s",
                          PART_IVA, CODFISCALE, COD_CRED, FIRMA, PROV_INTF, NO_AUTOR, DATA_AUTOR, CCIA);
        break;
    case 5:
        std::snprintf(buffer, PrintLineSize, "  %30.30s %24.24s %24.24s %24.24s %24.24s", TRIBUNALE, DESCR[0], DESCR[1],
                      DESCR[2], DESCR[3]);
        break;
    default:
        AmountsLine(buffer);
        listLine_ = 0;
        return true;
    }
    ++listLine_;
    return false;
}

void QVObjDITTE::AmountsLine(char* buffer) const
{
    char first[32];
    char second[32];
    if (EuroPrint && EuroCompany) {
        FormatAmount(0, 20, 2, first);
        FormatAmount(ECRED_IVA, 20, 2, second);
    } else {
        FormatAmount(PLAFOND8, 20, NationalDecimals, first);
        FormatAmount(CRED_IVA, 20, NationalDecimals, second);
    }
    int length = std::snprintf(buffer, PrintLineSize, "  %20.20s     %20.20s", first, second);
    length += std::snprintf(buffer + length, PrintLineSize - length, "          %2.2s                  %2.2s",
                            CODCONC, CODTES);
    length += std::snprintf(buffer + length, PrintLineSize - length, "%-10.10s%-10.10s", " ",
                            DebtorCodeLabel(TIPOCODRID[0]));
    std::snprintf(buffer + length, PrintLineSize - length, "%-3.3s%-11.11s", " ", CollectionLabel(TIPOINCRID[0]));
}

void QVObjDITTE::PrepareRegisterReport()
{
    QVReportDataset* dataset = GetReportDataset();
    if (!GraphicalReports || dataset == nullptr)
        return;
    dataset->SetFillMode(false, 0);
    dataset->SetReportId(RegisterReportId);
    dataset->SetTitle("Intestazione Bollati");
    dataset->AddColumn("NonCancellare", 1, 0);
}

// The pre-numbered heading pages of the bound books: four lines and a page break a page, from
// the first page to the last given to SetRegisterPages.
bool QVObjDITTE::RegisterHeadingLine(char* buffer)
{
    if (page_ > lastPage_) {
        SetEndOfData(true);
        buffer[0] = '\0';
        return true;
    }
    PrepareRegisterReport();
    char line[PrintLineSize];
    switch (pageLine_) {
    case 0:
        if (IsBlank(registerYear_)) {
            std::snprintf(line, sizeof line, "%50.50s %40.40s %31.1s %7.0f", RAGSOC, registerDescription_, " ", page_);
        } else {
            char pageText[64];
            std::snprintf(pageText, sizeof pageText, "%s/%7.0f", registerYear_, page_);
            RemoveSpaces(pageText);
            std::snprintf(line, sizeof line, "%50.50s %40.40s %26.1s %s", RAGSOC, registerDescription_, " ", pageText);
        }
        if (GraphicalReports && GetReportDataset() != nullptr) {
            GetReportDataset()->NewRow(0);
            GetReportDataset()->SetSetupPending(false);
        }
        break;
    case 1:
        std::snprintf(line, sizeof line, "%40.40s %40.40s", INDIR1, INDIR2);
        break;
    case 2:
        std::snprintf(line, sizeof line, "%5.5s - %20.20s %2.2s", CAP, LOCALITA, PROVINCIA);
        break;
    case 3:
        PrintfFormat::FormatTo(line, sizeof line, GetMessageText(TaxNumbersMessage), PART_IVA, CODFISCALE);
        break;
    default:
        std::snprintf(buffer, PrintLineSize, "\f");
        page_ += 1;
        pageLine_ = 0;
        return false;
    }
    ++pageLine_;
    std::snprintf(buffer, PrintLineSize, "%-132.132s", line);
    return false;
}

bool QVObjDITTE::RebuildIndexes()
{
    return true;
}

// ---------------------------------------------------------------- browse

bool QVObjDITTE::BrowseFrom(const char* value, int key)
{
    const char* from = value != nullptr ? value : "";
    if (key == 0)
        return SelectWhere(SqlCondition("RAGSOC>='%s' ORDER BY RAGSOC", from), false);
    if (key == 1)
        return SelectWhere(SqlCondition("CODDITTA>='%s' ORDER BY CODDITTA", from), false);
    return false;
}

bool QVObjDITTE::FormatBrowseLine(char* buffer, int key)
{
    if (key == 0 || key == 1) {
        std::snprintf(buffer, 80, "%5.5s %50.50s", CODDITTA, RAGSOC);
        std::snprintf(buffer + 80, 80, "%5.5s", CODDITTA);
    }
    return true;
}

bool QVObjDITTE::FindByCode(const char* code)
{
    return SelectWhere(SqlCondition("CODDITTA='%s'", code != nullptr ? code : ""), true);
}

bool QVObjDITTE::BrowseRange(const char* from, const char* to, int key)
{
    if (key != 0 && key != 1)
        return false;
    return SelectWhere(SqlCondition("CODDITTA>='%s' AND CODDITTA<='%s' ORDER BY CODDITTA", from != nullptr ? from : "",
                                    to != nullptr ? to : ""),
                       false);
}
