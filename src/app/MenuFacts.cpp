#include "MenuFacts.h"

#include "OnlineServices.h"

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
            // The CRM bridge and the messaging client are not on this platform: their entries
            // stay hidden. The online services answer for themselves at each build.
            {"CrmBridge", false},             {"Messaging", false},
            {"KbSearch", OnlineServices::Current().IsKORMAKbSearchEnabled()},
            {"ELearning", OnlineServices::Current().IsKORMAeLearningEnabled()},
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
