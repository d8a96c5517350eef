#include "QVObjGIACESEStatus.h"

#include "QVObjGIACANAMAGA.h"
#include "QVObjGIACTAG.h"
#include "StockStatusPrint.h"
#include "StockStatusSettings.h"
#include "db/RecordSettings.h"
#include "tables/QVObjTAGLIE.h"
#include "db/DbCType.h"
#include "db/SqlCondition.h"
#include "db/SqlText.h"
#include "db/TextAndAmount.h"
#include "platform/Folders.h"
#include "platform/Path.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace {
template <size_t N>
void Put(char (&field)[N], const std::string& text) {
    std::snprintf(field, N, "%s", text.c_str());
}
// A field of the side line at its fixed position.
std::string Field(const std::string& line, size_t at, size_t width) { return line.size() > at ? line.substr(at, width) : ""; }
double Number(const std::string& line, size_t at) { return std::strtod(Field(line, at, 19).c_str(), nullptr); }
}  // namespace

QVObjGIACESEStatus::QVObjGIACESEStatus(QVDbase* connection, const char* year, bool yearlyRowsOnly)
    : QVTableRecord(connection, ObjectId, year), yearlyRowsOnly_(yearlyRowsOnly) {
    std::snprintf(year_, sizeof year_, "%s", year ? year : "");
    sizeStock_ = std::make_unique<QVObjGIACTAG>(connection, year_, "        ", "");
    sizeGrid_ = std::make_unique<QVObjTAGLIE>(connection);
    print_ = std::make_unique<StockStatusPrint>(*this);
    decimalSizes_ = SizeQuantitiesWithDecimals;
    ZeroFigures();
    if (yearlyRowsOnly_) {
        DeclareYearlyFigures(0);
        Column(0, "VAVEVOZED", VAVEVOZED);
        Column(0, "ARTICOLO", CODICE);
        ClearRecord();
        return;
    }
    SetTableName("ANAMAGA", false);
    SetTableName("GIAC", false);
    SetTableName("GIACESE", false);
    Column(0, "CODICE", CODICE);
    Column(0, "DESCRIZION", DESCRIZION);
    Column(0, "UNITAMIVEN", UNITAMIVEN);
    Column(0, "GRUPPOMERC", GRUPPOMERC);
    Column(0, "CODTAGLIA", CODTAGLIA);
    for (auto [name, value] : {std::pair{"SCORTASICU", &SCORTASICU}, {"PUNTORIORD", &PUNTORIORD}, {"GIORNRIORD", &GIORNRIORD},
                               {"QUANTRIORD", &QUANTRIORD}, {"PRULTACQUI", &PRULTACQUI}, {"NUMPEZCONF", &NUMPEZCONF},
                               {"PRSTANDARD", &PRSTANDARD}, {"EPRSTANDAR", &EPRSTANDAR}, {"EPRULTACQU", &EPRULTACQU}})
        Column(0, name, *value);
    Column(0, "STATO", STATO);
    Column(0, "TIPO", TIPO);
    for (auto [name, value] : {std::pair{"ORDCLIQ", &ORDCLIQ}, {"ORDCLIV", &ORDCLIV}, {"ORDFORNQ", &ORDFORNQ}, {"ORDFORNV", &ORDFORNV},
                               {"ATTCOLLAUQ", &ATTCOLLAUQ}, {"ATTCOLLAUV", &ATTCOLLAUV}, {"ATTSPEDQ", &ATTSPEDQ}, {"ATTSPEDV", &ATTSPEDV}})
        Column(1, name, *value);
    Column(1, "VAVEVOZED", VAVEVOZED);
    for (auto [name, value] : {std::pair{"EORDCLIV", &EORDCLIV}, {"EORDFORNV", &EORDFORNV}, {"EATTCOLLAV", &EATTCOLLAV},
                               {"EATTSPEDV", &EATTSPEDV}})
        Column(1, name, *value);
    DeclareYearlyFigures(2);
    Column(2, "ESERCIZIO", ESERCIZIO);
    ClearRecord();
}

void QVObjGIACESEStatus::DeclareYearlyFigures(int table) {
    if (table == 0) SetTableName("GIACESE", false);
    for (auto [name, value] :
         {std::pair{"INVENTARIQ", &INVENTARIQ}, {"INVENTARIV", &INVENTARIV}, {"CARICOQ", &CARICOQ}, {"CARICOV", &CARICOV},
          {"ALTRICARIQ", &ALTRICARIQ}, {"ALTRICARIV", &ALTRICARIV}, {"SCARICOQ", &SCARICOQ}, {"SCARICOV", &SCARICOV},
          {"ALTRISCARQ", &ALTRISCARQ}, {"ALTRISCARV", &ALTRISCARV}, {"IMPEGNATOQ", &IMPEGNATOQ}, {"IMPEGNATOV", &IMPEGNATOV},
          {"ROTTAMATOQ", &ROTTAMATOQ}, {"ROTTAMATOV", &ROTTAMATOV}, {"EINVENTARV", &EINVENTARV}, {"ECARICOV", &ECARICOV},
          {"EALTRICARV", &EALTRICARV}, {"ESCARICOV", &ESCARICOV}, {"EALTRISCAV", &EALTRISCAV}, {"EIMPEGNATV", &EIMPEGNATV},
          {"EROTTAMATV", &EROTTAMATV}})
        Column(table, name, *value);
}

// Every field, those the layout does not bind included.
void QVObjGIACESEStatus::ZeroFigures() {
    for (char* text : {CODICE, DESCRIZION, UNITAMIVEN, GRUPPOMERC, CODTAGLIA, STATO, TIPO, VAVEVOZED, ESERCIZIO}) text[0] = '\0';
    for (double* value : {&SCORTASICU, &PUNTORIORD, &GIORNRIORD, &QUANTRIORD, &PRULTACQUI, &NUMPEZCONF, &PRSTANDARD, &EPRSTANDAR,
                          &EPRULTACQU, &ORDCLIQ, &ORDCLIV, &ORDFORNQ, &ORDFORNV, &ATTCOLLAUQ, &ATTCOLLAUV, &ATTSPEDQ, &ATTSPEDV,
                          &EORDCLIV, &EORDFORNV, &EATTCOLLAV, &EATTSPEDV, &INVENTARIQ, &INVENTARIV, &CARICOQ, &CARICOV,
                          &ALTRICARIQ, &ALTRICARIV, &SCARICOQ, &SCARICOV, &ALTRISCARQ, &ALTRISCARV, &IMPEGNATOQ,
                          &IMPEGNATOV, &ROTTAMATOQ, &ROTTAMATOV, &EINVENTARV, &ECARICOV, &EALTRICARV, &ESCARICOV,
                          &EALTRISCAV, &EIMPEGNATV, &EROTTAMATV})
        *value = 0;
}

void QVObjGIACESEStatus::SetPrintOptions(int codeWidth, bool rightAligned, int quantityDecimals, int setting1, int setting2,
                                         int setting3, int sizes, bool skipEmpty, bool withSizes) {
    codeWidth_ = codeWidth;
    rightAligned_ = rightAligned;
    quantityDecimals_ = quantityDecimals;
    settings_[0] = setting1;
    settings_[1] = setting2;
    settings_[2] = setting3;
    sizeCount_ = sizes < 0 ? 0 : sizes > 20 ? 20 : sizes;
    skipEmpty_ = skipEmpty;
    withSizes_ = withSizes;
    tolerance_ = 5 * std::pow(10.0, -(quantityDecimals + 1));
}

bool QVObjGIACESEStatus::FormatPrintLine(char* buffer, int kind) { return print_->Line(buffer, kind); }

std::string QVObjGIACESEStatus::KeyForm(const char* bound) const {
    char text[64];
    if (rightAligned_) {
        double value = std::strtod(bound, nullptr);
        if (value == 0) return "";
        std::snprintf(text, sizeof text, "%30.0f", value);
        return text;
    }
    if (IsBlank(bound)) return "";
    std::snprintf(text, sizeof text, "%-30.30s", bound);
    return text;
}

void QVObjGIACESEStatus::LookupSizes() {
    if (withSizes_ && !IsBlank(CODTAGLIA)) {
        const char* year = IsBlank(ESERCIZIO) ? year_ : ESERCIZIO;
        sizeStock_->ReadRow(year, SelectedWarehouse, CODICE);
    } else {
        sizeStock_->ClearRecord();
    }
}

QVObjGIACESEStatus::~QVObjGIACESEStatus() { CloseSideFile(); }

void QVObjGIACESEStatus::ClearRecord() {
    ClearColumns();
    StockOnHand = Consistency = CommittedUsed = 0;
    warehouse_[0] = type_[0] = SelectedWarehouse[0] = '\0';
    OnlyActive = OnlyInactive = false;
    ThirdStatus = true;
    mainCode_.clear();
    fromSide_ = holding_ = false;
}

void QVObjGIACESEStatus::SetWarehouse(const char* warehouse) {
    std::snprintf(warehouse_, sizeof warehouse_, "%.3s", warehouse ? warehouse : "");
}

void QVObjGIACESEStatus::SetArticleType(const char* type) { std::snprintf(type_, sizeof type_, "%.1s", type ? type : ""); }

void QVObjGIACESEStatus::CloseSideFile() {
    if (side_) std::fclose(side_);
    side_ = nullptr;
    if (!sidePath_.empty()) ::unlink(sidePath_.c_str());
    sidePath_.clear();
    sidePending_ = false;
    sideCode_.clear();
}

// The current stock of the range, one fixed-width line per row, in a private temporary file.
bool QVObjGIACESEStatus::WriteSideFile(const char* from, const char* to, int key) {
    CloseSideFile();
    std::string folder = Folders::Private();
    if (folder.empty()) return false;
    std::string pattern = Path::Join(folder, "TMPKMXXXXXX");
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    int fd = ::mkstemp(name.data());
    if (fd < 0) return false;
    sidePath_ = name.data();
    side_ = ::fdopen(fd, "w+");
    if (!side_) {
        ::close(fd);
        CloseSideFile();
        return false;
    }
    QVObjGIACANAMAGA current(GetConnection(), "", "");
    current.SetArticleFilter(OnlyActive, OnlyInactive, type_);
    std::string lower = from;
    if (key == 2) {
        lower += IsBlank(warehouse_) ? "   " : warehouse_;
    } else {
        lower = KeyForm(from);
        lower.resize(30, ' ');
        lower += warehouse_;
    }
    std::string upper = key == 2 ? std::string(to) : KeyForm(to);
    SqlText::CLocaleScope numbers;
    bool ok = true;
    for (bool more = current.SelectRange(lower.c_str(), upper.c_str(), key == 2 ? 2 : 0); more && ok; more = current.Fetch()) {
        std::string line;
        char text[64];
        ColumnView view{};
        for (int i = 0; current.GetColumn(i, view); ++i) {
            if (view.cType == DbCType::Double) std::snprintf(text, sizeof text, "%19.5f", *static_cast<const double*>(view.buffer));
            else std::snprintf(text, sizeof text, "%*.*s", view.bufferLength - 1, view.bufferLength - 1, static_cast<const char*>(view.buffer));
            line += text;
        }
        line += '\n';
        ok = std::fputs(line.c_str(), side_) >= 0;
    }
    if (current.GetErrorCode() != 0 || !ok || std::fflush(side_) != 0 || std::fseek(side_, 0, SEEK_SET) != 0) {
        CloseSideFile();
        return false;
    }
    return true;
}

bool QVObjGIACESEStatus::ReadSideLine() {
    sideLine_.clear();
    sideCode_.clear();
    if (!side_) return false;
    char chunk[1024];
    while (std::fgets(chunk, sizeof chunk, side_)) {
        sideLine_ += chunk;
        if (!sideLine_.empty() && sideLine_.back() == '\n') break;
    }
    if (sideLine_.empty()) return false;
    if (sideLine_.back() == '\n') sideLine_.pop_back();
    sideCode_ = Field(sideLine_, 3, 30);
    sidePending_ = true;
    return true;
}

bool QVObjGIACESEStatus::MainRowFirst() {
    if (!side_) return true;
    if (!sidePending_ && !ReadSideLine()) return true;
    if (IsBlank(mainCode_.c_str())) return false;
    return mainCode_ <= sideCode_;
}

void QVObjGIACESEStatus::LoadSideLine() {
    const std::string& l = sideLine_;
    Put(SelectedWarehouse, Field(l, 0, 3));
    Put(CODICE, Field(l, 3, 30));
    double* figures[] = {&ORDCLIQ, &ORDCLIV, &ORDFORNQ, &ORDFORNV, &ATTCOLLAUQ, &ATTCOLLAUV, &ATTSPEDQ, &ATTSPEDV,
                         &EORDCLIV, &EORDFORNV, &EATTCOLLAV, &EATTSPEDV};
    for (size_t i = 0; i < 12; ++i) *figures[i] = Number(l, 33 + 19 * i);
    Put(DESCRIZION, Field(l, 307, 40));
    Put(UNITAMIVEN, Field(l, 349, 3));
    std::string size = Field(l, 347, 2);
    Put(CODTAGLIA, withSizes_ && !IsBlank(size.c_str()) ? size : "");
    SCORTASICU = Number(l, 352);
    PUNTORIORD = Number(l, 371);
    QUANTRIORD = Number(l, 390);
    GIORNRIORD = Number(l, 409);
    for (double* value : {&INVENTARIQ, &CARICOQ, &ALTRICARIQ, &SCARICOQ, &ALTRISCARQ, &IMPEGNATOQ, &EINVENTARV, &ECARICOV,
                          &EALTRICARV, &ESCARICOV, &EALTRISCAV, &EIMPEGNATV})
        *value = 0;
    Compute();
    sidePending_ = false;
}

void QVObjGIACESEStatus::Compute() {
    StockOnHand = INVENTARIQ + CARICOQ + ALTRICARIQ - SCARICOQ - ALTRISCARQ;
    Consistency = StockOnHand - IMPEGNATOQ - ORDCLIQ + ORDFORNQ;
    CommittedUsed = IMPEGNATOQ;
}

void QVObjGIACESEStatus::Save(Snapshot& snapshot) {
    snapshot.clear();
    ColumnView view{};
    for (int i = 0; GetColumn(i, view); ++i) {
        const char* bytes = static_cast<const char*>(view.buffer);
        snapshot.emplace_back(bytes, bytes + view.bufferLength);
    }
    snapshot.push_back(std::vector<char>(SelectedWarehouse, SelectedWarehouse + sizeof SelectedWarehouse));
}

void QVObjGIACESEStatus::Restore(const Snapshot& snapshot) {
    ColumnView view{};
    for (int i = 0; GetColumn(i, view) && static_cast<size_t>(i) + 1 < snapshot.size(); ++i)
        std::memcpy(view.buffer, snapshot[static_cast<size_t>(i)].data(), static_cast<size_t>(view.bufferLength));
    if (!snapshot.empty()) std::memcpy(SelectedWarehouse, snapshot.back().data(), sizeof SelectedWarehouse);
}

void QVObjGIACESEStatus::SaveMainRow() {
    Save(held_);
    holding_ = true;
}

void QVObjGIACESEStatus::RestoreMainRow() {
    Restore(held_);
    holding_ = false;
}

void QVObjGIACESEStatus::SetPreviousYear(const char* year) {
    std::snprintf(previous_, sizeof previous_, "%.4s", year ? year : "");
}

// The yearly quantities and values of the article's rows of both years are added up; the rest of
// the row is that of its first row.
bool QVObjGIACESEStatus::NextSummedArticle() {
    if (twoEnded_) {
        SetEndOfData(true);
        return false;
    }
    if (nextSaved_) Restore(nextArticle_);
    nextSaved_ = false;
    double* summed[] = {&INVENTARIQ, &CARICOQ, &ALTRICARIQ, &SCARICOQ, &ALTRISCARQ, &IMPEGNATOQ, &ROTTAMATOQ,
                        &INVENTARIV, &CARICOV, &ALTRICARIV, &SCARICOV, &ALTRISCARV, &IMPEGNATOV, &ROTTAMATOV,
                        &EINVENTARV, &ECARICOV, &EALTRICARV, &ESCARICOV, &EALTRISCAV, &EIMPEGNATV, &EROTTAMATV};
    constexpr size_t Summed = sizeof summed / sizeof summed[0];
    double sums[Summed] = {};
    std::string code = CODICE;
    Snapshot first;
    Save(first);
    double sizeStock[QVObjGIACTAG::Sizes] = {};
    double sizeAvailable[QVObjGIACTAG::Sizes] = {};
    for (;;) {
        for (size_t i = 0; i < Summed; ++i) sums[i] += *summed[i];
        if (withSizes_ && !IsBlank(CODTAGLIA)) {
            sizeStock_->ReadRow(ESERCIZIO, warehouse_, CODICE);
            for (int n = 1; n <= QVObjGIACTAG::Sizes; ++n) {
                sizeStock[n - 1] += sizeStock_->Stock(n);
                sizeAvailable[n - 1] = sizeStock_->Available(n);
            }
        }
        if (!QVTableRecord::Fetch()) {
            twoEnded_ = true;
            break;
        }
        Put(SelectedWarehouse, warehouse_);
        if (code != CODICE) {
            Save(nextArticle_);
            nextSaved_ = true;
            break;
        }
    }
    Restore(first);
    for (size_t i = 0; i < Summed; ++i) *summed[i] = sums[i];
    sizeStock_->ClearRecord();
    for (int n = 1; n <= QVObjGIACTAG::Sizes; ++n) {
        sizeStock_->Stock(n) = sizeStock[n - 1];
        sizeStock_->Available(n) = sizeAvailable[n - 1];
    }
    Compute();
    SetEndOfData(false);
    return true;
}

bool QVObjGIACESEStatus::BrowseRange(const char* fromIn, const char* toIn, int key) {
    const char* given = fromIn ? fromIn : "";
    const char* givenTo = toIn ? toIn : "";
    if (key == 1) return SelectAllWarehouses(KeyForm(given), KeyForm(givenTo));
    if ((key != 0 && key != 2) || yearlyRowsOnly_) return key != 0 && key != 2;
    std::string fromKey = key == 2 ? std::string(given) : KeyForm(given);
    std::string toKey = key == 2 ? std::string(givenTo) : KeyForm(givenTo);
    const char* from = fromKey.c_str();
    const char* to = toKey.c_str();
    bool twoYears = TwoYearMode();
    if (twoYears) CloseSideFile();
    else if (!WriteSideFile(given, givenTo, key)) return false;
    SqlCondition c("GIAC.ARTICOLO=ANAMAGA.CODICE AND GIACESE.ARTICOLO=ANAMAGA.CODICE AND ");
    if (twoYears) c.Add("(GIACESE.ESERCIZIO='%s' OR GIACESE.ESERCIZIO='%s')", year_, previous_);
    else c.Add("GIACESE.ESERCIZIO='%s'", year_);
    const char* column = key == 2 ? "ANAMAGA.GRUPPOMERC" : "ANAMAGA.CODICE";
    if (!IsBlank(from)) {
        c.Add(" AND %s", column);
        c.Add(">='%s'", from);
    }
    if (!IsBlank(to)) {
        c.Add(" AND %s", column);
        c.Add("<='%s'", to);
    }
    if (IsBlank(warehouse_)) c.AddText(" AND GIAC.VAVEVOZED IS NULL AND GIACESE.VAVEVOZED IS NULL");
    else c.Add(" AND GIACESE.VAVEVOZED='%s' AND GIAC.VAVEVOZED='%s'", warehouse_, warehouse_);
    if (!IsBlank(type_)) c.Add(" AND ANAMAGA.TIPO='%s'", type_);
    if (OnlyActive) c.AddText(" AND ANAMAGA.STATO='S'");
    if (OnlyInactive) c.AddText(" AND ANAMAGA.STATO='N'");
    c.AddText(twoYears ? " ORDER BY ANAMAGA.CODICE,GIACESE.ESERCIZIO" : " ORDER BY ANAMAGA.CODICE");
    holding_ = fromSide_ = false;
    StreamNextSelection();
    if (twoYears) {
        nextSaved_ = false;
        twoEnded_ = !SelectWhere(c, false);
        Put(SelectedWarehouse, warehouse_);
        return NextSummedArticle();
    }
    mainEnded_ = !SelectWhere(c, false);
    mainCode_ = mainEnded_ ? "" : CODICE;
    Put(SelectedWarehouse, warehouse_);
    if (!mainEnded_) Compute();
    DeliverMerged();
    return true;
}

// Every warehouse row of each article of the range (the all-warehouse rows when stock is not kept
// per warehouse), without the side file.
bool QVObjGIACESEStatus::SelectAllWarehouses(const std::string& from, const std::string& to) {
    CloseSideFile();
    holding_ = fromSide_ = false;
    SqlCondition c;
    if (yearlyRowsOnly_) {
        c.Add(" GIACESE.ESERCIZIO='%s'", year_);
        c.AddText(MultiWarehouse ? " AND GIACESE.VAVEVOZED IS NOT NULL" : " AND GIACESE.VAVEVOZED IS NULL ");
        c.AddText(" ORDER BY GIACESE.VAVEVOZED");
    } else {
        c.Add("GIAC.ARTICOLO=ANAMAGA.CODICE AND GIACESE.ARTICOLO=ANAMAGA.CODICE AND GIACESE.ESERCIZIO='%s'", year_);
        if (!from.empty()) c.Add(" AND ANAMAGA.CODICE>='%s'", from.c_str());
        if (!to.empty()) c.Add(" AND ANAMAGA.CODICE<='%s'", to.c_str());
        // Without stock per warehouse the all-warehouse rows of both tables stand together, so that
        // an article is not listed once for each of its warehouse rows.
        c.AddText(MultiWarehouse ? " AND GIAC.VAVEVOZED=GIACESE.VAVEVOZED AND GIAC.VAVEVOZED IS NOT NULL"
                                 : " AND GIAC.VAVEVOZED IS NULL AND GIACESE.VAVEVOZED IS NULL ");
        if (!IsBlank(type_)) c.Add(" AND ANAMAGA.TIPO='%s'", type_);
        c.AddText(" ORDER BY ANAMAGA.CODICE,GIAC.VAVEVOZED");
    }
    StreamNextSelection();
    if (!SelectWhere(c, false)) return false;
    DeliverMainRow();
    return true;
}

// The current main row of a selection without side file: its warehouse, figures and sizes.
void QVObjGIACESEStatus::DeliverMainRow() {
    Put(SelectedWarehouse, VAVEVOZED);
    Compute();
    LookupSizes();
}

bool QVObjGIACESEStatus::DeliverMerged() {
    if (!MainRowFirst()) {
        if (!mainEnded_ && !holding_) SaveMainRow();
        LoadSideLine();
        LookupSizes();
        fromSide_ = true;
        SetEndOfData(false);
        return true;
    }
    if (mainEnded_) {
        ClearColumns();
        SetEndOfData(true);
        return false;
    }
    if (holding_) RestoreMainRow();
    fromSide_ = false;
    Compute();
    LookupSizes();
    // A side line of the same article: the yearly row stands for it.
    if (sidePending_ && sideCode_ == mainCode_) sidePending_ = false;
    SetEndOfData(false);
    return true;
}

bool QVObjGIACESEStatus::Fetch() {
    if (TwoYearMode()) return NextSummedArticle();
    if (!side_) {
        bool row = QVTableRecord::Fetch();
        if (row) DeliverMainRow();
        return row;
    }
    if (!mainEnded_ && !fromSide_) {
        mainEnded_ = !QVTableRecord::Fetch();
        mainCode_ = mainEnded_ ? "" : CODICE;
        if (!mainEnded_) Put(SelectedWarehouse, warehouse_);
    }
    return DeliverMerged();
}
