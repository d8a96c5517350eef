#pragma once
#include "framework/QVModalWindow.h"

class QVTextField;

// The coordinates of an address shown in a small dialog: Ok and Annulla leave them as they are,
// Cancella empties both. The dialog never edits them; the texts belong to the caller.
class QVWGeoCoordinates : public QVModalWindow {
public:
    QVWGeoCoordinates(CWindow* parent, CWindow* owner, long unused);

    // The caller's texts (kept, and emptied by Cancella), shown in the two fields.
    void SetValues(char* latitude, char* longitude);
    void DoCommand(int id, long argument) override;

    QVTextField* LatitudeField() const { return latitudeField_; }
    QVTextField* LongitudeField() const { return longitudeField_; }

private:
    CWindow* owner_;
    QVTextField* latitudeField_ = nullptr;
    QVTextField* longitudeField_ = nullptr;
    char* latitude_ = nullptr;
    char* longitude_ = nullptr;
};
