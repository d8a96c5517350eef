#pragma once
#include "db/QVTableRecord.h"

#include <memory>

class QVObjQVCONFIG;
class QVObjRSCHEDUL;

// The scheduled print sessions (table TSCHEDUL, company database): which scheduled function, its
// description, when it begins and ends, how often it repeats, when it runs next, its state and its
// owner. States: 'S' scheduled, 'B' suspended, 'A' running, 'U' failed, 'T' terminated.
class QVObjTSCHEDUL : public QVTableRecord {
public:
    static constexpr int ObjectId = 10381;
    static constexpr long SessionCounter = 90022;
    static constexpr int DueSessionsKey = 10;

    // With the counter switch the object numbers new sessions from counter 90022.
    QVObjTSCHEDUL(QVDbase* connection, bool counter);
    ~QVObjTSCHEDUL() override;

    void SetProgramFilter(const char* program);
    void SetUserFilter(const char* user);
    // SESSIONE of the next number of counter 90022; false (and SESSIONE empty) when none was drawn.
    bool NewSession();
    // Deletes the current row (read by FindByCode) with its parameter rows; false without one. The
    // caller brackets it in a transaction.
    bool DeleteSession(QVObjRSCHEDUL* parameters);
    // The counter object (null without the counter switch).
    QVObjQVCONFIG* Counter() const { return counter_.get(); }

    bool BrowseFrom(const char* value, int key) override;
    bool FormatBrowseLine(char* buffer, int key) override;
    bool FindByCode(const char* session) override;
    // Keys 0 and 1 the sessions of the filters or of a program range by description; key 10 the
    // sessions due at the run moment from, latest first.
    bool BrowseRange(const char* from, const char* to, int key) override;
    bool FormatPrintLine(char* buffer, int printKind) override;
    bool WriteRecord(FILE*) override { return true; }
    bool ReadRecord(FILE*) override { return true; }
    void ClearRecord() override;

    char CODICEPGM[6];
    char SESSIONE[8];
    char DESCRIZION[61];
    char DATAINIZIO[9];
    char DATAFINE[9];
    char ORAINIZIO[6];
    double NSCHEDULA;
    char PERIODO[2];
    char GIORNI[8];
    char ORAINIESC[3];
    char ORAFIN[3];
    char TIPOSTAMP[2];
    char DATAORA[14];
    char DAPGM[2];
    char STATO[2];
    char UTENTE[9];
    char ULT_AGG[9];

private:
    char userFilter_[9] = "";
    char programFilter_[6] = "";
    std::unique_ptr<QVObjQVCONFIG> counter_;
};
