#include "CallServizio.h"

#include "db/TextAndAmount.h"
#include "platform/DynamicLibrary.h"

#include <cstring>

namespace {

using ServiceEntry = int (*)(const char*, const char*, const char*, const char*, const char*, char*, char*);

const char* Given(const char* text) { return text ? text : ""; }

constexpr size_t ClientBufferSize = 256;
constexpr int OverlongAnswer = -1;

}  // namespace

int CallServizio(const char* service, const char* name, const char* municipality, const char* street,
                 const char* country, char* latitude, char* longitude) {
    if (latitude) latitude[0] = '\0';
    if (longitude) longitude[0] = '\0';
    DynamicLibrary client;
    if (!client.Load(MessagingClientLibrary)) return 0;
    auto entry = reinterpret_cast<ServiceEntry>(client.Entry("Servizio"));
    if (!entry || !latitude || !longitude) return 0;
    // The client writes into buffers of room to spare; an answer longer than the coordinates' 20
    // characters is no place found (a cut coordinate would be a wrong one).
    char lat[ClientBufferSize] = "";
    char lon[ClientBufferSize] = "";
    const int result = entry(Given(service), Given(name), Given(municipality), Given(street), Given(country), lat, lon);
    lat[ClientBufferSize - 1] = '\0';
    lon[ClientBufferSize - 1] = '\0';
    if (std::strlen(lat) >= CoordinateSize || std::strlen(lon) >= CoordinateSize) return OverlongAnswer;
    std::strcpy(latitude, lat);
    std::strcpy(longitude, lon);
    return result;
}

bool FindPlaceCoordinates(const char* service, const char* name, const char* municipality, const char* street,
                          const char* country, std::string& latitude, std::string& longitude) {
    char foundLatitude[CoordinateSize];
    char foundLongitude[CoordinateSize];
    if (CallServizio(service, name, municipality, street, country, foundLatitude, foundLongitude) != 0) return false;
    if (IsBlank(foundLatitude) || IsBlank(foundLongitude)) return false;
    latitude = foundLatitude;
    longitude = foundLongitude;
    return true;
}
