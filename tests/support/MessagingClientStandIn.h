#pragma once
// A stand-in for the messaging client's library: it records every service asked for (service,
// name, municipality, street and country joined by "|") and answers the coordinates and result
// that the test sets.
#include "framework/CallServizio.h"
#include "platform/DynamicLibrary.h"

#include <cstring>
#include <string>
#include <vector>

namespace messaging_stand_in {

inline std::vector<std::string> serviceCalls;
inline std::string answerLatitude;
inline std::string answerLongitude;
inline int answerResult = 0;

inline int StandInService(const char* service, const char* name, const char* municipality, const char* street,
                          const char* country, char* latitude, char* longitude) {
    serviceCalls.push_back(std::string(service) + "|" + name + "|" + municipality + "|" + street + "|" + country);
    std::strcpy(latitude, answerLatitude.c_str());
    std::strcpy(longitude, answerLongitude.c_str());
    return answerResult;
}

// The answers of a found place in Milan, and no call recorded.
inline void Reset() {
    serviceCalls.clear();
    answerLatitude = "45.4642";
    answerLongitude = "9.1900";
    answerResult = 0;
}

inline void Register() {
    DynamicLibrary::RegisterStandIn(MessagingClientLibrary, {{"Servizio", reinterpret_cast<void*>(&StandInService)}});
}

inline void Remove() { DynamicLibrary::RemoveStandIn(MessagingClientLibrary); }

}  // namespace messaging_stand_in
