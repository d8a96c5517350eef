#pragma once
#include "db/QVTableRecord.h"

#include <memory>

class QVObjRAGGRMAG;

// The warehouses (table TABMAGAZ, company database): code, description, address, grouping and
// whether the warehouse is managed by locations and by lots. The table print has four layouts,
// chosen at construction: plain, with the address, with the grouping, or both (three lines).
class QVObjTABMAGAZ : public QVTableRecord {
public:
    static constexpr int ObjectId = 10001;

    QVObjTABMAGAZ(QVDbase* connection, bool withAddresses, bool withGroupings);
    ~QVObjTABMAGAZ() override;

    // The grouping's description into GroupingDescription and its state into GroupingState; false
    // (and both empty) when not found.
    bool LookupGrouping();
    // The grouping record, the search object of a grouping field.
    QVObjRAGGRMAG* Groupings() const { return groupings_.get(); }

    bool FormatPrintLine(char* buffer, int printKind) override;
    bool BrowseFrom(const char* value, int key) override;
    bool FormatBrowseLine(char* buffer, int key) override;
    bool FindByCode(const char* code) override;
    bool BrowseRange(const char* from, const char* to, int key) override;
    void ClearRecord() override;

    int PrintLayout() const { return layout_; }

    // The search list offers only the warehouses managed by locations.
    bool LocatedOnly = false;
    char GroupingDescription[41] = "";
    char GroupingState[2] = "";

    char CODMAGAZ[4];
    char DESCRMAGAZ[41];
    char INDIRMAGAZ[41];
    char CAPMAGAZ[6];
    char LOCALMAGAZ[26];
    char PROVIMAGAZ[3];
    char GF_MAGAZ[2];
    char CODRAGGRMA[4];
    char STATO[2];
    char UTENTE[9];
    char ULT_AGG[9];
    char PIANIF_SN[2];
    char UBICAZ_SN[2];
    char CODUBICA[11];
    char LOTTI_SN[2];
    char LONGITUDIN[21];
    char LATITUDINE[21];

private:
    void ReportLine(bool withGrouping);

    int constructedLayout_;
    int layout_ = 0;
    int printLine_ = 0;
    std::unique_ptr<QVObjRAGGRMAG> groupings_;
};
