#pragma once
#include "db/QVTableRecord.h"

#include <cstdint>

struct QVConfigurationRow;

// The five columns and the counter operation shared by the company configuration table QVCONFIG
// and the common one QVAPPCON. A row is a switch ('S' or 'N' in STATO), a text parameter (DATA),
// or a number parameter or counter (NDATA).
class QVObjConfigTable : public QVTableRecord {
public:
    static constexpr int DescriptionWidth = 40;
    static constexpr int DataWidth = 40;

    // The number to use from counter row code, or -1 when the counter cannot be read or the
    // increment failed. The counter row holds the next number: the increment and the read of
    // its result are one step in the database, so that two workstations never get the same
    // number. Inside the caller's transaction when transactions are on.
    long GetNumber(long code);

    bool CreateTable(int tableIndex) override;
    bool WriteRecord(FILE* stream) override;
    bool ReadRecord(FILE* stream) override;
    bool RebuildIndexes() override;
    bool BrowseFrom(const char* value, int key) override;
    bool FormatBrowseLine(char* buffer, int key) override;
    // Reads the row of the code ("%ld"); a code that is not a whole number finds nothing.
    bool FindByCode(const char* code) override;
    bool BrowseRange(const char* from, const char* to, int key) override;
    void ClearRecord() override;

    int32_t CODICE = 0;
    char DESCRIZION[DescriptionWidth + 1] = "";
    char STATO[2] = "";
    char DATA[DataWidth + 1] = "";
    int32_t NDATA = 0;

protected:
    struct Layout {
        int objectId;
        const char* table;
        const char* index;
        // Whether the table's rows are listed in code order when the connection orders.
        bool ordered;
        // Whether a failed or missing counter is traced, and how often its row is looked for.
        bool traced;
        int reads;
    };
    QVObjConfigTable(QVDbase* connection, const Layout& layout);
    // The rows a new table receives, and the unique-index switch of its data.
    virtual const QVConfigurationRow* DefaultRows(int& count) const = 0;
    virtual bool UniqueIndex() const = 0;

private:
    long NotANumber(long code);
    long NoNumberFound(long code);
    void Trace(const char* format, long first, long second = 0) const;

    Layout layout_;
};
