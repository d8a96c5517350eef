#pragma once
#include "db/QVTableRecord.h"

// The warehouse locations (table TABUBICA, company database): a place in a warehouse described
// by up to five dimensions. While the company manages locations (LocationsManaged, copied at
// construction) a location also has a description, its warehouse, the ranges of articles and
// goods groups it may hold and two blocks; otherwise only the code and the dimensions are used.
class QVObjTABUBICA : public QVTableRecord {
public:
    static constexpr int ObjectId = 10011;

    // perWarehouse: locations are identified by warehouse and code together. stockKey: the
    // stock-by-location key asked for by some windows (not offered: see GetKeyCount).
    QVObjTABUBICA(QVDbase* connection, bool perWarehouse, bool stockKey);

    // The warehouse the browse is limited to ("%3.3s"; blank: none).
    void SetWarehouseFilter(const char* warehouse);
    void SetArticleFilter(const char* article);
    // 1 the article and group may be stored in the location, 0 not, -1 no such location, -2 the
    // location is not active. A blank location checks the location already in the record; level
    // 0, 1, 2 cut the group bounds to 3, 6, 9 characters, level 3 skips the group test.
    int IsArticleAllowed(const char* article, const char* group, const char* location, int level);

    bool FormatPrintLine(char* buffer, int printKind) override;
    bool BrowseFrom(const char* value, int key) override;
    bool FormatBrowseLine(char* buffer, int key) override;
    // With locations managed: warehouse (3 characters) followed by the location code.
    bool FindByCode(const char* code) override;
    bool BrowseRange(const char* from, const char* to, int key) override;
    void ClearRecord() override;

    // Print settings of the company: the group ranges are checked (second line shows them), and
    // the names of the five dimensions (report dataset).
    bool GroupChecksPrinted = false;
    char DimensionLabels[5][26] = {};

    char CODUBICA[11];
    char PIANO[5];
    char CORRIDOIO[5];
    char FILA[5];
    char SCAFFALE[5];
    char PIANOSCAFF[5];
    char STATO[2];
    char UTENTE[9];
    char ULT_AGG[9];
    char DESCRIZION[41];
    char VAVEVOZED[4];
    char ARTINI[31];
    char ARTFIN[31];
    char GRUPPINI[10];
    char GRUPPFIN[10];
    char BLOCCOCARI[2];
    char BLOCCOSCAR[2];

private:
    void PrepareLocationReport(int reportId, const char* title);
    void LocationReportRow();

    bool perWarehouse_;
    bool stockKey_;
    bool managed_;
    char warehouse_[4] = "";
    char article_[31] = "";
    int printLine_ = 0;
};
