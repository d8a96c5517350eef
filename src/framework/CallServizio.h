#pragma once
#include <string>

// The services of the messaging client ("GEO" finds the coordinates of an address, "MAP" lets the
// user point them out on a map), reached through its library's entry "Servizio". The library is
// optional: without it nothing is called and the answer is 0 with both coordinates empty, as the
// client itself answers. The caller tells a found place by coordinates that are not blank.
// latitude and longitude receive at most CoordinateSize - 1 characters each: a longer answer is
// not cut but answered -1, with both left empty.
int CallServizio(const char* service, const char* name, const char* municipality, const char* street,
                 const char* country, char* latitude, char* longitude);

constexpr int CoordinateSize = 21;
// The name the messaging client's library is loaded by.
constexpr const char* MessagingClientLibrary = "ORBITPPCL";

// A place found through CallServizio: true with both coordinates given, false when the client is
// missing, refuses, or answers a blank coordinate (the two strings are then left as they were).
bool FindPlaceCoordinates(const char* service, const char* name, const char* municipality, const char* street,
                          const char* country, std::string& latitude, std::string& longitude);
