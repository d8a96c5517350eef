#include "QVObjTABRILISRevaluation.h"

#include "admin/QVCurrency.h"
#include "db/RecordSettings.h"
#include "db/SqlCondition.h"
#include "db/TextAndAmount.h"
#include "db/TransactionScope.h"
#include "platform/Folders.h"
#include "platform/TempFile.h"
#include "warehouse/QVObjCount.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>

namespace {

// The fixed part of a work line and the length above which it carries the bands.
constexpr size_t FixedPart = 138;
constexpr size_t BandsFrom = 150;

std::string Trimmed(const char* text) {
    std::string value = text;
    value.erase(value.find_last_not_of(' ') + 1);
    return value;
}

double Field(const std::string& line, size_t from, size_t length) {
    return line.size() >= from + length ? std::strtod(line.substr(from, length).c_str(), nullptr) : 0;
}

template <size_t N>
void TextField(char (&column)[N], const std::string& line, size_t from, size_t length) {
    std::string text = line.size() >= from + length ? line.substr(from, length) : std::string();
    text.erase(text.find_last_not_of(' ') + 1);
    std::snprintf(column, N, "%.*s", static_cast<int>(N - 1), text.c_str());
}

}  // namespace

QVObjTABRILISRevaluation::QVObjTABRILISRevaluation(QVDbase* company, QVDbase*, int groupLevel)
    : PriceRowColumns(company, ObjectId), groupLevel_(groupLevel >= 0 && groupLevel <= 2 ? groupLevel : 3) {
    int table = 1;
    if (groupLevel_ <= 2) {
        SetTableName("GRUPMERC", false);
        Column(table, "COMPLETO", GroupCode);
        Column(table, "ARROTONDAM", RoundingStep);
        Column(table, "EARROTONDA", EuroRoundingStep);
        Column(table, "STATO", GroupStatus);
        ++table;
    }
    SetTableName("ANAMAGA", false);
    Column(table, "CODICE", ArticleCode);
    Column(table, "GRUPPOMERC", ArticleGroup);
    Column(table, "TIPO", ArticleType);
    Column(table, "STATO", ArticleStatus);
    ++table;
    SetTableName("TABTELIS", false);
    Column(table, "CODICE", ListCode);
    Column(table, "VALUTA", ListCurrency);
    Column(table, "LIFASCE_SN", ListBands);
    Column(table, "SCONTI_SN", ListDiscounts);
    ClearRecord();
}

void QVObjTABRILISRevaluation::ClearRecord() {
    const double step = RoundingStep;
    const double euroStep = EuroRoundingStep;
    ClearRow();
    // Without goods groups the steps are the caller's, not columns.
    if (groupLevel_ == 3) {
        RoundingStep = step;
        EuroRoundingStep = euroStep;
    }
    RoundingMode = Rounding::Nearest;
}

std::string QVObjTABRILISRevaluation::Condition(const Selection& s) const {
    SqlCondition condition;
    condition.AddText("TABRILIS.ARTICOLO=ANAMAGA.CODICE AND TABRILIS.CODICE=TABTELIS.CODICE ");
    if (groupLevel_ <= 2) condition.AddText("AND ANAMAGA.GRUPPOMERC=GRUPMERC.COMPLETO ");
    if (!IsBlank(s.list.c_str())) condition.Add("AND TABRILIS.CODICE='%s' ", s.list.c_str());
    if (!IsBlank(s.articleType.c_str())) condition.Add("AND ANAMAGA.TIPO='%s' ", s.articleType.c_str());
    if (groupLevel_ <= 2) {
        if (!IsBlank(s.groupFrom.c_str())) condition.Add("AND GRUPMERC.COMPLETO>='%s' ", s.groupFrom.c_str());
        if (!IsBlank(s.groupTo.c_str())) condition.Add("AND GRUPMERC.COMPLETO<='%s' ", s.groupTo.c_str());
    }
    if (!IsBlank(s.articleFrom.c_str())) condition.Add("AND ANAMAGA.CODICE>='%s' ", s.articleFrom.c_str());
    if (!IsBlank(s.articleTo.c_str())) condition.Add("AND ANAMAGA.CODICE<='%s' ", s.articleTo.c_str());
    return condition.Overflowed() ? std::string() : condition.Text();
}

int QVObjTABRILISRevaluation::ExistsAtDate(const Selection& selection) {
    const std::string base = Condition(selection);
    if (base.empty()) return -1;
    SqlCondition condition;
    condition.AddText(base.c_str());
    condition.Add("AND TABRILIS.DATAINVALI='%s'", selection.newDate.c_str());
    if (condition.Overflowed()) return -1;
    const char* tables = groupLevel_ <= 2 ? "TABRILIS,GRUPMERC,ANAMAGA,TABTELIS" : "TABRILIS,ANAMAGA,TABTELIS";
    QVObjCount counter(GetConnection(), tables, "*", false);
    const long count = counter.GetCount(condition.Text());
    return count < 0 ? -1 : count > 0 ? 1 : 0;
}

double QVObjTABRILISRevaluation::NewPrice(double price, double percent) const {
    double value = price * (1 + percent / 100);
    const std::string currency = Trimmed(ListCurrency);
    const std::string base = Trimmed(QVCurrency::Application().BaseCode());
    const bool inBase = !currency.empty() && currency == base;
    const double step = EuroPrint && inBase ? EuroRoundingStep : RoundingStep;
    if (step != 0) {
        if (!currency.empty() && !inBase) return value;
        const double units = value / std::fabs(step);
        switch (RoundingMode) {
        case Rounding::Up: return step * std::ceil(units - 1e-7);
        case Rounding::Down: return step * std::floor(units + 1e-7);
        default: return step * QVCurrency::Round(units, 0);
        }
    }
    if (RoundingMode == Rounding::Nearest) return value;
    const int decimals = inBase ? BasePriceDecimals : OtherPriceDecimals;
    const double unit = std::pow(10.0, -decimals);
    const double units = value / unit;
    return unit * (RoundingMode == Rounding::Up ? std::ceil(units - 1e-7) : std::floor(units + 1e-7));
}

// One line of the work file: the row with its new date and its new prices.
bool QVObjTABRILISRevaluation::WriteWorkLine(std::FILE* file, double percent, const std::string& newDate) {
    const bool bands = ListBands[0] == 'S';
    const bool withBands = bands || ListDiscounts[0] == 'S';
    const double price = bands ? PREZZO : NewPrice(PREZZO, percent);
    bool written = std::fprintf(file, "%5.5s%30.30s%8.8s%20.5f%20.5f%8.2f%8.2f%1.1s%20.5f%1.1s%8.8s%8.8s%1.1s", CODICE,
                                ARTICOLO, newDate.c_str(), price, BASERICARI, PERCRICARI, ARROTONDAM, TIPOFFERTA,
                                PREZZORESO, STATO, UTENTE, ULT_AGG, FLAG1) > 0;
    for (int n = 0; withBands && n < Bands; ++n) {
        const double bandPrice = bands && PREZZOB[n] != 0 ? NewPrice(PREZZOB[n], percent) : PREZZOB[n];
        if (n > 0) written = std::fprintf(file, "%20.5f", DAQUAT[n]) > 0 && written;
        written = std::fprintf(file, "%20.5f%20.5f%20.5f%20.5f", AQUAT[n], bandPrice, PROVAG[n], PROVCZ[n]) > 0 && written;
    }
    return std::fputc('\n', file) != EOF && written;
}

int QVObjTABRILISRevaluation::Revalue(const Selection& s) {
    const std::string base = Condition(s);
    if (base.empty()) return -1;
    SqlCondition condition;
    condition.AddText(base.c_str());
    if (s.mode == 1 && !IsBlank(s.referenceDate.c_str()))
        condition.Add("AND TABRILIS.DATAINVALI>'%s'", s.referenceDate.c_str());
    else
        condition.AddText("ORDER BY TABRILIS.ARTICOLO, TABRILIS.CODICE, TABRILIS.DATAINVALI DESC");
    if (condition.Overflowed()) return -1;
    const std::string path = TempFile::Create(Folders::Private(), "TMPKM", "");
    if (path.empty()) return -1;
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (file == nullptr) {
        std::remove(path.c_str());
        return -1;
    }
    StreamNextSelection();
    bool more = SelectWhere(condition, false);
    if (!more) {
        std::fclose(file);
        std::remove(path.c_str());
        return 0;
    }
    bool written = true;
    auto revalue = [&]() { written = WriteWorkLine(file, s.percent, s.newDate) && written; };
    const std::string reference = s.referenceDate;
    while (more) {
        const std::string article = ARTICOLO;
        const std::string list = CODICE;
        auto sameGroup = [&]() { return article == ARTICOLO && list == CODICE; };
        auto skipGroup = [&]() {
            while (more && sameGroup()) more = Fetch();
        };
        switch (s.mode) {
        case 1:
            revalue();
            more = Fetch();
            break;
        case 2:
        case 3:
            while (more && sameGroup() && std::string(DATAINVALI) > reference) {
                if (s.mode == 2) revalue();
                more = Fetch();
            }
            if (more && sameGroup()) {
                revalue();
                more = Fetch();
                skipGroup();
            }
            break;
        default:
            revalue();
            more = Fetch();
            skipGroup();
            break;
        }
    }
    const bool closed = std::fclose(file) == 0;
    const bool inserted = written && closed && InsertFromWorkFile(path);
    std::remove(path.c_str());
    return inserted ? 1 : -1;
}

bool QVObjTABRILISRevaluation::ReadWorkLine(const std::string& line) {
    if (line.size() < FixedPart) return false;
    TextField(CODICE, line, 0, 5);
    // The article keeps its leading blanks: numeric codes are stored right-aligned.
    TextField(ARTICOLO, line, 5, 30);
    TextField(DATAINVALI, line, 35, 8);
    PREZZO = Field(line, 43, 20);
    BASERICARI = Field(line, 63, 20);
    PERCRICARI = Field(line, 83, 8);
    ARROTONDAM = Field(line, 91, 8);
    TextField(TIPOFFERTA, line, 99, 1);
    PREZZORESO = Field(line, 100, 20);
    TextField(STATO, line, 120, 1);
    TextField(UTENTE, line, 121, 8);
    TextField(ULT_AGG, line, 129, 8);
    TextField(FLAG1, line, 137, 1);
    const bool bands = line.size() > BandsFrom;
    size_t at = FixedPart;
    for (int n = 0; n < Bands; ++n) {
        auto next = [&]() {
            const double value = bands ? Field(line, at, 20) : 0;
            at += 20;
            return value;
        };
        DAQUAT[n] = n > 0 ? next() : 0;
        AQUAT[n] = next();
        PREZZOB[n] = next();
        PROVAG[n] = next();
        PROVCZ[n] = next();
    }
    return true;
}

// The new rows, all in one transaction: a refused row rolls every one back.
bool QVObjTABRILISRevaluation::InsertFromWorkFile(const std::string& path) {
    std::ifstream file(path);
    if (!file) return false;
    TransactionScope scope(GetConnection());
    for (std::string line; std::getline(file, line);) {
        if (!ReadWorkLine(line) || !Append(false)) {
            scope.Rollback();
            ClearRecord();
            return false;
        }
    }
    ClearRecord();
    return scope.Commit();
}
