#pragma once
// Menu facts that tests set directly: the rights held (or every right), the company options on,
// their numbers and texts, the application options and the program's switches on.
#include "app/MenuFacts.h"

#include <map>
#include <set>
#include <string>

class MenuFactsStub : public MenuFacts {
public:
    bool allRights = false;
    std::set<int> rights;
    std::set<long> options;
    std::map<long, double> numbers;
    std::map<long, std::string> texts;
    std::set<long> applicationOptions;
    std::set<std::string> switches;
    long zubVersion = 0;

    bool HasRight(int right) const override { return allRights || rights.count(right) != 0; }
    bool Option(long code) const override { return options.count(code) != 0; }
    double OptionNumber(long code) const override {
        auto found = numbers.find(code);
        return found == numbers.end() ? 0 : found->second;
    }
    std::string OptionText(long code) const override {
        auto found = texts.find(code);
        return found == texts.end() ? std::string() : found->second;
    }
    bool ApplicationOption(long code) const override { return applicationOptions.count(code) != 0; }
    bool Switch(const std::string& name) const override { return switches.count(name) != 0; }
    long ZubVersion() const override { return zubVersion; }
};
