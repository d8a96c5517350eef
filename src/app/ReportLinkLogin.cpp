#include "ReportLinkLogin.h"

#include "appstate/ApplicationState.h"
#include "framework/ReportLinkEntries.h"

namespace {

std::string CharacterData(const std::string& text) {
    std::string data;
    size_t from = 0;
    for (size_t end = text.find("]]>"); end != std::string::npos; end = text.find("]]>", from)) {
        data += text.substr(from, end - from) + "]]]]><![CDATA[>";
        from = end + 3;
    }
    return "<![CDATA[" + data + text.substr(from) + "]]>";
}

std::string YearOf(const ApplicationState& state) { return state.Year() > 0 ? std::to_string(state.Year()) : ""; }

}  // namespace

std::string ReportLinkLogin::Text(const std::string& commonConnect, const std::string& companyConnect,
                                  const std::string& year) {
    return "<?xml version='1.0' encoding='windows-1252' standalone='yes' ?><XML><ROOT><STRCOM>" +
           CharacterData(commonConnect) + "</STRCOM><STRDIT>" + CharacterData(companyConnect) + "</STRDIT><STRESC>" +
           year + "</STRESC></ROOT></XML>";
}

int ReportLinkLogin::SendLogin() {
    const ApplicationState& state = ApplicationState::Current();
    const std::string text = Text(state.Link().commonConnect, state.Link().companyConnect, YearOf(state));
    return KORMARPTLNKExecute(LoginAction, text.c_str(), nullptr);
}

int ReportLinkLogin::SendYear(const std::string& year) { return KORMARPTLNKExecute(YearAction, year.c_str(), nullptr); }
