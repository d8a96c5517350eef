#pragma once
#include "db/QVTableRecord.h"

// The user reports (table QVRPTGR, company database): a code, description, title and short
// description, the accelerator and privilege level, the identifier of the layout in the report
// component and who owns and last changed it. The search list shows only the reports whose layout
// the component holds and whose level the viewer may see; the show-all list marks the others.
class QVObjQVRPTGR : public QVTableRecord {
public:
    static constexpr int ObjectId = 10360;
    static constexpr int PrintLineSize = 220;
    // The report-link command that asks whether a layout exists.
    static constexpr int LayoutExistsCommand = 490;

    explicit QVObjQVRPTGR(QVDbase* connection);

    // The first report of the identifier; false when none has it.
    bool SelectByReportId(long id);
    // Whether the report component holds the layout of this row's REPORTID.
    bool LayoutExists() const;
    // Whether a report of this level may be seen by the viewer: in the run list, with the
    // exact-level switch on the level is at least the viewer's, off it equals it; in the search
    // list the two cases are the other way round.
    static bool LevelVisible(const char* reportLevel, const char* viewerLevel, bool exactLevel, bool runList);

    // The viewer's report privilege, one digit ("0" after construction).
    void SetUserLevel(const char* level);
    const char* UserLevel() const { return userLevel_; }
    void SetShowAll(bool on) { showAll_ = on; }
    bool ShowAll() const { return showAll_; }
    // On when company switch 10227 is off and application option 15001 is on; read at construction.
    void SetExactLevel(bool on) { exactLevel_ = on; }
    bool ExactLevel() const { return exactLevel_; }

    bool BrowseFrom(const char* value, int key) override;
    bool FormatBrowseLine(char* buffer, int key) override;
    bool FindByCode(const char* code) override;
    bool BrowseRange(const char* from, const char* to, int key) override;
    bool FormatPrintLine(char* buffer, int printKind) override;
    void ClearRecord() override { ClearColumns(); }

    char CODICE[11];
    char DESCRIZION[51];
    char TITOLO[51];
    char DES_BREVE[21];
    char CAR_ACCEL[2];
    char PRIORITA[2];
    char MODIF_SN[2];
    char NEGAMOD_SN[2];
    int32_t REPORTID;
    char OWNER[9];
    char STATO[2];
    char UTENTE[9];
    char ULT_AGG[9];

private:
    // The column of a browse key (0 to 2); null for others.
    static const char* KeyColumn(int key);
    void AddOrderBy(SqlCondition& condition, const char* column) const;
    bool Qualifies(bool known) const;

    char userLevel_[2] = "0";
    bool showAll_ = false;
    bool exactLevel_ = false;
};
