#pragma once
#include <string>

// The maker's online services library: a knowledge-base search and an e-learning site, each
// offered or not by the library, which is told the two addresses and the program's version when
// the utilities menu is built. The library is not on this platform: the built-in services answer
// both off and do nothing; tests install their own.
class OnlineServices {
public:
    static constexpr const char* FileVersion = "4.53.0.0";
    static constexpr int KbSearchParameter = 6501;
    static constexpr int ELearningParameter = 6502;
    static constexpr int VersionParameter = 0;

    virtual ~OnlineServices() = default;
    virtual bool IsKORMAKbSearchEnabled() = 0;
    virtual bool IsKORMAeLearningEnabled() = 0;
    // Stores one parameter of the library: 6501 the search address, 6502 the e-learning address,
    // 0 the program's version.
    virtual void KorSrvDllSetParameter(int parameter, const std::string& text) = 0;
    // The two services, each given the installation's two identifier texts.
    virtual void ShowKORMAKbSearchDialogEx(const std::string& installation, const std::string& customer) = 0;
    virtual void GotoKORMAeLearningEx(const std::string& installation, const std::string& customer) = 0;

    // The services in use: the built-in ones unless others are installed (null: the built-in again).
    static OnlineServices& Current();
    static void Install(OnlineServices* services);
};
