#include "LauncherTerms.h"

#include "MenuCondition.h"
#include "MenuFacts.h"

#include "appstate/ApplicationState.h"
#include "appstate/CompanyParameters.h"
#include "admin/QVObjUTENTI.h"
#include "coretables/QVObjDIRITTI.h"
#include "db/QVDbase.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace {

std::string Trimmed(const std::string& text) {
    size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The whole number of a text that holds nothing else; false otherwise.
bool WholeNumber(const std::string& text, long& number) {
    if (text.empty()) return false;
    char* end = nullptr;
    errno = 0;
    number = std::strtol(text.c_str(), &end, 10);
    return errno == 0 && *end == '\0';
}

LauncherValue Flag(bool on) {
    return LauncherValue::MakeFlag(on);
}

LauncherValue Number(long number) {
    return LauncherValue::MakeNumber(number);
}

// The office switch as the one-byte switch that windows take (1 on, 0 off); null for an unknown
// program.
LauncherValue OfficeSwitch(const std::string& program) {
    using P = ApplicationState::OfficeProgram;
    static const std::pair<const char*, P> programs[] = {
        {"wordpad", P::WordPad}, {"paint", P::Paint},     {"word", P::Word},
        {"excel", P::Excel},     {"scanner", P::Scanner}, {"sounds", P::Sounds},
    };
    for (const auto& [name, value] : programs) {
        if (program == name) return Number(ApplicationState::Current().OfficeSwitch(value) ? 1 : 0);
    }
    return {};
}

LauncherValue Text(const std::string& text) {
    return LauncherValue::MakeText(text);
}

long Whole(double stored) {
    bool representable = std::isfinite(stored) && std::fabs(stored) < 2e9;
    return representable ? static_cast<long>(std::trunc(stored)) : 0;
}

// Whether the user is an administrator of the installation (AMMINIS_SN 'S' in UTENTI).
bool IsAdministrator(const std::string& user) {
    QVDbase* common = ApplicationState::Current().CommonConnection();
    if (common == nullptr || user.empty()) return false;
    QVObjUTENTI users(common);
    return users.FindByCode(user.c_str()) && !users.IsEOF() && users.AMMINIS_SN[0] == 'S';
}

// The named terms of the launcher table; null for a name it does not know.
LauncherValue Named(const std::string& name) {
    ApplicationState& state = ApplicationState::Current();
    const ConfigOptions& options = state.CompanyOptions();
    const CompanyParameters& parameters = CompanyParameters::Current();
    if (name == "N12") return Number(Whole(parameters.AutoPartnerCodeValue));
    if (name == "U") return Text(state.UserCode());
    if (name == "UA") return Text(IsAdministrator(state.UserCode()) ? std::string() : state.UserCode());
    if (name == "Y") return Text(state.Year() > 0 ? std::to_string(state.Year()) : std::string());
    if (name == "K") return Text(options.Flag(10604) ? "N" : "A");
    if (name == "Q") return Text(options.Text(10910) == "T" ? "T" : "S");
    if (name == "F") return Number(parameters.LotFieldValue);
    if (name == "M1") return Flag(state.Binding().homePage);
    if (name == "M2") return Flag(state.Binding().mail);
    if (name == "G") {
        int depth = -1;
        if (options.Flag(10005)) depth = 0;
        if (options.Flag(10006)) ++depth;
        if (options.Flag(10007)) ++depth;
        return Number(depth == -1 ? 3 : depth);
    }
    if (name == "H8") {
        QVDbase* company = state.CompanyConnection();
        const char* high = company ? company->HighValue(8) : nullptr;
        return Text(high ? high : "");
    }
    if (name == "RIGHTS") {
        const QVObjDIRITTI* rights = state.Rights();
        return Text(rights ? rights->PRIV_RPT : "");
    }
    if (name == "RO") {
        LauncherValue value;
        value.kind = state.Rights() ? LauncherValue::Kind::Rights : LauncherValue::Kind::Null;
        return value;
    }
    return {};
}

// A term of the table's letters: Cn, not Cn, Nn, Tn, An, Rn.
LauncherValue Lettered(const std::string& text) {
    bool negated = text.compare(0, 4, "not ") == 0;
    std::string name = negated ? text.substr(4) : text;
    long code = 0;
    if (name.size() < 2 || !WholeNumber(name.substr(1), code) || code < 0) return {};
    ApplicationState& state = ApplicationState::Current();
    switch (name[0]) {
    case 'C':
        return Flag(state.CompanyOptions().Flag(code) != negated);
    case 'N':
        return negated ? LauncherValue() : Number(Whole(state.CompanyOptions().Number(code)));
    case 'T':
        return negated ? LauncherValue() : Text(state.CompanyOptions().Text(code));
    case 'A':
        return negated ? LauncherValue() : Flag(state.ApplicationOptions().Flag(code));
    case 'R':
        return negated ? LauncherValue() : Flag(state.HasRight(static_cast<int>(code)));
    default:
        return {};
    }
}

}  // namespace

LauncherValue LauncherTerms::Evaluate(const std::string& term) {
    std::string text = Trimmed(term);
    long number = 0;
    if (WholeNumber(text, number)) return Number(number);
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') return Text(text.substr(1, text.size() - 2));
    if (text.find(':') == std::string::npos) {
        LauncherValue named = Named(text);
        return named.IsNull() && text != "RO" ? Lettered(text) : named;
    }
    size_t colon = text.find(':');
    if (colon != std::string::npos && text.compare(0, colon, "office") == 0) return OfficeSwitch(text.substr(colon + 1));
    if (colon == std::string::npos || !WholeNumber(text.substr(colon + 1), number)) return {};
    std::string kind = text.substr(0, colon);
    ApplicationState& state = ApplicationState::Current();
    if (kind == "flag") return Flag(state.CompanyOptions().Flag(number));
    if (kind == "appflag") return Flag(state.ApplicationOptions().Flag(number));
    if (kind == "right") return Flag(state.HasRight(static_cast<int>(number)));
    if (kind == "number") return Number(Whole(state.CompanyOptions().Number(number)));
    if (kind == "text") return Text(state.CompanyOptions().Text(number));
    return {};
}

bool LauncherTerms::Holds(const std::string& condition) {
    if (condition.find_first_of("|()") != std::string::npos ||
        (!condition.empty() && condition.find(':') == std::string::npos && condition != "null")) {
        MenuCondition menu;
        return menu.Parse(condition) && menu.Holds(MenuFacts::Program());
    }
    size_t start = 0;
    while (start <= condition.size()) {
        size_t end = condition.find('&', start);
        if (end == std::string::npos) end = condition.size();
        std::string term = Trimmed(condition.substr(start, end - start));
        if (!term.empty() || end != condition.size() || start != 0) {
            LauncherValue value = Evaluate(term);
            bool on = (value.kind == LauncherValue::Kind::Flag && value.flag) ||
                      (value.kind == LauncherValue::Kind::Number && value.number != 0);
            if (!on) return false;
        }
        start = end + 1;
    }
    return true;
}
