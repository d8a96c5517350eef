#include "CallServizio.h"

#include "platform/DynamicLibrary.h"

#include <cstring>

namespace {

using ServiceEntry = int (*)(const char*, const char*, const char*, const char*, const char*, char*, char*);

const char* Given(const char* text) { return text ? text : ""; }

}  // namespace

int CallServizio(const char* service, const char* name, const char* municipality, const char* street,
                 const char* country, char* latitude, char* longitude) {
    if (latitude) latitude[0] = '\0';
    if (longitude) longitude[0] = '\0';
    DynamicLibrary client;
    if (!client.Load(MessagingClientLibrary)) return 0;
    auto entry = reinterpret_cast<ServiceEntry>(client.Entry("Servizio"));
    if (!entry || !latitude || !longitude) return 0;
    // The client writes into buffers of the agreed size; the answer is cut there whatever it wrote.
    char lat[CoordinateSize] = "";
    char lon[CoordinateSize] = "";
    const int result = entry(Given(service), Given(name), Given(municipality), Given(street), Given(country), lat, lon);
    lat[CoordinateSize - 1] = '\0';
    lon[CoordinateSize - 1] = '\0';
    std::strcpy(latitude, lat);
    std::strcpy(longitude, lon);
    return result;
}
