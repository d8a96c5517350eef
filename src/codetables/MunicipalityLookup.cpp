#include "MunicipalityLookup.h"

#include "db/TextAndAmount.h"
#include "framework/QVTextField.h"
#include "tables/QVObjCOMUNI.h"

#include <cstdio>

MunicipalityLookup::Result MunicipalityLookup::Find(QVObjCOMUNI& municipalities, const std::string& code) {
    if (IsBlank(code.c_str())) return Result::Blank;
    char key[16];
    std::snprintf(key, sizeof key, "%s%-4.4s", QVObjCOMUNI::HomeState, code.c_str());
    if (!municipalities.FindByCode(key)) return Result::NotFound;
    return municipalities.ATTIVO[0] == 'S' ? Result::Found : Result::Inactive;
}

void MunicipalityLookup::Show(const QVObjCOMUNI& municipality, QVTextField* name, QVTextField* province,
                              QVTextField* postcode) {
    name->SetText(municipality.DENCOM);
    province->SetText(municipality.PROVCOM);
    if (IsBlank(postcode->GetText().c_str())) postcode->SetText(municipality.CAPCOM);
}
