#pragma once
#include <string>

// What the menu conditions ask about the open company and the signed-in user. The program's facts
// read the application state; tests give their own.
class MenuFacts {
public:
    virtual ~MenuFacts() = default;
    virtual bool HasRight(int right) const = 0;
    virtual bool Option(long code) const = 0;
    virtual double OptionNumber(long code) const = 0;
    virtual std::string OptionText(long code) const = 0;
    virtual bool ApplicationOption(long code) const = 0;
    // A switch of the program by name: the links to outside programs (LinkWrite, LinkWord,
    // LinkSpreadsheet, LinkPaint, LinkSoundRecorder, AssistedTelephony), the office suite (Lotus,
    // Star, Open), the user's HomePage and Mail, and the outside services (CrmBridge, Messaging,
    // KbSearch, ELearning). Off for a name it does not know.
    virtual bool Switch(const std::string& name) const = 0;
    // The version of the electronic-invoice module of the report link (major x 10000 + minor x 100
    // + patch); 0 when the module gave none. The switch "Zub" is on when the module started.
    virtual long ZubVersion() const { return 0; }

    // The facts of the application state: the user's rights record, the company and application
    // options as the opening loaded them.
    static const MenuFacts& Program();
};
