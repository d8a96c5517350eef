#pragma once
#include "CodeTableWindow.h"

class QVObjCOMUNI;

// The windows of the tax offices: the office code (a number of three digits stored right-aligned,
// or the registry offices' text), its name and address, its municipality looked up in COMUNI
// (state "  0") with its name and province shown, the postcode and the postal current account.
class TaxOfficeWindow : public CodeTableWindow {
public:
    static constexpr int MunicipalityFieldId = 2;

    // What one window of the family declares beyond the frame.
    struct Texts {
        int notFoundMessage;
        int inactiveMessage;
        // Label and help text messages: address, street number, municipality, province (label only),
        // postcode, postal current account.
        int addressLabel, addressHelp, numberLabel, numberHelp, municipalityLabel, municipalityHelp, provinceLabel,
            postcodeLabel, postcodeHelp, accountLabel, accountHelp;
        // A zero code on leaving the field disables Salva and Cancella without a look-up.
        bool zeroStopsLookUp;
    };

    // What differs between the windows of the family in the frame: the messages, the name column
    // with its width and lookup button, and the window's size.
    struct Frame {
        int titleMessage, tabMessage, newSuffixMessage, missingCodeMessage, codeHelpMessage;
        const char* nameColumn;
        int nameLabelMessage, nameHelpMessage;
        float nameWidth;
        CellBox nameLookup;
        bool tallWindow;
        bool numericCode;
        int hookCode;
    };
    static CodeTableDeclaration FamilyDeclaration(const Frame& frame);

    void DoCommand(int id, long argument) override;

    QVTextField* MunicipalityField() const { return municipality_; }
    QVTextField* MunicipalityNameField() const { return municipalityName_; }
    QVTextField* ProvinceField() const { return province_; }
    QVTextField* PostcodeField() const { return postcode_; }

protected:
    TaxOfficeWindow(const CodeTableDeclaration& declaration, const Texts& texts, QVObject* record,
                    QVObjCOMUNI* municipalities);

    void AddOwnControls() override;
    void ShowOwnFields() override;
    void ResetOwnFields() override;
    // The collection offices' further fields, after the postal account.
    virtual void AddFurtherFields() {}
    QVTextField* AddBoundField(CellPoint label, int labelMessage, CellPoint at, float width, int helpMessage,
                               const char* column);

private:
    void MunicipalityCheck(long argument);
    void ClearMunicipality(bool withPostcode);

    Texts texts_;
    QVObjCOMUNI* municipalities_;
    QVTextField* municipality_ = nullptr;
    QVTextField* municipalityName_ = nullptr;
    QVTextField* province_ = nullptr;
    QVTextField* postcode_ = nullptr;
};
