#pragma once
#include "db/CodeFormat.h"
#include "warehouse/ArticleColumns.h"
#include "warehouse/ArticleSearchList.h"

#include <memory>

class QVObjARTFATPA;
class QVObjCODDOGAN;
class QVObjGRUPMERC;
class QVObjGRUPMERCFamily;
class QVObjGRUPMERCSubfamily;
class QVObjIMBALLI;
class QVObjPIACON;
class QVObjQVCONFIG;
class QVObjRAGRFISC;
class QVObjSERVIZI;
class QVObjTABIVA;
class QVObjTABSUDSC;
class QVObjTABTELIS;
class QVObjTABUBICA;
class QVObjTAGLIE;
class QVObjTMARCHI;
class QVObjCLIFO;
class QVObjTABVALUT;

// The article master (table ANAMAGA) for the article searches, the article list prints and the
// single price list: the whole row, the company's article code format (numeric or text, and its
// length), the browses that the customisation plug-in may take over, and three prints: the
// one-line list, the article card of seventeen lines and the single price list with the purchase
// and sales prices worked out from the list prices and the cascaded percentages.
class QVObjANAMAGAPriceList : public ArticleColumns {
public:
    static constexpr int ObjectId = 10021;
    static constexpr int CardLines = 17;

    // codeKind "N": numeric article codes; any other letter: text codes.
    QVObjANAMAGAPriceList(QVDbase* company, QVDbase* common, int codeLength, const char* codeKind,
                          bool numericAccounts, int accountLength);
    ~QVObjANAMAGAPriceList() override;
    // The owned currency and supplier records, the search records of the article's currency and
    // usual supplier.
    QVObjTABVALUT* GetCurrencies() const { return currencies_; }
    QVObjCLIFO* GetSuppliers() const { return suppliers_; }
    // The other owned code-table records, the search records of the article's codes (VAT codes,
    // customs codes and services on the common connection, the others on the company's).
    QVObjTABTELIS* GetSalesPriceLists() const { return salesLists_.get(); }
    QVObjTABTELIS* GetPurchasePriceLists() const { return purchaseLists_.get(); }
    QVObjRAGRFISC* GetFiscalGroups() const { return fiscalGroups_.get(); }
    QVObjTABIVA* GetVatCodes() const { return vatCodes_.get(); }
    QVObjCODDOGAN* GetCustomsCodes() const { return customsCodes_.get(); }
    QVObjSERVIZI* GetServices() const { return services_.get(); }
    QVObjIMBALLI* GetPackages() const { return packages_.get(); }
    QVObjTABSUDSC* GetDiscountCategories() const { return discountCategories_.get(); }
    QVObjTABUBICA* GetLocations() const { return locations_.get(); }
    QVObjTAGLIE* GetSizeGrids() const { return sizeGrids_.get(); }
    QVObjQVCONFIG* GetConfiguration() const { return configuration_.get(); }
    QVObjTMARCHI* GetBrands() const { return brands_.get(); }

    // The code as shown and typed, its stored 30-character form and whether it is empty.
    const char* NormalizeCode(const char* text) { return code_.Normalize(text); }
    const char* CodeKey(const char* text) { return code_.Key(text); }
    bool IsEmptyCode(const char* text) const { return code_.IsEmpty(text); }

    void SetStateFilter(bool activeOnly, bool inactiveOnly, bool third);
    void SetLocationsOnly(bool on) { locationsOnly_ = on; }
    void SetLotsOnly(bool on) { lotsOnly_ = on; }
    void SetMissingDataFilter(bool withoutVatCode, bool withoutCustomsClass);
    void SetSerialOnly(bool on) { serialOnly_ = on; }
    void SetPrintDecimals(int quantityDecimals, int priceDecimals, int third);
    // The line counter of the prints: the single price list (kind 12) begins at 1.
    void SetLineCounter(int counter) { lineCounter_ = counter; }

    // Every article of the old price list moves to the new one, in one transaction.
    bool ReplacePurchasePriceList(const char* oldCode, const char* newCode);
    bool ReplaceSalesPriceList(const char* oldCode, const char* newCode);

    // The purchase or sales price of the single price list from the current row's list prices and
    // percentages, as of workingDate (the second set applies from DATAVALID when that is earlier).
    double PurchasePrice(const char* workingDate) const;
    double SalesPrice(const char* workingDate) const;

    bool Fetch() override;
    bool BrowseFrom(const char* value, int key) override;
    bool FormatBrowseLine(char* buffer, int key) override;
    bool FindByCode(const char* code) override;
    bool BrowseRange(const char* from, const char* to, int key) override;
    bool FormatPrintLine(char* buffer, int printKind) override;
    void ClearRecord() override;

    // The goods-group range of BrowseRange (blank: no bound).
    char GroupFrom[11] = "";
    char GroupTo[11] = "";

private:
    const char* DescriptionInUse() const;
    const char* ShownCode() const;
    bool OneLinePrint(char* buffer);
    bool CardPrint(char* buffer);
    void CardLine(char* line, int n);
    bool PriceListPrint(char* buffer);
    bool NextPrintableArticle();
    double CascadedPrice(bool purchase, const char* workingDate) const;

    CodeFormat code_;
    bool textCodes_;
    char keyMask_[CodeFormat::MaxWidth + 1] = "";
    bool locationsManaged_;
    bool lotsManaged_;
    int locationTableOption_;
    bool extendedDescriptions_;
    bool euroCompany_;
    // Owned lookups of the code tables an article refers to, in the order of their creation.
    // The currencies, on the common connection.
    QVObjTABVALUT* currencies_ = nullptr;
    std::unique_ptr<QVObjTABTELIS> salesLists_;
    std::unique_ptr<QVObjTABTELIS> purchaseLists_;
    QVObjGRUPMERCSubfamily* subfamilies_ = nullptr;
    QVObjGRUPMERCFamily* families_ = nullptr;
    QVObjGRUPMERC* groups_ = nullptr;
    std::unique_ptr<QVObjRAGRFISC> fiscalGroups_;
    std::unique_ptr<QVObjTABIVA> vatCodes_;
    std::unique_ptr<QVObjCODDOGAN> customsCodes_;
    std::unique_ptr<QVObjSERVIZI> services_;
    // The usual suppliers (CLIFO, kind F, codes in the account format).
    QVObjCLIFO* suppliers_ = nullptr;
    std::unique_ptr<QVObjIMBALLI> packages_;
    std::unique_ptr<QVObjTABSUDSC> discountCategories_;
    std::unique_ptr<QVObjTABUBICA> locations_;
    QVObjPIACON* accounts_ = nullptr;
    std::unique_ptr<QVObjTAGLIE> sizeGrids_;
    std::unique_ptr<QVObjQVCONFIG> configuration_;
    std::unique_ptr<QVObjTMARCHI> brands_;
    // The article's e-invoice data.
    std::unique_ptr<QVObjARTFATPA> invoiceData_;
    ArticleSearchList list_;
    // Print state.
    int lineCounter_ = 0;
    int articleCounter_ = 0;
    int quantityDecimals_ = 0;
    int priceDecimals_ = 2;
    char printedCode_[31] = "";
    // Range filters.
    bool activeOnly_ = false;
    bool inactiveOnly_ = false;
    bool third_ = true;
    bool locationsOnly_ = false;
    bool lotsOnly_ = false;
    bool serialOnly_ = false;
    bool withoutVatCode_ = false;
    bool withoutCustomsClass_ = false;
};
