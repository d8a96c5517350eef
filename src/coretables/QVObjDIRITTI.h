#pragma once
#include "db/QVTableRecord.h"

// The rights of a user (table DIRITTI): one row per user code with 1,024 one-character flags, 'S'
// where the right is granted, and the names of the rights from the message catalogue for the
// user-maintenance windows. The application keeps one object with the logged-in user's row while
// a company is open; every program asks it with HasRight.
class QVObjDIRITTI : public QVTableRecord {
public:
    static constexpr int ObjectId = 10133;
    static constexpr int RightCount = 1024;
    static constexpr int NameSlots = 574;
    static constexpr int NamedRights = 564;
    static constexpr int FirstExtraRight = 6501;
    static constexpr int LastExtraRight = 6628;

    explicit QVObjDIRITTI(QVDbase* connection);

    // Right n (0-1023): character n mod 128 of FLAGS0<n/128+1> is 'S'. False outside 0-1023.
    bool HasRight(int n) const;
    // 'S' or a blank at the right's position (0-1023), a blank at position n-6501 of MYFLAGS
    // (6501-6628); a flag text shorter than the position is first filled with blanks. The row is
    // written by the caller.
    void SetRight(int n, bool granted);
    // The name of right n below 564, else null.
    const char* GetRightName(int n) const;
    // The first right from 0 to 563 whose name equals the text in its first 30 characters; -1.
    int FindRightByName(const char* name) const;

    // Not a browse source and no record text.
    const char* GetBrowseTitle() override { return ""; }
    const char* GetKeyCaption(int) override { return ""; }
    const char* GetKeyMask(int) override { return ""; }
    bool WriteRecord(FILE*) override { return true; }
    bool ReadRecord(FILE*) override { return true; }
    bool BrowseFrom(const char*, int) override { return false; }
    bool FormatBrowseLine(char*, int) override { return false; }
    bool FindByCode(const char* code) override;
    // Selections of users: 0 the users flagged QVF1 other than the given one; 1 from the first
    // user on, up to the second when it is not blank; 2 every other user, ordered.
    bool BrowseRange(const char* text, const char* text2, int kind) override;
    void ClearRecord() override { ClearColumns(); }

    char UTENTE[9];
    char FLAGS[8][129];  // FLAGS01 to FLAGS08
    char PRIV_IA[2];
    char ULT_AGG[9];
    char QVF1[2];
    char CODAGENTE[6];
    char PRIV_RPT[2];
    char MYFLAGS[129];

private:
    void LoadRightNames();
    static void SetFlag(char* flags, int position, char value);

    char names_[NameSlots][36] = {};
};
