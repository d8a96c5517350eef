#include "MenuFacts.h"

#include "appstate/ApplicationState.h"
#include "appstate/CompanyParameters.h"

#include <utility>

namespace {

class StateFacts : public MenuFacts {
public:
    bool HasRight(int right) const override { return ApplicationState::Current().HasRight(right); }
    bool Option(long code) const override { return ApplicationState::Current().CompanyOptions().Flag(code); }
    double OptionNumber(long code) const override {
        return ApplicationState::Current().CompanyOptions().Number(code);
    }
    std::string OptionText(long code) const override {
        return ApplicationState::Current().CompanyOptions().Text(code);
    }
    bool ApplicationOption(long code) const override {
        return ApplicationState::Current().ApplicationOptions().Flag(code);
    }
    bool Switch(const std::string& name) const override {
        const CompanyParameters& p = CompanyParameters::Current();
        const ApplicationState::UserBinding& binding = ApplicationState::Current().Binding();
        const std::pair<const char*, bool> switches[] = {
            {"LinkWrite", p.LinkWrite},       {"LinkWord", p.LinkWord},
            {"LinkSpreadsheet", p.LinkSpreadsheet}, {"LinkPaint", p.LinkPaint},
            {"LinkSoundRecorder", p.LinkSoundRecorder}, {"AssistedTelephony", p.AssistedTelephony},
            {"Lotus", p.OfficeSuiteLotus},    {"Star", p.OfficeSuiteStar},
            {"Open", p.OfficeSuiteOpen},      {"HomePage", binding.homePage},
            {"Mail", binding.mail},
            // The CRM bridge, the messaging client and the online services are not on this
            // platform: their entries stay hidden.
            {"CrmBridge", false},             {"Messaging", false},
            {"KbSearch", false},              {"ELearning", false},
            // Neither is the report link's electronic-invoice module: it does not start.
            {"Zub", false},
        };
        for (const auto& [each, on] : switches)
            if (name == each) return on;
        return false;
    }
};

}  // namespace

const MenuFacts& MenuFacts::Program() {
    static const StateFacts facts;
    return facts;
}
