#pragma once
#include "db/CodeFormat.h"
#include "db/QVTableRecord.h"

// Reorder data per warehouse and article (table SCMINMAG): safety stock, reorder point, quantity
// and days. With the article join it reads the article's descriptions, unit and state for the
// list "Scorta Sicurezza per Vavevozed".
class QVObjSCMINMAG : public QVTableRecord {
public:
    static constexpr int ObjectId = 10181;

    QVObjSCMINMAG(QVDbase* connection, bool joinArticles, int articleCodeLength, bool numericCodes,
                  int quantityDecimals);

    void SetStateFilter(bool activeOnly, bool inactiveOnly, bool third);
    bool DeleteWarehouse(const char* warehouse);
    bool DeleteArticle(const char* article);

    // Not a browse source.
    const char* GetBrowseTitle() override { return nullptr; }
    bool BrowseFrom(const char*, int) override { return false; }
    bool FormatBrowseLine(char*, int) override { return false; }
    // The warehouse (3 characters) followed by the article code.
    bool FindByCode(const char* code) override;
    // Needs the article join: key 1 by article, key 0 by article description, by warehouse.
    bool BrowseRange(const char* from, const char* to, int key) override;
    bool FormatPrintLine(char* buffer, int printKind) override;
    void ClearRecord() override;

    char VAVEVOZED[4];
    char ARTICOLO[31];
    double SCSICUR;
    double PNTRIORD;
    double QNTRIORD;
    double GGRIORD;
    char STATO[2];
    char UTENTE[9];
    char ULT_AGG[9];
    // ANAMAGA, with the join.
    char DESCRIZION[41];
    char DESCRART01[41];
    char DESCRART02[41];
    char DESARCOMPL[121];
    char UNITAMIVEN[4];

private:
    bool extendedDescriptions_;
    CodeFormat articleCode_;
    int quantityDecimals_;
    char previousWarehouse_[4] = "";
    bool activeOnly_ = false;
    bool inactiveOnly_ = false;
    bool third_ = true;
};
