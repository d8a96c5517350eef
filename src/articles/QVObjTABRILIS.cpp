#include "QVObjTABRILIS.h"

#include "db/MessageCatalogue.h"
#include "db/QVDbase.h"
#include "db/SqlCondition.h"
#include "db/TextAndAmount.h"
#include "db/TransactionScope.h"
#include "platform/Folders.h"
#include "platform/TempFile.h"
#include "warehouse/QVObjANAMAGA.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

bool QVObjTABRILIS::ActiveRowsOnly = false;


QVObjTABRILIS::QVObjTABRILIS(QVDbase* company, QVDbase* common, const char* codeKind, int codeWidth)
    : PriceRowColumns(company, ObjectId), textCodes_(codeKind != nullptr && codeKind[0] == 'A'),
      codeWidth_(std::clamp(codeWidth, 1, 30)), activeOnly_(ActiveRowsOnly) {
    std::memset(keyMask_, textCodes_ ? 'X' : '9', static_cast<size_t>(codeWidth_));
    articles_ = std::make_unique<QVObjANAMAGA>(company, common, codeWidth_, textCodes_ ? "A" : "N", '1', 6);
    RecordText({"CODICE", "ARTICOLO", "DATAINVALI", "PREZZO", "BASERICARI", "PERCRICARI", "ARROTONDAM", "TIPOFFERTA",
                "FLAG1", "PREZZORESO", "STATO", "UTENTE", "ULT_AGG"});
    BrowseKeys(BrowseTitleMessage, {{DescriptionMask, 11501}, {keyMask_, 11502}, {keyMask_, 11503}});
    Indexes({{"ACDTABRI", "CREATE INDEX ACDTABRI ON TABRILIS (ARTICOLO,CODICE,DATAINVALI)"}});
    ClearRecord();
}

QVObjTABRILIS::~QVObjTABRILIS() = default;

void QVObjTABRILIS::ClearRecord() {
    articles_->ClearRecord();
    ClearRow();
    ArticleCode[0] = ArticleDescription[0] = ArticleStatus[0] = '\0';
    ArticleRounding = 0;
    listFilter_[0] = dateFilter_[0] = '\0';
    articleSearch_ = false;
    exportFile_.clear();
}

std::string QVObjTABRILIS::ArticleKey(const char* article) const {
    char key[64];
    std::snprintf(key, sizeof key, textCodes_ ? "%s" : "%30s", article);
    return key;
}

void QVObjTABRILIS::SetPriceListFilter(const char* list) {
    std::snprintf(listFilter_, sizeof listFilter_, "%5s", list != nullptr ? list : "");
}

void QVObjTABRILIS::SetDateFilter(const char* date) {
    std::snprintf(dateFilter_, sizeof dateFilter_, "%.8s", date != nullptr ? date : "");
}

void QVObjTABRILIS::LookUpArticle() {
    if (!articles_->FindByCode(ARTICOLO)) {
        articles_->ClearRecord();
        return;
    }
    std::snprintf(ArticleCode, sizeof ArticleCode, "%s", articles_->CODICE);
    std::snprintf(ArticleDescription, sizeof ArticleDescription, "%s", articles_->DESCRIZION);
    std::snprintf(ArticleStatus, sizeof ArticleStatus, "%s", articles_->STATO);
    ArticleRounding = articles_->ARROTONDAM;
}

bool QVObjTABRILIS::SelectArticleRows(const char* article) {
    if (article == nullptr) return false;
    articleSearch_ = false;
    SqlCondition condition("TABRILIS.ARTICOLO='%s'", ArticleKey(article).c_str());
    if (activeOnly_) condition.AddText(" AND TABRILIS.STATO='S'");
    condition.AddText(" ORDER BY TABRILIS.CODICE, TABRILIS.DATAINVALI DESC");
    return SelectWhere(condition, false);
}

bool QVObjTABRILIS::SelectArticlePrices(const char* article, const char* list) {
    if (article == nullptr) return false;
    articleSearch_ = false;
    SqlCondition condition("TABRILIS.ARTICOLO='%s'", ArticleKey(article).c_str());
    if (activeOnly_) condition.AddText(" AND TABRILIS.STATO='S'");
    condition.Add(" AND TABRILIS.CODICE='%s' ORDER BY TABRILIS.DATAINVALI DESC", list != nullptr ? list : "");
    return SelectWhere(condition, false);
}

bool QVObjTABRILIS::SelectArticlePricesAtDate(const char* article, const char* list, const char* date) {
    if (article == nullptr) return false;
    articleSearch_ = false;
    SqlCondition condition("TABRILIS.ARTICOLO='%s'", ArticleKey(article).c_str());
    if (activeOnly_) condition.AddText(" AND TABRILIS.STATO='S'");
    condition.Add(" AND TABRILIS.CODICE='%s'", list != nullptr ? list : "");
    condition.Add(" AND TABRILIS.DATAINVALI<='%s' ORDER BY TABRILIS.DATAINVALI DESC", date != nullptr ? date : "");
    return SelectWhere(condition, false);
}

bool QVObjTABRILIS::SelectEarlierPrices(const char* list, const char* article, const char* date) {
    SqlCondition condition("TABRILIS.CODICE='%s' ", list != nullptr ? list : "");
    condition.Add("AND ARTICOLO='%s' ", article != nullptr ? article : "");
    condition.Add("AND DATAINVALI<'%s' ", date != nullptr ? date : "");
    condition.AddText("ORDER BY DATAINVALI DESC ");
    return SelectWhere(condition, false);
}

bool QVObjTABRILIS::DeletePriceList(const char* list) {
    TransactionScope scope(GetConnection());
    if (!ExecuteBuilt(SqlCondition("DELETE FROM TABRILIS WHERE CODICE='%s'", list != nullptr ? list : ""))) {
        scope.Rollback();
        return false;
    }
    return scope.Commit();
}

bool QVObjTABRILIS::Fetch() {
    if (articleSearch_) {
        if (articles_->Fetch()) return true;
        SetEndOfData(true);
        articleSearch_ = false;
        return false;
    }
    if (!QVTableRecord::Fetch()) return false;
    if (std::strcmp(ARTICOLO, articles_->CODICE) == 0)
        std::snprintf(ArticleDescription, sizeof ArticleDescription, "%s", articles_->DESCRIZION);
    else
        LookUpArticle();
    return true;
}

bool QVObjTABRILIS::BrowseFrom(const char* value, int key) {
    articleSearch_ = false;
    const char* text = value != nullptr ? value : "";
    if (key == 0 || key == 1) {
        articleSearch_ = true;
        const bool found = articles_->BrowseFrom(text, key);
        SetEndOfData(articles_->IsEOF());
        return found;
    }
    if (key != 2) return false;
    SqlCondition condition("TABRILIS.ARTICOLO>='%s'", text);
    if (listFilter_[0] != '\0') condition.Add(" AND TABRILIS.CODICE='%s'", listFilter_);
    if (OrderByOn()) condition.AddText(" ORDER BY TABRILIS.ARTICOLO");
    if (!SelectWhere(condition, false)) return false;
    LookUpArticle();
    return true;
}

bool QVObjTABRILIS::FormatBrowseLine(char* buffer, int key) {
    articleSearch_ = false;
    if (key == 0 || key == 1) {
        articleSearch_ = true;
        return articles_->FormatBrowseLine(buffer, key);
    }
    if (key != 2) return false;
    const size_t skip = textCodes_ ? 0 : static_cast<size_t>(30 - codeWidth_);
    const char* code = std::strlen(ARTICOLO) > skip ? ARTICOLO + skip : "";
    if (DATAINVALI[0] == '\0') std::snprintf(DATAINVALI, sizeof DATAINVALI, "        ");
    char line[160];
    std::snprintf(line, sizeof line, "%.*s %s %2.2s/%2.2s/%4.4s", codeWidth_, code, ArticleDescription, DATAINVALI + 6,
                  DATAINVALI + 4, DATAINVALI);
    std::snprintf(buffer, 80, "%.79s", line);
    std::snprintf(buffer + 80, 80, "%s", code);
    return true;
}

bool QVObjTABRILIS::FindByCode(const char* article) {
    articleSearch_ = false;
    char code[64];
    std::snprintf(code, sizeof code, textCodes_ ? "%-30s" : "%30s", article != nullptr ? article : "");
    SqlCondition condition;
    if (dateFilter_[0] != '\0')
        condition.Add("TABRILIS.CODICE='%s' AND TABRILIS.ARTICOLO='%s' AND TABRILIS.DATAINVALI='%s'", listFilter_, code,
                      dateFilter_);
    else
        condition.Add("TABRILIS.CODICE='%s' AND TABRILIS.ARTICOLO='%s' AND TABRILIS.DATAINVALI IS NULL", listFilter_,
                      code);
    if (!SelectWhere(condition, true)) return false;
    LookUpArticle();
    return true;
}

bool QVObjTABRILIS::BrowseRange(const char* from, const char* to, int key) {
    articleSearch_ = false;
    const char* low = from != nullptr ? from : "";
    const char* high = to != nullptr ? to : "";
    switch (key) {
    case 0:
    case 1:
        return articles_->BrowseRange(low, high, key);
    case 2: {
        char lower[64];
        char upper[64];
        if (textCodes_) {
            std::snprintf(lower, sizeof lower, "%-30s", std::strlen(low) > 5 ? low + 5 : "");
            std::snprintf(upper, sizeof upper, "%-30s", high);
        } else {
            std::snprintf(lower, sizeof lower, "%30s", low);
            std::snprintf(upper, sizeof upper, "%30s", high);
        }
        SqlCondition condition("TABRILIS.ARTICOLO>='%s' AND TABRILIS.ARTICOLO<='%s'", lower, upper);
        condition.Add(" AND TABRILIS.CODICE='%s'", listFilter_);
        if (OrderByOn()) condition.AddText(" ORDER BY TABRILIS.ARTICOLO");
        if (!SelectWhere(condition, false)) return false;
        LookUpArticle();
        return true;
    }
    case 3:
        return Export();
    case 4:
        return SelectWhere(SqlCondition("TABRILIS.CODICE='%s' AND (TABRILIS.PREZZO<>0 OR TABRILIS.PREZZORESO<>0)", low),
                           false);
    case 5:
        return SelectWhere(SqlCondition("TABRILIS.CODICE='%s' AND (TABRILIS.PREZZO1<>0 OR TABRILIS.PREZZO2<>0 OR "
                                        "TABRILIS.PREZZO3<>0 OR TABRILIS.PREZZO4<>0 OR TABRILIS.PREZZO5<>0 OR "
                                        "TABRILIS.PREZZO6<>0)",
                                        low),
                           false);
    default:
        return false;
    }
}

// The rows of the filtered list into a new private file, one line of 703 characters a row.
bool QVObjTABRILIS::Export() {
    exportFile_ = TempFile::Create(Folders::Private(), "TMPKM", "");
    if (exportFile_.empty()) return false;
    FILE* file = std::fopen(exportFile_.c_str(), "w");
    if (file == nullptr) return false;
    StreamNextSelection();
    if (!SelectWhere(SqlCondition("TABRILIS.CODICE='%s'", listFilter_), false)) {
        std::fclose(file);
        return false;
    }
    bool written = true;
    while (!IsEOF() && std::strcmp(CODICE, listFilter_) == 0) {
        written = std::fprintf(file, "%30.30s%8.8s%19.5f%19.5f%19.5f%19.5f%1.1s%19.5f%1.1s%8.8s%8.8s%1.1s", ARTICOLO,
                               DATAINVALI, PREZZO, BASERICARI, PERCRICARI, ARROTONDAM, TIPOFFERTA, PREZZORESO, STATO,
                               UTENTE, ULT_AGG, FLAG1) > 0 &&
                  written;
        for (int n = 0; n < Bands; ++n) {
            if (n > 0) written = std::fprintf(file, "%19.5f", DAQUAT[n]) > 0 && written;
            written = std::fprintf(file, "%19.5f%19.5f%19.5f%19.5f", AQUAT[n], PREZZOB[n], PROVAG[n], PROVCZ[n]) > 0 &&
                      written;
        }
        written = std::fputc('\n', file) != EOF && written;
        if (!QVTableRecord::Fetch()) break;
    }
    return std::fclose(file) == 0 && written;
}

bool QVObjTABRILIS::FormatPrintLine(char* buffer, int) {
    buffer[0] = '\0';
    return true;
}
