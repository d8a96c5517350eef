#pragma once
#include "db/QVObject.h"

#include <string>

// A record object without a table or bound column: a name and up to sixty values that its owner
// fills, so that the values travel wherever a record object is expected (the customisation hooks
// receive the user fields of a window in one, named after the window's layout). Every search,
// browse and write operation answers true without touching the database.
class QVObjQuery : public QVObject {
public:
    static constexpr int ObjectId = 10065;
    static constexpr int ValueCount = 60;
    // Characters of one text value (its buffer holds one more for the terminator).
    static constexpr int ValueLength = 127;
    static constexpr int TextSize = 128;

    // Registers no table and no column, copies the name, allocates the sixty text buffers and
    // clears the record.
    QVObjQuery(QVDbase* connection, const char* name);
    ~QVObjQuery() override;

    const char* GetName() const { return name_.c_str(); }
    // The values of another record of the same kind: index, both texts, texts, numbers, flag.
    void CopyValues(const QVObjQuery& other);

    // Current index -1, the two texts and the sixty texts empty, the sixty doubles 0.
    void ClearRecord() override;
    int GetKeyCount() override { return 0; }
    const char* GetBrowseTitle() override { return ""; }
    const char* GetKeyCaption(int) override { return ""; }
    const char* GetKeyMask(int) override { return ""; }
    bool WriteRecord(FILE*) override { return true; }
    bool ReadRecord(FILE*) override { return true; }
    bool FormatPrintLine(char*, int) override { return true; }
    bool RebuildIndexes() override { return true; }
    bool BrowseFrom(const char*, int) override { return true; }
    bool FormatBrowseLine(char*, int) override { return true; }
    bool FindByCode(const char*) override { return true; }
    bool BrowseRange(const char*, const char*, int) override { return true; }

    // The owner's index (-1 = none); the user fields keep their event code here: field index 0 to
    // 59 for a field exit, -1 shown, -2 saved, -3 deleted, -4 reset.
    int currentIndex = -1;
    // The two texts; the user fields keep the key of the record shown in the first.
    char text1[TextSize] = "";
    char text2[TextSize] = "";
    // Sixty text values of up to ValueLength characters, and sixty numbers.
    char* values[ValueCount] = {};
    double numbers[ValueCount] = {};
    // Set to 1 while a "Cerca+" search on a user field is offered.
    unsigned char searchFlag = 0;

private:
    std::string name_;
};
