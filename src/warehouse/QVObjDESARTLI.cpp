#include "QVObjDESARTLI.h"

#include "QVObjANAMAGA.h"
#include "db/RecordSettings.h"
#include "framework/QVWTableSearch.h"
#include "vat/ExtraDescriptionLines.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

QVObjDESARTLI::QVObjDESARTLI(QVDbase* company, QVDbase* common, int codeWidth, bool numericCodes)
    : QVTableRecord(company, ObjectId),
      DescriptionLines{DESCRIZION, DESCRART01, DESCRART02, ArticleLines[0], ArticleLines[1], ArticleLines[2]},
      DisplayDescription(DESCRIZION),
      codeWidth_(std::clamp(codeWidth, 1, 30)),
      numericCodes_(numericCodes),
      extended_(ExtendedDescriptions) {
    SetTableName("DESARTLI", true);
    Column(0, "LINGUA", LINGUA);
    Column(0, "ARTICOLO", ARTICOLO);
    Column(0, "DESCRIZION", DESCRIZION);
    Column(0, "DESCRART01", DESCRART01);
    Column(0, "DESCRART02", DESCRART02);
    Column(0, "DESARCOMPL", DESARCOMPL);
    Column(0, "STATO", STATO, "S");
    Column(0, "UTENTE", UTENTE);
    Column(0, "ULT_AGG", ULT_AGG);
    RecordText({"LINGUA", "ARTICOLO", "DESCRIZION", "STATO", "UTENTE", "ULT_AGG"});
    if (extended_) DisplayDescription = DESARCOMPL;
    article_ = std::make_unique<QVObjANAMAGA>(company, common ? common : company, codeWidth_, numericCodes ? "N" : "A", 1, 6);
    std::memset(codeMask_, numericCodes ? '9' : 'X', static_cast<size_t>(codeWidth_));
    BrowseKeys(6600, {{DescriptionMask}, {codeMask_}, {DescriptionMask, 6601}});
    Indexes({{"LADESART", "CREATE INDEX LADESART ON DESARTLI (LINGUA,ARTICOLO)", &UniqueIndexes},
             {"LDDESART", "CREATE INDEX LDDESART ON DESARTLI (LINGUA,DESCRIZION)"}});
    ClearRecord();
}

QVObjDESARTLI::~QVObjDESARTLI() = default;

void QVObjDESARTLI::ClearRecord() {
    ClearColumns();
    BrowseLanguage[0] = '\0';
    ArticleDescription[0] = '\0';
    for (char* line : ArticleLines) line[0] = '\0';
    ArticleExtendedDescription[0] = '\0';
    line_ = 0;
}

void QVObjDESARTLI::SynchroniseArticle() {
    QVObjANAMAGA& article = *article_;
    if (std::strcmp(ARTICOLO, article.CODICE) != 0 && !article.FindByCode(ARTICOLO)) article.ClearRecord();
    std::snprintf(ArticleDescription, sizeof ArticleDescription, "%s", article.DESCRIZION);
    if (!extended_) return;
    std::snprintf(ArticleLines[0], sizeof ArticleLines[0], "%s", article.DESCRIZION);
    std::snprintf(ArticleLines[1], sizeof ArticleLines[1], "%s", article.DESCRART01);
    std::snprintf(ArticleLines[2], sizeof ArticleLines[2], "%s", article.DESCRART02);
    std::snprintf(ArticleExtendedDescription, sizeof ArticleExtendedDescription, "%s", article.DESARCOMPL);
}

bool QVObjDESARTLI::BrowseFrom(const char* value, int key) {
    ArticleDescription[0] = '\0';
    delegating_ = false;
    line_ = 0;
    if (key < 0 || key > 2) return false;
    if (key < 2) {
        delegating_ = true;
        bool found = article_->BrowseFrom(value, key);
        SetEndOfData(article_->IsEOF());
        return found;
    }
    const char* column = extended_ ? "DESARCOMPL" : "DESCRIZION";
    SqlCondition condition("DESARTLI.LINGUA='%s' AND DESARTLI.%s>='%s'", BrowseLanguage, column, value ? value : "");
    if (OrderByOn()) condition.Add(" ORDER BY DESARTLI.%s", column);
    if (!SelectWhere(condition, false)) return false;
    SynchroniseArticle();
    return true;
}

bool QVObjDESARTLI::Fetch() {
    ArticleDescription[0] = '\0';
    if (delegating_) {
        if (article_->Fetch()) return true;
        SetEndOfData(true);
        delegating_ = false;
        return false;
    }
    if (!QVTableRecord::Fetch()) return false;
    SynchroniseArticle();
    return true;
}

bool QVObjDESARTLI::EndExtendedLine() {
    ++line_;
    BrowseLineContinues = 1;
    int lines = CountExtraDescriptionLines(DESCRIZION, DESCRART01, DESCRART02);
    if (lines < line_) {
        line_ = 0;
        return true;
    }
    return false;
}

bool QVObjDESARTLI::FormatBrowseLine(char* buffer, int key) {
    if (key == 0 || key == 1) return article_->FormatBrowseLine(buffer, key);
    if (key != 2) return false;
    const char* code = ARTICOLO + (numericCodes_ ? 30 - codeWidth_ : 0);
    if (std::strlen(ARTICOLO) < static_cast<size_t>(30 - codeWidth_)) code = ARTICOLO;
    std::snprintf(buffer + 80, 80, "%s", code);
    // The list text holds 79 characters; the line is cut there.
    char text[256];
    if (line_ == 0) {
        std::snprintf(text, sizeof text, "%s %.*s %s", DESCRIZION, codeWidth_, code, ArticleDescription);
    } else {
        int line = std::min(line_, 2);
        std::snprintf(text, sizeof text, "%-*.*s %*.*s %s", LineWidth, LineWidth, DescriptionLines[line], codeWidth_,
                      codeWidth_, " ", DescriptionLines[3 + line]);
    }
    std::snprintf(buffer, 80, "%.79s", text);
    if (line_ == 0 && !extended_) return true;
    return EndExtendedLine();
}

bool QVObjDESARTLI::FindByCode(const char* languageAndCode) {
    const char* text = languageAndCode ? languageAndCode : "";
    char language[2] = {text[0], '\0'};
    char code[32];
    std::snprintf(code, sizeof code, numericCodes_ ? "%30.30s" : "%-30.30s", text[0] ? text + 1 : "");
    return SelectWhere(SqlCondition("DESARTLI.LINGUA='%s' AND DESARTLI.ARTICOLO='%s'", language, code), true);
}

bool QVObjDESARTLI::BrowseRange(const char* from, const char* to, int key) {
    if (key != 0 && key != 1) return false;
    delegating_ = false;
    const char* low = from ? from : "";
    const char* high = to ? to : "";
    char lowText[48];
    char highText[48];
    std::snprintf(lowText, sizeof lowText, "%40.40s", low[0] ? low + 1 : "");
    std::snprintf(highText, sizeof highText, "%40.40s", high[0] ? high + 1 : "");
    const char* column = extended_ ? "DESARCOMPL" : "DESCRIZION";
    SqlCondition condition("LINGUA>='%1.1s' AND %s>='%s' AND LINGUA<='%1.1s' AND %s<='%s'", low, column, lowText, high,
                           column, highText);
    if (OrderByOn()) condition.Add(" ORDER BY LINGUA,%s", column);
    return SelectWhere(condition, false);
}
