#pragma once
#include <string>

class QVObjCOMUNI;
class QVTextField;

// The look-up of an Italian municipality by the code typed in a window: state "  0" followed by at
// most four characters of the code.
class MunicipalityLookup {
public:
    enum class Result { Blank, NotFound, Inactive, Found };
    // Reads the municipality into the record; Found only for an active one.
    static Result Find(QVObjCOMUNI& municipalities, const std::string& code);
    // Shows the municipality read: its name and province, and its postcode where none is typed.
    static void Show(const QVObjCOMUNI& municipality, QVTextField* name, QVTextField* province, QVTextField* postcode);
};
