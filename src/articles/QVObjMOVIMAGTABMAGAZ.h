#pragma once
#include "db/QVTableRecord.h"

// Stock movements joined with their warehouse (tables MOVIMAG and TABMAGAZ): tells whether a
// warehouse has movements that name a location. Mode 0 declares the two tables; any other mode
// declares none. Not a browse source, no record text and no print line.
class QVObjMOVIMAGTABMAGAZ : public QVTableRecord {
public:
    static constexpr int ObjectId = 10247;

    QVObjMOVIMAGTABMAGAZ(QVDbase* connection, int mode);
    ~QVObjMOVIMAGTABMAGAZ() override;

    // True when the warehouse has at least one real movement (not of type "..") with a location
    // (neither ten blanks nor NULL); the caller reads further rows with Fetch.
    bool SelectLocationMovements(const char* warehouse);

    bool WriteRecord(FILE*) override { return true; }
    bool ReadRecord(FILE*) override { return true; }
    bool FormatPrintLine(char*, int) override { return true; }
    bool RebuildIndexes() override { return true; }
    int GetKeyCount() override { return 0; }
    const char* GetBrowseTitle() override { return ""; }
    const char* GetKeyCaption(int) override { return nullptr; }
    const char* GetKeyMask(int) override { return nullptr; }
    bool BrowseFrom(const char*, int) override { return true; }
    bool FormatBrowseLine(char*, int) override { return true; }
    bool FindByCode(const char* code) override;
    bool BrowseRange(const char*, const char*, int) override { return true; }
    void ClearRecord() override;

    int Mode() const { return mode_; }

    char ARTICOLO[31];
    char VAVEVOZED[4];
    char CODMAGAZ[4];
    char UBICAZ_SN[2];

private:
    int mode_;
};
