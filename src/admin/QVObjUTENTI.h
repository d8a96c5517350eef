#pragma once
#include "db/QVTableRecord.h"

#include <string>

// The users of the installation (table UTENTI of the common database) and the storage of their
// passwords. A user's password is kept one-way: KMXPWD holds the first 8 bytes of an Argon2id
// derivation of the password blank-padded to 8 characters, salted by the user's code, as 16
// upper-case hexadecimal digits; the history columns hold the same derivation of the last five
// passwords. Rows written earlier in the reversible form still admit their users, and are moved
// to the one-way form when they do.
class QVObjUTENTI : public QVTableRecord {
public:
    static constexpr int ObjectId = 10132;
    static constexpr int PasswordLength = 8;
    // Codes of CheckPasswordRules.
    enum Rule { Valid = 0, TooShort = 3, EqualsUserCode = 4, ClassMissing = 8 };

    // withPasswordColumn adds the older password column after DESCRIZION (PASSWORD, or PSSWORD
    // on InterBase).
    explicit QVObjUTENTI(QVDbase* connection, bool withPasswordColumn = false);

    // KMXPWD from the password buffer.
    void EncodePassword();
    // True when the text, blank-padded to 8 characters, derives to KMXPWD, or when KMXPWD holds
    // the older reversible form of that text: KMXPWD then takes the one-way form and
    // PasswordUpgraded() tells the caller to save the user.
    bool VerifyPassword(const char* text);
    bool PasswordUpgraded() const { return upgraded_; }

    // MOBPWD from the cloud password (at most 32 characters), and back as 32 characters. Empty
    // when the scramble setting is unusable (the error names the setting).
    bool EncodeMobilePassword(const char* text);
    std::string DecodeMobilePassword() const;

    // True when KMXPWD equals one of the filled history columns (an entry in the older
    // reversible form counts when it holds the same password).
    bool IsInHistory() const;
    // Puts KMXPWD into the history: the first empty of KMXPWD1 to KMXPWD4, else KMXPWD5 when
    // empty, else the oldest is dropped and KMXPWD5 takes it.
    void AddToHistory();
    // The secure-password rules: 0 valid, 3 shorter than 8 characters (or a blank among the
    // first 8), 4 equal to the user's code, 8 a required character class missing.
    int CheckPasswordRules(const char* text) const;
    // True when the password has a validity (NUMMESI) and ULT_AGG moved on by it lies before
    // today (YYYYMMDD).
    bool IsPasswordExpired(const char* today) const;

    // Marks the user an administrator (a code shorter than 8 characters is taken as the stored,
    // blank-padded code). False for a blank code.
    bool SetAdministrator(const char* code);
    // Every user in code order.
    bool SelectAll();

    // The upper-case conversion switch of the application (row 15004 of QVAPPCON): with it on,
    // the password rules need no lower-case letter.
    static void SetUpperCaseConversion(bool on);

    bool WriteRecord(FILE* stream) override;
    bool ReadRecord(FILE* stream) override;
    bool RebuildIndexes() override;
    bool BrowseFrom(const char* value, int key) override;
    bool FormatBrowseLine(char* buffer, int key) override;
    bool FindByCode(const char* code) override;
    bool BrowseRange(const char* from, const char* to, int key) override;
    void ClearRecord() override;

    char CODICE[9];
    char DESCRIZION[41];
    char PASSWORD[9];
    char STATO[2];
    char DTCREAZ[9];
    char ULT_AGG[9];
    char KMXPWD[17];
    double NUMMESI;
    char MOBUID[129];
    char MOBPWD[65];
    char MOBTYPE[2];
    char KMXPWD1[17];
    char KMXPWD2[17];
    char KMXPWD3[17];
    char KMXPWD4[17];
    char KMXPWD5[17];
    char AMMINIS_SN[2];
    char V2P_SN[2];
    char V2P_KEY[200];

    // The password being saved, filled before EncodePassword.
    char password[PasswordLength + 1];

private:
    // The one-way form of a password (blank-padded or cut to 8) for this user's code.
    std::string Derive(const char* text) const;
    // The older reversible form read back; empty when the setting is unusable.
    static std::string Unscramble(const char* stored);
    char* History(int index);
    const char* History(int index) const;

    bool upgraded_ = false;
};
