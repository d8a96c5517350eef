#pragma once
#include "db/QVTableRecord.h"

// The municipalities of Italy and of foreign states (table COMUNI, common database), keyed by the
// state ("  0" for Italy) and the municipality code, with the offices that serve them. STATO is
// the state here; ATTIVO is the active flag. Browses list one state: the state filter, or Italy.
class QVObjCOMUNI : public QVTableRecord {
public:
    static constexpr int ObjectId = 10081;
    static constexpr const char* HomeState = "  0";

    explicit QVObjCOMUNI(QVDbase* connection);

    bool BrowseFrom(const char* value, int key) override;
    bool FormatBrowseLine(char* buffer, int key) override;
    // The key is the state (3 characters) followed by the municipality code (4); another length
    // finds nothing without a statement.
    bool FindByCode(const char* code) override;
    bool BrowseRange(const char* from, const char* to, int key) override;
    bool FormatPrintLine(char* buffer, int printKind) override;
    void ClearRecord() override;

    char STATO[4];
    char COM[5];
    char DENCOM[51];
    char PROVCOM[6];
    char CAPCOM[6];
    double CODISTAT;
    char UFFIIDD1[4];
    char UFFIIDD2[4];
    char UFFIIDD3[4];
    char UFFIVA1[4];
    char UFFIVA2[4];
    char UFFIVA3[4];
    char UFFREG[4];
    char UFFCONC[4];
    char UFFCSERV[4];
    char UFFESPROV[4];
    char UFFESCOM[4];
    double ALIQICI;
    char COMAGG[5];
    char TERRMON[2];
    char ATTIVO[2];
    char UTENTE[9];
    char ULT_AGG[9];
    // The state whose municipalities the browses list (empty or blanks: Italy).
    char StateFilter[4] = "";

private:
    const char* BrowseState() const;
    int printLine_ = 0;
};
