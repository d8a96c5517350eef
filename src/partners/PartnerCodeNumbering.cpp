#include "PartnerCodeNumbering.h"

#include "admin/QVObjAggregate.h"
#include "admin/QVObjQVCONFIG.h"
#include "db/SqlCondition.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

std::string Trimmed(const std::string& text) {
    size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    size_t last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

bool AllDigits(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The highest value of a code column up to a bound (and beginning with a prefix); false when the
// selection failed.
bool Highest(QVDbase* company, const char* table, const char* column, const std::string& bound,
             const std::string& prefix, std::string& value) {
    QVObjAggregate highest(company, QVObjAggregate::Max, table, column, 'C', 11);
    SqlCondition condition;
    condition.Add("%s<='%s'", column, bound.c_str());
    if (!prefix.empty()) condition.Add(" AND %s LIKE '%s%%'", column, prefix.c_str());
    if (condition.Overflowed()) return false;
    highest.ClearRecord();
    if (!highest.Compute(condition) && highest.GetErrorCode() != 0) return false;
    value = highest.textResult;
    return true;
}

}  // namespace

bool PartnerCodeNumbering::TakeLock(QVObjQVCONFIG& config) {
    if (!config.FindByCode("12")) return true;
    config.Lock();
    if (!config.IsLocked()) return false;
    return config.Update(false);
}

PartnerCodeNumbering::PartnerCodeNumbering(bool numeric, int width, int prefixLength)
    : numeric_(numeric), width_(std::clamp(width, 1, 10)), prefixLength_(numeric ? 0 : std::max(0, prefixLength)) {}

std::string PartnerCodeNumbering::Prefix(const std::string& typed) const {
    if (numeric_ || prefixLength_ == 0) return {};
    std::string prefix = typed.substr(0, std::min<size_t>(typed.size(), static_cast<size_t>(prefixLength_)));
    prefix.resize(static_cast<size_t>(prefixLength_), ' ');
    return prefix;
}

// Codes are stored right-aligned in ten characters when numeric, left-aligned otherwise.
std::string PartnerCodeNumbering::Bound(const std::string& prefix) const {
    if (numeric_) return "9999999999";
    return prefix + std::string(static_cast<size_t>(std::max(0, width_ - prefixLength_)), '9');
}

PartnerCodeNumbering::Result PartnerCodeNumbering::Candidate(const std::string& prefix, const std::string& last) const {
    Result result;
    const int digits = numeric_ ? width_ : width_ - prefixLength_;
    if (digits <= 0) {
        result.outcome = Outcome::Full;
        return result;
    }
    std::string stored = Trimmed(last);
    if (!numeric_) {
        // The number is what follows the prefix, up to its first blank.
        if (stored.compare(0, prefix.size(), prefix) != 0) stored.clear();
        else stored = stored.substr(prefix.size());
        stored = stored.substr(0, stored.find(' '));
    }
    // A stored code that is not a number does not take part in the numbering.
    if (!AllDigits(stored)) stored.clear();
    double next = 1;
    int width = digits;
    if (!stored.empty()) {
        next = std::strtod(stored.c_str(), nullptr) + 1;
        if (!numeric_) width = static_cast<int>(stored.size());
    }
    char number[32];
    std::snprintf(number, sizeof number, "%0*.0f", width, next);
    if (static_cast<int>(std::string(number).size()) > digits || next > 9999999999.0) {
        result.outcome = Outcome::Full;
        return result;
    }
    result.outcome = Outcome::Given;
    result.code = prefix + number;
    return result;
}

PartnerCodeNumbering::Result PartnerCodeNumbering::Next(const std::string& typed, const std::string& lastAccount,
                                                        const std::string& lastPartner) const {
    const std::string prefix = Prefix(typed);
    if (!numeric_ && prefixLength_ > 0 && Trimmed(prefix).empty()) return {Outcome::NoPrefix, ""};
    Result a = Candidate(prefix, lastAccount);
    Result b = Candidate(prefix, lastPartner);
    if (a.outcome == Outcome::Full || b.outcome == Outcome::Full) return {Outcome::Full, ""};
    Result& greater = a.code.size() != b.code.size() ? (a.code.size() > b.code.size() ? a : b)
                                                     : (a.code > b.code ? a : b);
    return greater;
}

PartnerCodeNumbering::Result PartnerCodeNumbering::NextFrom(QVDbase* company, const std::string& typed) const {
    const std::string prefix = Prefix(typed);
    if (!numeric_ && prefixLength_ > 0 && Trimmed(prefix).empty()) return {Outcome::NoPrefix, ""};
    std::string bound = Bound(prefix);
    std::string lastAccount;
    std::string lastPartner;
    if (!Highest(company, "PIACON", "SOTTOCONTO", bound, prefix, lastAccount) ||
        !Highest(company, "CLIFO", "CODICE", bound, prefix, lastPartner))
        return {Outcome::Failed, ""};
    return Next(typed, lastAccount, lastPartner);
}
