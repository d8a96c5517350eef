#include "QVObjQVREPORT.h"

#include "db/RecordSettings.h"
#include "platform/FileLookup.h"

#include <cstdio>
#include <cstring>
#include <fstream>

QVObjQVREPORT::QVObjQVREPORT(QVDbase* connection) : CodeTableRecord(connection, ObjectId) {
    SetTableName("QVREPORT", true);
    Column(0, "CODICE", CODICE);
    Column(0, "DESCRIZION", DESCRIZION);
    Column(0, "FILE1", FILE1);
    Column(0, "FLAG1", FLAG1, "S");
    Column(0, "STATO", STATO, "S");
    Column(0, "UTENTE", UTENTE);
    Column(0, "ULT_AGG", ULT_AGG);
    BrowseKeys(44490, {{"XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX"}, {"XXXXXXXXXX"}});
    CodeAndDescription("CODICE", CODICE, "DESCRIZION", DESCRIZION);
    Indexes({{"CQVREPOR", "CREATE INDEX CQVREPOR ON QVREPORT (CODICE)", &UniqueIndexes},
             {"FQVREPOR", "CREATE INDEX FQVREPOR ON QVREPORT (FILE1)"},
             {"DQVREPOR", "CREATE INDEX DQVREPOR ON QVREPORT (DESCRIZION)"}});
    ClearRecord();
}

void QVObjQVREPORT::ClearRecord() {
    ClearColumns();
    folderFilter_ = false;
    folder_.clear();
}

bool QVObjQVREPORT::FindByFile(const char* fileName) {
    return SelectWhere(SqlCondition("FILE1='%s'", fileName ? fileName : ""), true);
}

void QVObjQVREPORT::SetReportFolder(bool on, const char* folder) {
    folderFilter_ = on;
    folder_ = on && folder ? folder : "";
}

bool QVObjQVREPORT::ReportFileExists(const char* fileName) const {
    if (!folderFilter_) return true;
    std::string name = fileName ? fileName : "";
    name.erase(name.find_last_not_of(' ') + 1);
    if (name.empty() || name.find_first_of("/\\") != std::string::npos || name == "." || name == "..") return false;
    std::string path = FileLookup::Find(folder_, name + ".FRF");
    if (path.empty() || FileLookup::IsFolder(path)) return false;
    std::ifstream file(path, std::ios::binary);
    return file.is_open();
}

bool QVObjQVREPORT::FormatBrowseLine(char* buffer, int key) {
    if (key != 0 && key != 1) return true;
    while (!IsEOF() && !ReportFileExists(FILE1)) Fetch();
    if (IsEOF()) CODICE[0] = DESCRIZION[0] = '\0';
    std::snprintf(buffer, 80, "%s %s", CODICE, DESCRIZION);
    std::snprintf(buffer + 80, 80, "%s", CODICE);
    return true;
}

bool QVObjQVREPORT::FormatPrintLine(char* buffer, int printKind) {
    if (printKind != 0 && printKind != 1) {
        std::sprintf(buffer, "%132s", "");
        return true;
    }
    char line[300];
    std::snprintf(line, sizeof line, "  %1.1s    %s  %s      %s       %s", STATO, CODICE, DESCRIZION, FLAG1, FILE1);
    std::sprintf(buffer, "%-132.132s", line);
    return true;
}
