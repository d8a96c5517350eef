#pragma once
#include "QVFile.h"

// A text file that can also be appended to, positioned, and have a line inserted or deleted.
class QVAppendFile : public QVFile {
public:
    // As QVFile; with append on every write goes to the end of the file.
    QVAppendFile(const char* path, bool append);

    // Positions the file at the byte offset from its start; false when that fails.
    bool Seek(long offset);
    // Puts the text before line n (counted from 0), or after the last line when the file has
    // exactly n lines. False, and the file unchanged, when n lies beyond that or the file cannot
    // be rewritten.
    bool InsertLine(const char* text, long n);
    // Removes line n. False, and the file unchanged, when there is no line n or the file cannot
    // be rewritten.
    bool DeleteLine(long n);

private:
    // Writes the changed file beside the original and renames it over the original, so that the
    // file is at every moment either the old one or the new one, whole. insert is null to delete.
    bool Rewrite(long n, const char* insert);
    // After the rename: the object goes on with the new file, positioned after its last line.
    void TakeOver(std::FILE* written);

    bool append_ = false;
};
