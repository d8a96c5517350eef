#pragma once
#include "QVReportLevel.h"

#include <array>
#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

class QVObject;

// The XML dataset of a graphical report, owned by every record object. A print fills it while it
// runs: the column declarations and the rows of up to ten reports, each with its body (Corpo), an
// optional footer (Piede) and up to six detail tables hanging on the body or on the detail table
// before. Everything goes straight into temporary part files, so nothing of a print is held in
// memory; WriteFile joins the parts into one file of Windows-1252 XML on a single line and resets
// the writer (the file stays, its name is kept until the next WriteFile).
//
// Names without a suffix act on report 0 (and detail table 0); "At" takes the report first (and
// then the detail table), the detail "In" form takes the detail table of report 0. Computed column
// names are given without "CALCOLATO.". The first row of a report freezes its declarations, title,
// orientation and layout id. Rows written since a checkpoint can be dropped again.
class QVReportDataset {
public:
    static constexpr int MaxReports = 10;
    static constexpr int MaxDetails = QVReportLevel::MaxDetails;
    static constexpr int MaxParameters = QVReportLevel::MaxParameters;
    // Escaped names and values, heading texts and titles keep at most this many characters.
    static constexpr size_t TextLimit = 511;

    QVReportDataset();
    ~QVReportDataset();
    QVReportDataset(const QVReportDataset&) = delete;
    QVReportDataset& operator=(const QVReportDataset&) = delete;

    // Back to no reports and the defaults, every part file deleted; the file name stays.
    void Reset();
    bool IsSetupPending() const { return setupPending_; }
    void SetSetupPending(bool pending) { setupPending_ = pending; }

    // Ignored once report 0 has rows.
    void SetFillMode(bool automatic, int headingLayout);
    bool IsAutomatic() const { return automatic_; }
    int GetHeadingLayout() const { return headingLayout_; }

    // Title, orientation and layout id of a report; ignored once it has rows.
    void SetTitle(const char* title) { SetTitleAt(0, title); }
    void SetTitleAt(int report, const char* title);
    void SetLandscape(bool landscape) { SetLandscapeAt(0, landscape); }
    void SetLandscapeAt(int report, bool landscape);
    void SetReportId(int id) { SetReportIdAt(0, id); }
    void SetReportIdAt(int report, int id);
    int GetReportId(int report = 0) const;

    // The next report (last report + 1) with its layout id and title; nothing when ten exist.
    void AddReport(int id, const char* title);
    void AddReportOriented(int id, const char* title, bool landscape);
    // Id, title and orientation of the file when it holds several reports; ignored once report 0
    // has rows.
    void SetMasterReport(int id, const char* title, bool landscape);
    // The report's DATAMEMBER; a blank name changes nothing.
    void SetDataMember(int report, const char* name);
    void SetCopies(int copies);
    void EnableRegisterParameters(bool on);
    // The register heading and numbering year only when not blank; the first page always.
    void SetRegisterData(const char* heading, const char* year, long firstPage);
    // Each text only when not blank, so a blank one keeps what was set; the year keeps 7 characters.
    void SetHeadingTexts(const char* year, const char* unused, const char* title, const char* line1,
                         const char* line2);
    void SetHeadingTitle(const char* year, const char* title);
    void SetHeadingTitleLine1(const char* year, const char* title, const char* line1);

    // Assembles the dataset file and resets; false when the file cannot be made.
    bool WriteFile();
    // The path of the last file WriteFile assembled (empty when none).
    const std::string& GetFileName() const { return fileName_; }

    // Parameters, at most 16 a report; true when stored.
    bool AddStringParameter(const char* name, long id, const char* text) { return AddStringParameterAt(0, name, id, text); }
    bool AddStringParameterAt(int report, const char* name, long id, const char* text);
    bool AddDoubleParameter(const char* name, long id, double value) { return AddDoubleParameterAt(0, name, id, value); }
    bool AddDoubleParameterAt(int report, const char* name, long id, double value);
    bool AddLongParameter(const char* name, long id, long value) { return AddLongParameterAt(0, name, id, value); }
    bool AddLongParameterAt(int report, const char* name, long id, long value);
    // date: eight characters YYYYMMDD.
    bool AddDateParameter(const char* name, long id, const char* date) { return AddDateParameterAt(0, name, id, date); }
    bool AddDateParameterAt(int report, const char* name, long id, const char* date);

    // Body columns: the record's bound columns ("TABLE.COLUMN", or "<prefix>.COLUMN"), or a computed
    // column of type 0 text (size characters), 1 double (size decimals), 2 integer, 3 date, 4 time.
    bool DefineColumns(const QVObject* record) { return DefineColumnsAt(0, record); }
    bool DefineColumnsAt(int report, const QVObject* record);
    bool DefineColumnsAs(const QVObject* record, const char* prefix) { return DefineColumnsAsAt(0, record, prefix); }
    bool DefineColumnsAsAt(int report, const QVObject* record, const char* prefix);
    bool AddColumn(const char* name, int type, int size) { return AddColumnAt(0, name, type, size); }
    bool AddColumnAt(int report, const char* name, int type, int size);

    // Closes the current body row and opens the next, numbered in CALCOLATO.ID_Riga.
    bool NewRow(int report, int unused = 0);
    bool WriteRecord(const QVObject* record) { return WriteRecordAt(0, record); }
    bool WriteRecordAt(int report, const QVObject* record);
    bool WriteRecordAs(const QVObject* record, const char* prefix) { return WriteRecordAsAt(0, record, prefix); }
    bool WriteRecordAsAt(int report, const QVObject* record, const char* prefix);
    // A value that is empty or blank writes nothing.
    bool SetString(const char* name, const char* text) { return SetStringAt(0, name, text); }
    bool SetStringAt(int report, const char* name, const char* text);
    bool SetDouble(const char* name, double value) { return SetDoubleAt(0, name, value); }
    bool SetDoubleAt(int report, const char* name, double value);
    bool SetLong(const char* name, long value) { return SetLongAt(0, name, value); }
    bool SetLongAt(int report, const char* name, long value);
    int GetRowCount(int report = 0) const;

    // Footer (Piede): declarations are taken also after the first row.
    bool AddFooterColumn(const char* name, int type, int size) { return AddFooterColumnAt(0, name, type, size); }
    bool AddFooterColumnAt(int report, const char* name, int type, int size);
    bool SetFooterString(const char* name, const char* text) { return SetFooterStringAt(0, name, text); }
    bool SetFooterStringAt(int report, const char* name, const char* text);
    bool SetFooterDouble(const char* name, double value) { return SetFooterDoubleAt(0, name, value); }
    bool SetFooterDoubleAt(int report, const char* name, double value);
    bool SetFooterLong(const char* name, long value) { return SetFooterLongAt(0, name, value); }
    bool SetFooterLongAt(int report, const char* name, long value);

    // Detail tables 0-5, opened in their order; masterIsBody hangs a table other than 0 on the body.
    bool DefineDetailColumns(const QVObject* record) { return DefineDetailColumnsAt(0, 0, record, false); }
    bool DefineDetailColumnsIn(int detail, const QVObject* record, bool masterIsBody = false) {
        return DefineDetailColumnsAt(0, detail, record, masterIsBody);
    }
    bool DefineDetailColumnsAt(int report, int detail, const QVObject* record, bool masterIsBody = false);
    bool AddDetailColumn(const char* name, int type, int size) { return AddDetailColumnAt(0, 0, name, type, size, false); }
    bool AddDetailColumnIn(int detail, const char* name, int type, int size, bool masterIsBody = false) {
        return AddDetailColumnAt(0, detail, name, type, size, masterIsBody);
    }
    bool AddDetailColumnAt(int report, int detail, const char* name, int type, int size, bool masterIsBody = false);
    // master 0: the current row of the parent table.
    bool NewDetailRow(long master) { return NewDetailRowAt(0, 0, master); }
    bool NewDetailRowIn(int detail, long master) { return NewDetailRowAt(0, detail, master); }
    bool NewDetailRowAt(int report, int detail, long master);
    bool WriteDetailRecord(const QVObject* record) { return WriteDetailRecordAt(0, 0, record); }
    bool WriteDetailRecordIn(int detail, const QVObject* record) { return WriteDetailRecordAt(0, detail, record); }
    bool WriteDetailRecordAt(int report, int detail, const QVObject* record);
    bool SetDetailString(const char* name, const char* text) { return SetDetailStringAt(0, 0, name, text); }
    bool SetDetailStringIn(int detail, const char* name, const char* text) { return SetDetailStringAt(0, detail, name, text); }
    bool SetDetailStringAt(int report, int detail, const char* name, const char* text);
    bool SetDetailDouble(const char* name, double value) { return SetDetailDoubleAt(0, 0, name, value); }
    bool SetDetailDoubleIn(int detail, const char* name, double value) { return SetDetailDoubleAt(0, detail, name, value); }
    bool SetDetailDoubleAt(int report, int detail, const char* name, double value);
    bool SetDetailLong(const char* name, long value) { return SetDetailLongAt(0, 0, name, value); }
    bool SetDetailLongIn(int detail, const char* name, long value) { return SetDetailLongAt(0, detail, name, value); }
    bool SetDetailLongAt(int report, int detail, const char* name, long value);
    int GetDetailRowCount(int report, int detail) const;

    // The checkpoint at the beginning of the current body row; returns the number to roll back to.
    int SaveCheckpoint(int report = 0);
    // The checkpoint is taken by the next NewRow; returns the number that row will get.
    int MarkCheckpoint(int report = 0);
    // Drops every row written since the checkpoint of that row number; false when it is not the
    // checkpoint's.
    bool RollbackRows(int row) { return RollbackRowsAt(0, row); }
    bool RollbackRowsAt(int report, int row);

    // The text as it may stand in the dataset: trailing blanks cut, the XML specials as entities,
    // tab, line feed and carriage return as character references, other control characters and the
    // bytes the code page leaves unassigned left out, a well-formed reference to a character XML
    // allows ("&#xE0;") kept, any other '&' escaped. At most 511 characters, cut only between whole
    // characters or entities.
    static std::string EscapeXmlText(std::string_view text);
    // The same in place in a buffer of size bytes (at most 511 characters); returns the new length.
    static int EscapeXmlText(char* text, size_t size);

private:
    struct Report {
        std::unique_ptr<QVReportLevel> level;
        int id = 0;
        std::string title;  // escaped
        bool landscape = true;
        int rows = 0;
        std::array<int, MaxDetails> detailRows{};
        bool rowsBegun = false;
    };
    enum class Part { Data, Footer, Detail };

    static bool ValidReport(int report) { return report >= 0 && report < MaxReports; }
    static bool ValidDetail(int detail) { return detail >= 0 && detail < MaxDetails; }
    bool Frozen(int report) const;
    QVReportLevel* Level(int report) const;
    // The level of the report, creating report 0 when it has none yet.
    QVReportLevel* Declarable(int report);
    QVReportLevel* CreateLevel(int report);
    QVReportLevel* BodyLevel(int report);
    QVReportDetailTable* Detail(int report, int detail) const;
    QVReportDetailTable* OpenDetail(int report, int detail, bool masterIsBody);
    void OpenSchema(QVReportLevel& level);
    bool AddParameter(int report, QVReportParameter parameter);
    bool DeclareRecord(QVReportPart& part, const QVObject* record, const char* prefix);
    static void DeclareComputed(QVReportPart& part, const char* name, int type, int size);
    bool WriteRecordTo(QVReportPart& part, const QVObject* record, const char* prefix);
    static bool WriteValue(QVReportPart& part, std::string_view name, std::string_view value);
    bool WriteComputed(int report, int detail, Part where, const char* name, std::string_view value);
    QVReportPart* ValuePart(int report, int detail, Part where);
    void BeginFooterRow(QVReportLevel& level);
    void TakeCheckpoint(int report);

    // Assembly.
    void WriteHeadingTable(std::FILE* out, bool schema, int id) const;
    void WriteRegisterParameters(std::FILE* out) const;
    static void WriteParameters(std::FILE* out, const QVReportLevel* level);
    void WriteReport(std::FILE* out, int report);
    static void FinishData(QVReportLevel& level, const Report& slot);

    std::array<Report, MaxReports> reports_;
    int lastReport_ = 0;
    std::string fileName_;
    std::string year_;
    std::string title_;
    std::string line1_;
    std::string line2_;
    std::string registerHeading_;
    int outerId_ = 0;
    std::string outerTitle_;
    bool outerLandscape_ = true;
    bool registerParameters_ = false;
    int numberingYear_ = 0;
    long firstPage_ = 0;
    int copies_ = 0;
    bool automatic_ = true;
    int headingLayout_ = 0;
    bool setupPending_ = true;
};
