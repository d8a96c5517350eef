#include "QVWGeoCoordinates.h"

#include "framework/MessageFunctions.h"
#include "framework/QVButtonAnnulla.h"
#include "framework/QVButtonCancella.h"
#include "framework/QVButtonOk.h"
#include "framework/QVCharPoint.h"
#include "framework/QVCharRect.h"
#include "framework/QVLabel.h"
#include "framework/QVTextField.h"

namespace {

constexpr long DialogAttributes = 2066;
constexpr const char* CoordinateMask = "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX";

}  // namespace

QVWGeoCoordinates::QVWGeoCoordinates(CWindow* parent, CWindow* owner, long)
    : QVModalWindow(parent, QVCharRect(10, 10, 50, 18), "visualizzazione coordinate geografiche", DialogAttributes),
      owner_(owner) {
    SetWindowCursor(this, 4);
    SetLayoutInProgress(true);
    new QVLabel(this, QVCharPoint(2, 1), "Latitudine");
    latitudeField_ = new QVTextField(this, QVCharPoint(15, 1), 20, CoordinateMask);
    new QVLabel(this, QVCharPoint(2, 3), "Longitudine");
    longitudeField_ = new QVTextField(this, QVCharPoint(15, 3), 20, CoordinateMask);
    new QVButtonOk(this, QVCharRect(2, 5, 12, 7));
    new QVButtonCancella(this, QVCharRect(15, 5, 25, 7));
    new QVButtonAnnulla(this, QVCharRect(28, 5, 38, 7));
    SetLayoutInProgress(false);
    SetCurrentField(latitudeField_);
    FocusCurrentField();
    SetWindowCursor(this, 0);
}

void QVWGeoCoordinates::SetValues(char* latitude, char* longitude) {
    latitude_ = latitude;
    longitude_ = longitude;
    latitudeField_->SetText(latitude ? latitude : "");
    longitudeField_->SetText(longitude ? longitude : "");
}

void QVWGeoCoordinates::DoCommand(int id, long) {
    switch (id) {
    case QVButtonCancella::Command:
        if (latitude_) latitude_[0] = '\0';
        if (longitude_) longitude_[0] = '\0';
        Close();
        return;
    case QVButtonOk::Command:
    case QVButtonAnnulla::Command:
        Close();
        return;
    default:
        return;
    }
}
