#include "MenuFacts.h"

#include "appstate/ApplicationState.h"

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
};

}  // namespace

const MenuFacts& MenuFacts::Program() {
    static const StateFacts facts;
    return facts;
}
