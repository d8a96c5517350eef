#pragma once
#include <string>

// An exclusive lock on a transfer file shared by every user of the company: while it is held, no
// other export (in this or another process) reads the file's last number or writes to it. It is an
// advisory lock of the open file description, so closing other descriptors of the same file (the
// readers and writers of the export) does not release it. The file is created when missing.
class TransferFileLock {
public:
    // Waits for the lock; Held() tells whether it was taken.
    explicit TransferFileLock(const std::string& path);
    ~TransferFileLock();
    TransferFileLock(const TransferFileLock&) = delete;
    TransferFileLock& operator=(const TransferFileLock&) = delete;

    bool Held() const { return held_; }

private:
    int fd_ = -1;
    bool held_ = false;
};
