#pragma once
#include <string>

class QVDbase;
class QVObjQVCONFIG;

// The code of a new customer, supplier or prospect under automatic numbering: one more than the
// highest code among the ledger sub-accounts and the partners (of every kind), numeric or after a
// typed prefix, in the company's code width. A code that no longer fits the width is refused.
class PartnerCodeNumbering {
public:
    enum class Outcome { Given, NoPrefix, Full, Failed };
    struct Result {
        Outcome outcome = Outcome::Failed;
        // The new code as shown (numeric: zero-padded to the width; prefix and number otherwise).
        std::string code;
    };

    // The numbering lock: the configuration row 12, locked and updated unchanged in the caller's
    // transaction, so that every other save of a new partner waits for its commit. True when the row
    // is held (or the company has none); false when it could not be locked or written.
    static bool TakeLock(QVObjQVCONFIG& config);

    // numeric: purely numeric codes (prefixLength 0); width: the code width (1 to 10);
    // prefixLength: the typed prefix's length for text codes.
    PartnerCodeNumbering(bool numeric, int width, int prefixLength);

    // The highest stored codes read on the connection (in the caller's transaction, under its
    // numbering lock), then Next.
    Result NextFrom(QVDbase* company, const std::string& typed) const;
    // The next code after the highest sub-account and partner codes as stored (blank: none).
    Result Next(const std::string& typed, const std::string& lastAccount, const std::string& lastPartner) const;

private:
    Result Candidate(const std::string& prefix, const std::string& last) const;
    std::string Prefix(const std::string& typed) const;
    std::string Bound(const std::string& prefix) const;

    bool numeric_;
    int width_;
    int prefixLength_;
};
