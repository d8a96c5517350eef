#include "CoordinatesEditing.h"

#include "framework/CallServizio.h"
#include "kit/CDesktop.h"
#include "shell/QVWGeoCoordinates.h"

#include <cstdio>

void EditCoordinates(CWindow* owner, std::string& latitude, std::string& longitude) {
    char latitudeText[CoordinateSize];
    char longitudeText[CoordinateSize];
    std::snprintf(latitudeText, sizeof latitudeText, "%s", latitude.c_str());
    std::snprintf(longitudeText, sizeof longitudeText, "%s", longitude.c_str());
    auto* dialog = new QVWGeoCoordinates(owner, owner, 0);
    dialog->SetValues(latitudeText, longitudeText);
    CDesktop::RunModal(dialog);
    latitude = latitudeText;
    longitude = longitudeText;
}
