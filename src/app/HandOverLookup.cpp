#include "HandOverLookup.h"

#include "appstate/CompanyParameters.h"
#include "vat/QVObjCLIFO.h"
#include "warehouse/QVObjANAMAGA.h"

namespace {

// A text code that does not fit the stored key would be cut to another code's key.
bool FitsKey(const std::string& code, bool numeric, size_t keyWidth) { return numeric || code.size() <= keyWidth; }

}  // namespace

bool HandOverLookup::IsArticle(long command) { return command == 5570 || command == 5601; }

bool HandOverLookup::Found(long command, const std::string& code, QVDbase* company, QVDbase* common,
                           const CompanyParameters& parameters) {
    if (company == nullptr || code.find_first_not_of(' ') == std::string::npos) return false;
    if (IsArticle(command)) {
        bool numeric = parameters.ArticleKeyNumeric;
        if (!FitsKey(code, numeric, 30)) return false;
        QVObjANAMAGA articles(company, common ? common : company, static_cast<int>(parameters.ArticleKeyLength),
                              numeric ? "N" : "A", '1', 6);
        std::string key = articles.FormatCodeKey(code.c_str());
        return !key.empty() && articles.FindByCode(key.c_str());
    }
    bool numeric = parameters.AccountCodeNumeric;
    if (!FitsKey(code, numeric, QVObjCLIFO::KeyWidth)) return false;
    QVObjCLIFO partners(company, " ", numeric, static_cast<int>(parameters.AccountCodeLength), false);
    std::string key = partners.FormatCodeKey(code.c_str());
    return !key.empty() && partners.FindByCode(key.c_str());
}
