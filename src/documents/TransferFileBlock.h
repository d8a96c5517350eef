#pragma once
#include <string>
#include <sys/types.h>
#include <vector>

// The lines one document adds to the accounting transfer files, appended all or nothing: each
// file's lines go in one write followed by a sync, and when any write fails every file is cut back
// to its length before the document. The caller holds the transfer files' lock (TransferFileLock on
// "XMOVCO.TXT") from reading the last number to the append, so that two users never write the same
// registration number or one document's lines between another's.
class TransferFileBlock {
public:
    // The registration number at the start of the last line of the file ("%7.7s" read as a
    // number), read from the end of the file; 0 when the file is missing or empty.
    static long LastNumber(const std::string& path);

    // Adds a line (the line end is added) to the block of the file.
    void AddLine(const std::string& path, const std::string& line);
    // Adds text (its lines ended already) to the block of the file.
    void AddText(const std::string& path, const std::string& text);
    bool Empty() const { return files_.empty(); }
    // Appends each file's block. False, every file as it was and failedPath naming the file that
    // could not be written, on any failure.
    bool Append(std::string& failedPath);
    // After a successful Append: every file cut back to its length before it (the document's
    // posting failed after its lines were written).
    void Undo();

private:
    struct File {
        std::string path;
        std::string block;
        off_t length = -1;
    };
    std::vector<File> files_;
};
