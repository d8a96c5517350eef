#pragma once
#include <memory>
#include <string>
#include <vector>

class DescriptionLookup;
class PartyAddressLookup;
class QVDbase;
class QVObjABICAB;
class QVObjAGENTI;
class QVObjCLIFO;
class QVObjCLIFOList;
class QVObjCOMUNI;
class QVObjCPG;
class QVObjPERIOFA;
class QVObjSCONCLIE;
class QVObjSTATIEST;
class QVObjTABPORTI;
class QVObjTABTELIS;
class QVObjTACLCLFO;
class QVObjTAZOCO;
class QVObjTIDOIVA;
class QVObjTIPCONTR;
class QVObjTPAS770;
class QVObjVETTORICLIFO;
class QVReportDataset;

// The complete sheet of a customer or supplier of the customer list: about sixty lines a party
// (address, tax codes, price list, payment, discounts, agent, addresses, carriers, bank, accounts,
// notes, the customer's letter of intent or the withholding payee's data, document options,
// classifications), each code with its description from the lookup records this object owns, and
// the same values into the report dataset and the spreadsheet row.
class CustomerSheet {
public:
    CustomerSheet(QVDbase* company, QVDbase* common, bool discountCategories, bool numericCodes, int codeWidth);
    ~CustomerSheet();

    // The computed columns of the complete sheet's dataset.
    static void DefineColumns(QVReportDataset& dataset);
    // The lines of the current party of the list, the last a form feed; with a dataset (its row
    // already opened) and the list's spreadsheet row.
    std::vector<std::string> Lines(QVObjCLIFOList& list, QVReportDataset* dataset);
    // Empties the classification lookup (done before every line of the print).
    void ClearClassification();

private:
    struct Context;
    void PartyLines(Context& c);
    void CommercialLines(Context& c);
    void ShippingLines(Context& c);
    void BankAndAccountLines(Context& c);
    void CustomerLines(Context& c);
    void PayeeLines(Context& c);
    static void DatePair(Context& c, int first, const char* a, const char* b);
    void ClosingLines(Context& c);
    std::string PartyName(const char* code, const char* type, bool keyForm);
    std::string CarrierName(const char* code);
    std::string AccountName(const char* code);

    std::unique_ptr<QVObjCPG> payments_;
    std::unique_ptr<QVObjPERIOFA> periods_;
    std::unique_ptr<DescriptionLookup> vatCodes_;
    std::unique_ptr<QVObjTABTELIS> priceLists_;
    std::unique_ptr<QVObjSCONCLIE> discountCategories_;
    std::unique_ptr<QVObjAGENTI> agents_;
    std::unique_ptr<QVObjTABPORTI> deliveryTerms_;
    std::unique_ptr<PartyAddressLookup> addresses_;
    std::unique_ptr<QVObjVETTORICLIFO> carriers_;
    std::unique_ptr<QVObjABICAB> banks_;
    std::unique_ptr<DescriptionLookup> accounts_;
    std::unique_ptr<QVObjTIPCONTR> offsetTypes_;
    std::unique_ptr<QVObjCOMUNI> municipalities_;
    std::unique_ptr<QVObjSTATIEST> countries_;
    std::unique_ptr<QVObjTPAS770> payeeTypes_;
    std::unique_ptr<QVObjTIDOIVA> vatDocumentTypes_;
    std::unique_ptr<QVObjTAZOCO> zones_;
    std::unique_ptr<QVObjCLIFO> parties_;
    std::unique_ptr<QVObjTACLCLFO> classifications_;
};
