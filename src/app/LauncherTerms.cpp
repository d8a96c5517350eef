#include "LauncherTerms.h"

#include "appstate/ApplicationState.h"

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
    LauncherValue value;
    value.kind = LauncherValue::Kind::Flag;
    value.flag = on;
    return value;
}

LauncherValue Number(long number) {
    LauncherValue value;
    value.kind = LauncherValue::Kind::Number;
    value.number = number;
    return value;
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

}  // namespace

LauncherValue LauncherTerms::Evaluate(const std::string& term) {
    std::string text = Trimmed(term);
    long number = 0;
    if (WholeNumber(text, number)) return Number(number);
    size_t colon = text.find(':');
    if (colon != std::string::npos && text.compare(0, colon, "office") == 0) return OfficeSwitch(text.substr(colon + 1));
    if (colon == std::string::npos || !WholeNumber(text.substr(colon + 1), number)) return {};
    std::string kind = text.substr(0, colon);
    ApplicationState& state = ApplicationState::Current();
    if (kind == "flag") return Flag(state.CompanyOptions().Flag(number));
    if (kind == "appflag") return Flag(state.ApplicationOptions().Flag(number));
    if (kind == "right") return Flag(state.HasRight(static_cast<int>(number)));
    if (kind == "number") {
        double stored = state.CompanyOptions().Number(number);
        bool representable = std::isfinite(stored) && std::fabs(stored) < 2e9;
        return Number(representable ? static_cast<long>(std::trunc(stored)) : 0);
    }
    if (kind == "text") {
        LauncherValue value;
        value.kind = LauncherValue::Kind::Text;
        value.text = state.CompanyOptions().Text(number);
        return value;
    }
    return {};
}

bool LauncherTerms::Holds(const std::string& condition) {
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
