#include "QVObjUTENTI.h"

#include "DateFunctions.h"
#include "IndexBuilder.h"
#include "MobilePasswordScramble.h"
#include "QVObjQVAPPCON.h"
#include "TextFunctions.h"
#include "db/QVDbase.h"
#include "db/TextAndAmount.h"

#include <cstdio>
#include <cstring>
#include <sodium.h>

namespace {

bool upperCaseConversion = false;

constexpr size_t StoredLength = 16;
constexpr size_t MobileLength = 32;
constexpr size_t MobileChunks = 4;
constexpr const char* Specials = "@.!;*:-_$()";

// The password as it is stored: blank-padded or cut to 8 characters.
std::string Padded8(const char* text)
{
    std::string padded(text != nullptr ? text : "");
    padded.resize(QVObjUTENTI::PasswordLength, ' ');
    return padded;
}

bool SameStored(const std::string& derived, const char* stored)
{
    return derived.size() == StoredLength && std::strlen(stored) == StoredLength &&
           sodium_memcmp(derived.data(), stored, StoredLength) == 0;
}

void Store(char* column, const std::string& value)
{
    std::snprintf(column, StoredLength + 1, "%s", value.c_str());
}

} // namespace

QVObjUTENTI::QVObjUTENTI(QVDbase* connection, bool withPasswordColumn) : QVTableRecord(connection, ObjectId)
{
    SetTableName("UTENTI", true);
    Column(0, "CODICE", CODICE);
    Column(0, "DESCRIZION", DESCRIZION);
    if (withPasswordColumn)
        Column(0, connection->DbmsBeginsWith("InterBase") ? "PSSWORD" : "PASSWORD", PASSWORD);
    Column(0, "STATO", STATO, "S");
    Column(0, "DTCREAZ", DTCREAZ);
    Column(0, "ULT_AGG", ULT_AGG);
    Column(0, "KMXPWD", KMXPWD);
    Column(0, "NUMMESI", NUMMESI);
    Column(0, "MOBUID", MOBUID);
    Column(0, "MOBPWD", MOBPWD);
    Column(0, "MOBTYPE", MOBTYPE);
    Column(0, "KMXPWD1", KMXPWD1);
    Column(0, "KMXPWD2", KMXPWD2);
    Column(0, "KMXPWD3", KMXPWD3);
    Column(0, "KMXPWD4", KMXPWD4);
    Column(0, "KMXPWD5", KMXPWD5);
    Column(0, "AMMINIS_SN", AMMINIS_SN, "N");
    Column(0, "V2P_SN", V2P_SN, "N");
    Column(0, "V2P_KEY", V2P_KEY);
    BrowseKeys(21870, {{"XXXXXXXX", 21871}});
    PASSWORD[0] = '\0';
    ClearRecord();
}

void QVObjUTENTI::ClearRecord()
{
    ClearColumns();
    PASSWORD[0] = '\0';
    password[0] = '\0';
    upgraded_ = false;
}

void QVObjUTENTI::SetUpperCaseConversion(bool on)
{
    upperCaseConversion = on;
}

// Argon2id with the interactive limits of the library; the salt is a hash of the user's code, so
// that one user's password derives to the same value every time (the history compares values)
// while two users with one password store different values.
std::string QVObjUTENTI::Derive(const char* text) const
{
    if (sodium_init() < 0)
        return std::string();
    std::string padded = Padded8(text);
    std::string context = "telvo UTENTI " + Trimmed(CODICE);
    unsigned char salt[crypto_pwhash_SALTBYTES];
    crypto_generichash(salt, sizeof salt, reinterpret_cast<const unsigned char*>(context.data()), context.size(),
                       nullptr, 0);
    unsigned char derived[crypto_pwhash_BYTES_MIN < 16 ? 16 : crypto_pwhash_BYTES_MIN];
    if (crypto_pwhash(derived, sizeof derived, padded.data(), padded.size(), salt, crypto_pwhash_OPSLIMIT_INTERACTIVE,
                      crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13) != 0)
        return std::string();
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    for (size_t i = 0; i < StoredLength / 2; ++i) {
        out += digits[derived[i] >> 4];
        out += digits[derived[i] & 0x0F];
    }
    return out;
}

std::string QVObjUTENTI::Unscramble(const char* stored)
{
    std::optional<MobilePasswordScramble> scramble = MobilePasswordScramble::FromSetting();
    if (!scramble || IsBlank(stored))
        return std::string();
    return scramble->UnscrambleChunk(stored);
}

void QVObjUTENTI::EncodePassword()
{
    Store(KMXPWD, Derive(password));
}

bool QVObjUTENTI::VerifyPassword(const char* text)
{
    upgraded_ = false;
    std::string derived = Derive(text);
    if (derived.empty())
        return false;
    if (SameStored(derived, KMXPWD))
        return true;
    std::string older = Unscramble(KMXPWD);
    if (older.size() != PasswordLength || older != Padded8(text))
        return false;
    Store(KMXPWD, derived);
    upgraded_ = true;
    return true;
}

bool QVObjUTENTI::EncodeMobilePassword(const char* text)
{
    std::optional<MobilePasswordScramble> scramble = MobilePasswordScramble::FromSetting();
    if (!scramble)
        return false;
    std::string padded(text != nullptr ? text : "");
    padded.resize(MobileLength, ' ');
    std::string digits;
    for (size_t chunk = 0; chunk < MobileChunks; ++chunk)
        digits += scramble->ScrambleChunk(padded.substr(chunk * PasswordLength, PasswordLength));
    std::snprintf(MOBPWD, sizeof MOBPWD, "%s", digits.c_str());
    return true;
}

std::string QVObjUTENTI::DecodeMobilePassword() const
{
    std::optional<MobilePasswordScramble> scramble = MobilePasswordScramble::FromSetting();
    if (!scramble)
        return std::string();
    std::string stored(MOBPWD);
    std::string text;
    for (size_t chunk = 0; chunk < MobileChunks; ++chunk) {
        std::string digits = chunk * StoredLength < stored.size() ? stored.substr(chunk * StoredLength, StoredLength) : "";
        std::string part = scramble->UnscrambleChunk(digits);
        part.resize(PasswordLength, ' ');
        text += part;
    }
    return text;
}

char* QVObjUTENTI::History(int index)
{
    char* columns[] = {KMXPWD1, KMXPWD2, KMXPWD3, KMXPWD4, KMXPWD5};
    return columns[index];
}

const char* QVObjUTENTI::History(int index) const
{
    const char* columns[] = {KMXPWD1, KMXPWD2, KMXPWD3, KMXPWD4, KMXPWD5};
    return columns[index];
}

bool QVObjUTENTI::IsInHistory() const
{
    for (int i = 0; i < 5; ++i)
        if (!IsBlank(History(i)) && std::strcmp(History(i), KMXPWD) == 0)
            return true;
    // An entry in the older reversible form holds its password: it counts when that password
    // derives to the value being saved.
    for (int i = 0; i < 5; ++i) {
        std::string older = Unscramble(History(i));
        if (older.size() == PasswordLength && SameStored(Derive(older.c_str()), KMXPWD))
            return true;
    }
    return false;
}

void QVObjUTENTI::AddToHistory()
{
    for (int i = 0; i < 5; ++i) {
        if (IsBlank(History(i))) {
            std::snprintf(History(i), StoredLength + 1, "%s", KMXPWD);
            return;
        }
    }
    for (int i = 0; i < 4; ++i)
        std::memcpy(History(i), History(i + 1), StoredLength + 1);
    std::snprintf(History(4), StoredLength + 1, "%s", KMXPWD);
}

int QVObjUTENTI::CheckPasswordRules(const char* text) const
{
    std::string candidate(text != nullptr ? text : "");
    int code = Valid;
    if (candidate.size() < PasswordLength || candidate.substr(0, PasswordLength).find(' ') != std::string::npos)
        code = TooShort;
    std::string user = TrimmedRight(CODICE);
    if (!user.empty() && candidate == user)
        code = EqualsUserCode;
    bool upper = false;
    bool lower = false;
    bool digit = false;
    bool special = false;
    for (char c : candidate.substr(0, PasswordLength)) {
        upper = upper || (c >= 'A' && c <= 'Z');
        lower = lower || (c >= 'a' && c <= 'z');
        digit = digit || (c >= '0' && c <= '9');
        special = special || (c != '\0' && std::strchr(Specials, c) != nullptr);
    }
    if (!upper || (!lower && !upperCaseConversion) || !digit || !special)
        code = ClassMissing;
    return code;
}

bool QVObjUTENTI::IsPasswordExpired(const char* today) const
{
    int months = static_cast<int>(NUMMESI);
    if (months <= 0 || today == nullptr)
        return false;
    char expiry[9];
    std::snprintf(expiry, sizeof expiry, "%.8s", ULT_AGG);
    AddMonthsToDate(expiry, months);
    return std::strncmp(expiry, today, 8) < 0;
}

bool QVObjUTENTI::SetAdministrator(const char* code)
{
    if (IsBlank(code))
        return false;
    return ExecuteBuilt(SqlCondition("UPDATE UTENTI SET AMMINIS_SN='S' WHERE CODICE='%-8.8s'", code));
}

bool QVObjUTENTI::SelectAll()
{
    return SelectWhere(SqlCondition("1=1 ORDER BY CODICE"), false);
}

bool QVObjUTENTI::WriteRecord(FILE*)
{
    return true;
}

bool QVObjUTENTI::ReadRecord(FILE*)
{
    return true;
}

bool QVObjUTENTI::RebuildIndexes()
{
    return IndexBuilder::Rebuild(*this, "UTENTI", "CUTENTI", "CODICE", QVObjQVAPPCON::IsUniqueIndex());
}

bool QVObjUTENTI::BrowseFrom(const char* value, int)
{
    SqlCondition condition("CODICE>='%s'", value != nullptr ? value : "");
    if (OrderByOn())
        condition.AddText(" ORDER BY CODICE");
    return SelectWhere(condition, false);
}

bool QVObjUTENTI::FormatBrowseLine(char* buffer, int)
{
    std::snprintf(buffer, 80, "%8.8s %40.40s", CODICE, DESCRIZION);
    std::snprintf(buffer + 80, 80, "%s", CODICE);
    return true;
}

bool QVObjUTENTI::FindByCode(const char* code)
{
    return SelectWhere(SqlCondition("CODICE='%s'", code != nullptr ? code : ""), true);
}

bool QVObjUTENTI::BrowseRange(const char* from, const char* to, int)
{
    SqlCondition condition("CODICE>='%s' AND CODICE<='%s'", from != nullptr ? from : "", to != nullptr ? to : "");
    if (OrderByOn())
        condition.AddText(" ORDER BY CODICE");
    return SelectWhere(condition, false);
}
