#pragma once
#include "CodeTableRecord.h"

#include <string>

// The user-defined report layouts (table QVREPORT, company database): a code, a description and the
// name of the layout file (".FRF") in the reports folder. The search list can skip the reports
// whose layout file is missing from the folder.
class QVObjQVREPORT : public CodeTableRecord {
public:
    static constexpr int ObjectId = 10298;

    explicit QVObjQVREPORT(QVDbase* connection);

    bool FindByFile(const char* fileName);
    // With on, the search list shows only the reports whose layout file is in the folder.
    void SetReportFolder(bool on, const char* folder);
    // Whether the layout file of the name is in the folder (always, with the filter off): folder,
    // "/", the name and ".FRF" in any letter case, a regular file that can be read. A name that
    // holds a folder separator names no layout file.
    bool ReportFileExists(const char* fileName) const;
    // Skips forward over the rows whose layout file is missing; empty code and description when
    // none is left.
    bool FormatBrowseLine(char* buffer, int key) override;
    bool FormatPrintLine(char* buffer, int printKind) override;
    void ClearRecord() override;

    char CODICE[11];
    char DESCRIZION[51];
    char FILE1[9];
    char FLAG1[2];
    char STATO[2];
    char UTENTE[9];
    char ULT_AGG[9];

private:
    bool folderFilter_ = false;
    std::string folder_;
};
