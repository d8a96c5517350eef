#include "QVObjBARCODE.h"

#include "db/QVDbase.h"
#include "db/QVReportDataset.h"
#include "db/RecordSettings.h"
#include "warehouse/QVObjANAMAGA.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>

QVObjBARCODE::QVObjBARCODE(QVDbase* company, QVDbase* common, int articleCodeLength, const char* articleCodeKind,
                           int barcodeMaskLength)
    : QVTableRecord(company, ObjectId), extendedDescriptions_(ExtendedDescriptions) {
    std::memset(barcodeMask_, 'X', static_cast<size_t>(std::clamp(barcodeMaskLength, 0, 63)));
    SetTableName("BARCODE", true);
    SetTableName("ANAMAGA", false);
    Column(0, "CODICE", CODICE);
    Column(0, "BARCODE", BARCODE);
    Column(0, "STATO", STATO, "S");
    Column(0, "UTENTE", UTENTE);
    Column(0, "ULT_AGG", ULT_AGG);
    RecordText({"CODICE", "BARCODE", "STATO", "UTENTE", "ULT_AGG"});
    BrowseKeys(3900, {{nullptr}, {nullptr}, {barcodeMask_, 3901}});
    Indexes({{"CBBARCOD", "CREATE INDEX CBBARCOD ON BARCODE (CODICE,BARCODE)", &UniqueIndexes},
             {"BBARCODE", "CREATE INDEX BBARCODE ON BARCODE (BARCODE)"}});
    article_.reset(new (std::nothrow) QVObjANAMAGA(company, common, articleCodeLength, articleCodeKind, 1, 6));
    ClearRecord();
}

QVObjBARCODE::~QVObjBARCODE() = default;

void QVObjBARCODE::ClearRecord() {
    if (article_) article_->ClearRecord();
    ClearColumns();
    delegated_ = false;
}

const char* QVObjBARCODE::GetKeyMask(int key) {
    if ((key == 0 || key == 1) && article_) return article_->GetKeyMask(key);
    return QVTableRecord::GetKeyMask(key);
}

// The article of the current row, unless the article record holds it already.
void QVObjBARCODE::LoadArticle() {
    if (!article_ || std::strcmp(article_->CODICE, CODICE) == 0) return;
    if (!article_->FindByCode(CODICE)) article_->ClearRecord();
}

// Selects with the join to the articles; the row found is addressed by its article and bar code
// alone, so that Update, Delete and Lock name the bar-code row and nothing else.
bool QVObjBARCODE::SelectRow(const SqlCondition& condition, const char* code, const char* barcode) {
    if (!SelectWhere(condition, false)) return false;
    SqlCondition identifier("BARCODE.CODICE='%s' AND BARCODE.BARCODE='%s'", code, barcode);
    if (identifier.Overflowed()) return false;
    SetUniqueIdentifier(identifier.Text());
    return true;
}

bool QVObjBARCODE::SelectByBarcode(const char* barcodeIn) {
    // Bar codes are stored left-aligned: a code shorter than 21 characters is padded on the right.
    char barcode[32];
    std::snprintf(barcode, sizeof barcode, "%-21.21s", barcodeIn ? barcodeIn : "");
    if (!SelectWhere(SqlCondition("BARCODE.BARCODE='%s'AND BARCODE.CODICE=ANAMAGA.CODICE", barcode), false))
        return false;
    std::string code = CODICE;
    std::string stored = BARCODE;
    SetUniqueIdentifier(SqlCondition("BARCODE.CODICE='%s' AND BARCODE.BARCODE='%s'", code.c_str(), stored.c_str()));
    if (article_ && !article_->FindByCode(CODICE)) article_->ClearRecord();
    return true;
}

bool QVObjBARCODE::FindByCode(const char* text) {
    const char* value = text ? text : "";
    char code[31];
    char barcode[32];
    std::snprintf(code, sizeof code, "%.30s", value);
    std::snprintf(barcode, sizeof barcode, "%-21.21s", std::strlen(value) > 30 ? value + 30 : "");
    SqlCondition condition("BARCODE.CODICE='%30s' AND BARCODE.BARCODE='%s' AND BARCODE.CODICE=ANAMAGA.CODICE", code,
                           barcode);
    char stored[31];
    std::snprintf(stored, sizeof stored, "%30s", code);
    if (!SelectRow(condition, stored, barcode)) return false;
    char article[31];
    std::snprintf(article, sizeof article, "%30.30s", value);
    if (article_ && !article_->FindByCode(article)) article_->ClearRecord();
    return true;
}

bool QVObjBARCODE::SelectArticleRange(const char* from, const char* to) {
    // Joined to the articles: without the join every bar code would come once per article.
    return SelectWhere(SqlCondition("BARCODE.CODICE>='%s' AND BARCODE.CODICE<='%s' AND BARCODE.CODICE=ANAMAGA.CODICE",
                                    from ? from : "", to ? to : ""),
                       false);
}

bool QVObjBARCODE::DeleteArticle(const char* article) {
    QVDbase* db = GetConnection();
    db->BeginTransaction();
    if (!ExecuteBuilt(SqlCondition("DELETE FROM BARCODE WHERE CODICE='%s'", article ? article : ""))) {
        db->RollbackTransaction();
        return false;
    }
    return !db->InTransaction() || db->CommitTransaction();
}

bool QVObjBARCODE::DeleteBarcode(const char* article, const char* barcode) {
    return ExecuteBuilt(SqlCondition("DELETE FROM BARCODE WHERE CODICE='%s' AND BARCODE='%s'", article ? article : "",
                                     barcode ? barcode : ""));
}

// ---------------------------------------------------------------- browses

bool QVObjBARCODE::BrowseFrom(const char* value, int key) {
    delegated_ = false;
    if ((key == 0 || key == 1) && article_) {
        delegated_ = true;
        if (IsActiveRowFilterSet()) article_->SetActiveRowFilter(0);
        ClearActiveRowFilter();
        bool found = article_->BrowseFrom(value, key);
        SetEndOfData(article_->IsEOF());
        return found;
    }
    if (key != 2) return false;
    SqlCondition condition;
    condition.AddText(" BARCODE.CODICE=ANAMAGA.CODICE");
    if (IsActiveRowFilterSet()) condition.AddText(" AND ANAMAGA.STATO='S'");
    ClearActiveRowFilter();
    condition.Add(" AND BARCODE.BARCODE>='%s' ORDER BY BARCODE.BARCODE", value ? value : "");
    return SelectWhere(condition, false);
}

bool QVObjBARCODE::Fetch() {
    if (delegated_) {
        if (article_->Fetch()) return true;
        SetEndOfData(true);
        delegated_ = false;
        return false;
    }
    if (!QVTableRecord::Fetch()) return false;
    LoadArticle();
    return true;
}

bool QVObjBARCODE::FormatBrowseLine(char* buffer, int key) {
    if (key == 0 || key == 1) return article_ && article_->FormatBrowseLine(buffer, key);
    if (key != 2) return false;
    std::snprintf(buffer, 80, "%s %s", BARCODE, CODICE);
    std::snprintf(buffer + 80, 80, "%s", CODICE);
    return true;
}

bool QVObjBARCODE::BrowseRange(const char* fromIn, const char* toIn, int key) {
    delegated_ = false;
    printedArticle_[0] = '\0';
    const char* from = fromIn ? fromIn : "";
    const char* to = toIn ? toIn : "";
    SqlCondition condition;
    switch (key) {
    case 0:
        condition.Add("BARCODE.CODICE=ANAMAGA.CODICE AND ANAMAGA.DESCRIZION>='%s' AND ANAMAGA.DESCRIZION<='%s' ORDER BY "
                      "ANAMAGA.DESCRIZION",
                      from, to);
        break;
    case 1:
        condition.Add("BARCODE.CODICE>='%s' AND BARCODE.CODICE<='%s' AND BARCODE.CODICE=ANAMAGA.CODICE ORDER BY "
                      "BARCODE.CODICE,BARCODE.BARCODE",
                      from, to);
        break;
    case 2:
        condition.Add("BARCODE.BARCODE>='%s' AND BARCODE.BARCODE<='%s' AND BARCODE.CODICE=ANAMAGA.CODICE ORDER BY "
                      "BARCODE.BARCODE",
                      from, to);
        break;
    default:
        return false;
    }
    if (!SelectWhere(condition, false)) return false;
    LoadArticle();
    return true;
}

// ---------------------------------------------------------------- list print

bool QVObjBARCODE::FormatPrintLine(char* buffer, int) {
    char part[400] = "";
    if (article_) {
        if (extendedDescriptions_) {
            std::snprintf(part, sizeof part, "%.*s %120.120s", article_->GetCodeWidth(), article_->ShownCode(),
                          article_->DESARCOMPL);
        } else {
            char line[200] = "";
            article_->FormatBrowseLine(line, 0);
            std::snprintf(part, sizeof part, "%s", line);
        }
    }
    QVReportDataset* dataset = GetReportDataset();
    if (PrepareReport(extendedDescriptions_ ? 1457 : 1452,
                      extendedDescriptions_ ? "Codici a Barre Estesi" : "Codici a Barre")) {
        dataset->AddColumn("CodiceArticoloVavevozedCalcolato", 0, 30);
        dataset->AddColumn("DescrizioneArticoloVavevozed", 0, 40);
        dataset->AddColumn("DescrizioneArticoloVavevozed2", 0, 40);
        dataset->AddColumn("DescrizioneArticoloVavevozed3", 0, 40);
        dataset->AddColumn("DescrizioneArticoloVavevozedEstesa", 0, 120);
        ReportRow();
    }
    if (std::strcmp(CODICE, printedArticle_) != 0) {
        std::snprintf(printedArticle_, sizeof printedArticle_, "%s", CODICE);
        if (GraphicalReports && dataset && article_) {
            dataset->SetString("CodiceArticoloVavevozedCalcolato", article_->ShownCode());
            dataset->SetString("DescrizioneArticoloVavevozed", article_->DESCRIZION);
            dataset->SetString("DescrizioneArticoloVavevozed2", article_->DESCRART01);
            dataset->SetString("DescrizioneArticoloVavevozed3", article_->DESCRART02);
            dataset->SetString("DescrizioneArticoloVavevozedEstesa", article_->DESARCOMPL);
        }
    } else {
        std::memset(part, ' ', std::strlen(part));
    }
    std::sprintf(buffer, "%s %s", part, BARCODE);
    return true;
}
