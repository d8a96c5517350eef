#pragma once
#include "CodeTableWindow.h"

#include <memory>
#include <string>

class QVButton;
class QVButtonMappaGeo;
class QVObjCFVEN;
class QVObjCLIFO;
class QVObjCOMUNI;
class QVObjINDSPED;
class QVObjSTATIEST;
class QVRadioButton;

// The shipping addresses of customers and suppliers: the owner is chosen by its kind and code, then
// an address is found or begun by its number. The address keeps its postal data, telephone and fax,
// the reduced-VAT choice, its coordinates and, with electronic invoicing, the recipient code and
// certified e-mail. Telefona, the map, the route and the postcode link act outside the database;
// every value put into a link is percent-encoded.
class QVWTableINDSPED : public CodeTableWindow {
public:
    static constexpr int AddressId = 2;
    static constexpr int CountryId = 3;
    static constexpr int MunicipalityId = 4;
    static constexpr int CustomerId = 15001;
    static constexpr int SupplierId = 15002;
    static constexpr int IvaridFirstId = 16000;
    static constexpr int PecId = 100;
    static constexpr int TelefonaId = 20024;
    static constexpr int MapId = 20081;
    static constexpr int RouteId = 20082;
    static constexpr int PostcodeLinkId = 20102;

    // telephony: the Telefona button exists; numericCodes and codeWidth: the owners' codes.
    QVWTableINDSPED(bool telephony, bool numericCodes, int codeWidth);
    ~QVWTableINDSPED() override;

    void DoCommand(int id, long argument) override;

    QVRadioButton* CustomerRadio() const { return customer_; }
    QVRadioButton* SupplierRadio() const { return supplier_; }
    QVNumberField* AddressField() const { return address_; }
    QVTextField* NameField() const { return name_; }
    QVTextField* StreetField() const { return street_; }
    QVTextField* GroupingField() const { return grouping_; }
    QVNumberField* CountryField() const { return country_; }
    QVTextField* CountryName() const { return countryName_; }
    QVTextField* ProvinceField() const { return province_; }
    QVTextField* MunicipalityField() const { return municipality_; }
    QVTextField* MunicipalityName() const { return municipalityName_; }
    QVTextField* LocalityField() const { return locality_; }
    QVTextField* PostcodeField() const { return postcode_; }
    QVTextField* ReferenceField() const { return reference_; }
    QVTextField* RecipientField() const { return recipient_; }
    QVTextField* PhonePrefix() const { return phonePrefix_; }
    QVTextField* PhoneField() const { return phone_; }
    QVTextField* PecField() const { return pec_; }
    QVRadioButton* IvaridRadio(int n) const { return ivarid_[n]; }
    QVButton* TelefonaButton() const { return telefona_; }
    QVButtonMappaGeo* MapButton() const { return map_; }
    QVButton* RouteButton() const { return route_; }
    bool HasEInvoicing() const { return eInvoicing_; }
    const std::string& Latitude() const { return latitude_; }
    const std::string& Longitude() const { return longitude_; }

protected:
    void AddLeadingControls() override;
    void AddOwnControls() override;
    std::string CodeText() const override;
    std::string RecordKey(const std::string& code) const override;
    void ShowOwnFields() override;
    bool StoreOwnFields() override;
    void ResetOwnFields() override;

private:
    QVWTableINDSPED(QVObjCLIFO* partners, bool telephony, bool numericCodes, int codeWidth);
    QVObjINDSPED* Addresses() const;
    void AddAddressControls();
    void AddPhoneControls();
    void AddInvoicingPage();
    void OwnerKind(int id, long argument);
    void OwnerExit(long argument);
    void AddressExit(long argument);
    void ShowCommercialData();
    void EnableAddressFields(bool on);
    void CountryExit(long argument);
    void MunicipalityExit();
    void ChooseIvarid(int item);
    void ShowIvarid(char code);
    void NewAddress();
    void DeleteAddress();
    void SaveAddress();
    bool SaveChecks();
    std::string ShownKey() const;
    std::string UserFieldKey() const;
    void AfterReset(bool keepOwner);
    void KeepOwner(const std::string& owner, const std::string& ownerName);
    // The actions outside the database.
    void Telefona();
    void Map();
    void Route();
    void PostcodeLink();
    void AskForCoordinates();
    bool FindCoordinates(const char* service);
    std::string CountryPart();
    void ShowCoordinates();
    bool OpenLink(const std::string& link);

    bool telephony_;
    bool eInvoicing_;
    bool coordinates_;
    std::unique_ptr<QVObjCLIFO> partners_;
    std::unique_ptr<QVObjCFVEN> commercial_;
    std::unique_ptr<QVObjSTATIEST> countries_;
    std::unique_ptr<QVObjCOMUNI> municipalities_;
    std::string partyType_ = "C";
    std::string partyCode_;
    bool addressFields_ = false;
    bool commercialFound_ = false;
    bool resetRan_ = false;
    std::string lastOwner_;
    double lastCountry_ = 0;
    std::string lastMunicipality_;
    std::string shownKey_;
    std::string latitude_;
    std::string longitude_;
    QVRadioButton* customer_ = nullptr;
    QVRadioButton* supplier_ = nullptr;
    QVNumberField* address_ = nullptr;
    QVTextField* name_ = nullptr;
    QVTextField* street_ = nullptr;
    QVTextField* grouping_ = nullptr;
    QVNumberField* country_ = nullptr;
    QVTextField* countryName_ = nullptr;
    QVTextField* province_ = nullptr;
    QVTextField* municipality_ = nullptr;
    QVTextField* municipalityName_ = nullptr;
    QVTextField* locality_ = nullptr;
    QVTextField* postcode_ = nullptr;
    QVTextField* reference_ = nullptr;
    QVTextField* recipient_ = nullptr;
    QVTextField* phonePrefix_ = nullptr;
    QVTextField* phone_ = nullptr;
    QVTextField* faxPrefix_ = nullptr;
    QVTextField* fax_ = nullptr;
    QVTextField* pec_ = nullptr;
    QVRadioButton* ivarid_[3] = {nullptr, nullptr, nullptr};
    QVButton* telefona_ = nullptr;
    QVButtonMappaGeo* map_ = nullptr;
    QVButton* route_ = nullptr;
    QVButton* postcodeLink_ = nullptr;
};
