#pragma once
#include "QVObject.h"
#include "SqlCondition.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

// The common part of every table record class. A record class declares, in its constructor, its
// tables and its columns in the order of its data model (each column with the value ClearRecord
// gives it), the columns of its record text, its browse keys and its indexes; this base then binds
// and fetches them (QVObject), clears them, writes and reads the record text, answers the key
// count, title, captions and masks and drops and creates the indexes. The class itself writes
// only what differs from table to table: its selections, its browse and print lines and its own
// operations. See src/db/README.md.
class QVTableRecord : public QVObject {
public:
    // Forty "X": the mask of every description key.
    static const char* const DescriptionMask;

    // The record text: the object id line, then one value per line of the declared record-text
    // columns (texts "%s", numbers "%f"); false when a write fails or, reading, at end of file.
    bool WriteRecord(FILE* stream) override;
    bool ReadRecord(FILE* stream) override;
    // Every declared index: DROP INDEX name, on failure DROP INDEX TABLE.name (a failed drop is
    // no error), then its CREATE; see IndexRebuild for when it stops.
    bool RebuildIndexes() override;
    int GetKeyCount() override;
    const char* GetBrowseTitle() override;
    // Key 0 the description caption (message 2), key 1 the code caption (message 1), a further key
    // its own message; keys the class does not have: null.
    const char* GetKeyCaption(int key) override;
    const char* GetKeyMask(int key) override;

    // Every declared column to its cleared value. Record classes call it from ClearRecord.
    void ClearColumns();

protected:
    QVTableRecord(QVDbase* connection, int objectId, const char* shortName = nullptr);

    // Column declarations, in the order of the data model; cleared is the value of ClearRecord.
    // A text buffer's size counts the terminating NUL.
    template <size_t N>
    void Column(int table, const char* name, char (&text)[N], const char* cleared = "") {
        TextColumn(table, name, text, static_cast<int>(N), cleared);
    }
    void TextColumn(int table, const char* name, char* text, int size, const char* cleared = "");
    void Column(int table, const char* name, double& number, double cleared = 0);
    void Column(int table, const char* name, int32_t& number, int32_t cleared = 0);

    // The columns of the record text, by name (the first declared column of that name), in order.
    void RecordText(std::initializer_list<const char*> names);

    // Browse keys in key order: key 0 and key 1 take the standard captions, a further key the
    // text of its caption message. A class that is no browse source declares none.
    static constexpr int CodeCaption = -1;         // the code key caption on another key number
    static constexpr int DescriptionCaption = -2;  // the description key caption on another key number
    struct BrowseKey {
        const char* mask;
        int captionMessage = 0;
    };
    void BrowseKeys(int titleMessage, std::initializer_list<BrowseKey> keys);
    // Replaces the mask of a key (for masks built from the object's options).
    void SetKeyMask(int key, const char* mask);

    // Indexes in creation order. The CREATE text of an index that is unique in the data model is
    // written with "CREATE INDEX" and names the switch under which it becomes "CREATE UNIQUE INDEX"
    // (as a rule &UniqueIndexes).
    struct Index {
        const char* name;
        const char* create;
        const bool* uniqueSwitch = nullptr;
    };
    enum class IndexRebuild {
        StopAtFirstFailure,   // drop and create each in turn; the first failed CREATE ends it with false
        DropAllThenCreateAll  // every drop, then every create; true only when all succeeded
    };
    void Indexes(std::initializer_list<Index> indexes, IndexRebuild mode = IndexRebuild::StopAtFirstFailure);

    // QVObject::Select of a built condition; a condition that overflowed selects nothing.
    bool SelectWhere(const SqlCondition& condition, bool storeIdentifier);
    // QVObject::ExecuteSQL of a built statement; an overflowed one runs nothing.
    bool ExecuteBuilt(const SqlCondition& statement);
    // The connection's ORDER BY switch.
    bool OrderByOn() const;

    // Report dataset of a list print, when GraphicalReports is on: the fill mode (false,
    // headingLayout), the layout id, the title and one column per bound column (the dataset ignores
    // them once it has rows); then the caller adds its computed columns. False when off.
    bool PrepareReport(int reportId, const char* title, int headingLayout = 0);
    // A new row with this record's columns (GraphicalReports on).
    void ReportRow();

private:
    struct Declared {
        int column;  // index among QVObject's columns
        const char* name;
        void* buffer;
        int size;
        short cType;
        const char* clearedText;
        double clearedNumber;
    };
    const Declared* FindDeclared(const char* name) const;
    bool DropIndex(const char* name);

    std::vector<Declared> declared_;
    std::vector<int> recordText_;
    int titleMessage_ = 0;
    std::vector<BrowseKey> keys_;
    std::vector<Index> indexes_;
    IndexRebuild rebuild_ = IndexRebuild::StopAtFirstFailure;
};
