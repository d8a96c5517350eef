#pragma once
#include "CodeTableWindow.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class QVListButton;
class QVNumberField;
class QVObjIVAFE;
class QVObjTABIVA;
class QVRadioButton;

// The VAT codes (table TABIVA, common database) on three pages: the type, the rate, the linked
// sales code, the e-invoice nature with its date rules, the deductible percentage and the code
// that takes the rest; the settlement and communication flags; the register lines, the special
// regimes and the blacklist data. With the e-invoice coding (options 90530 and 10328) a second
// list offers the AssoSoftware codings of the chosen nature. Salva runs the checks of the code in
// their order, with their questions, before the row is written; a company without the coding
// leaves the coding that another company stored.
class QVWTableTABIVA : public CodeTableWindow {
public:
    static constexpr int LinkedCodeId = 2;
    static constexpr int DeductionId = 3;
    static constexpr int DeductionCodeId = 4;
    static constexpr int BlacklistId = 10001;
    static constexpr int StampId = 11000;
    static constexpr int ReverseInvoiceId = 11100;
    static constexpr int CodingListId = 15000;
    static constexpr int TypeId = 15001;
    static constexpr int GoodsId = 15005;
    static constexpr int ServicesId = 15006;
    static constexpr int VariationIds[3] = {15010, 15011, 15012};
    static constexpr int NatureId = 15015;
    static constexpr int NatureCount = 25;
    static constexpr int MaxCodings = 200;

    QVWTableTABIVA();
    ~QVWTableTABIVA() override;

    void DoCommand(int id, long argument) override;
    // The AssoSoftware list filled with the codings of a nature; showing: a stored row or a type's
    // default nature (the stored coding is selected), else the user's choice (the list takes the
    // focus).
    void LoadAssoSoftwareCodes(const std::string& nature, bool showing);
    // Whether the e-invoice coding is on (and its list was built).
    bool HasCoding() const;

    QVListButton* TypeList() const { return type_; }
    QVNumberField* RateField() const { return rate_; }
    QVTextField* LinkedCodeField() const { return linked_; }
    QVTextField* LinkedDescription() const { return linkedDescription_; }
    QVNumberField* DeductionField() const { return deduction_; }
    QVTextField* DeductionCodeField() const { return deductionCode_; }
    QVTextField* DeductionDescription() const { return deductionDescription_; }
    QVCheckBox* SameAccountBox() const { return sameAccount_; }
    QVListButton* NatureList() const { return nature_; }
    QVListButton* CodingList() const { return coding_; }
    QVCheckBox* ReverseInvoiceBox() const { return reverseInvoice_; }
    QVCheckBox* BlacklistBox() const { return blacklist_; }
    QVRadioButton* GoodsButton() const { return goods_; }
    QVRadioButton* ServicesButton() const { return services_; }
    QVRadioButton* VariationButton(int i) const { return variation_[static_cast<size_t>(i)]; }
    QVListButton* SaleKindList() const { return saleKind_; }
    QVListButton* PurchaseKindList() const { return purchaseKind_; }
    QVCheckBox* StampBox() const { return stamp_; }
    QVListButton* StampKindList() const { return stampKind_; }
    QVCheckBox* ReverseChargeBox() const { return reverseCharge_; }
    QVListButton* SalesLineList() const { return salesLine_; }
    QVListButton* PurchaseLineList() const { return purchaseLine_; }
    QVListButton* IntraList() const { return intra_; }

protected:
    void AddOwnControls() override;
    void ShowOwnFields() override;
    bool StoreOwnFields() override;
    void ResetOwnFields() override;

private:
    QVObjTABIVA* Codes() const;
    void BuildFirstPage();
    void BuildSecondPage();
    void BuildThirdPage();
    QVListButton* AddMessageList(CellBox box, const std::vector<int>& entries, int id, int page);
    QVNumberField* AddNumber(CellPoint at, int digits, int decimals, int id, int help);
    QVCheckBox* AddBox(CellBox box, const std::string& caption, int id, int help, int page, const char* column);
    QVRadioButton* AddRadio(CellBox box, int caption, short value, int id, int page);

    void CodeCheck(long argument);
    void ShowType(int type);
    void ShowNature();
    void ShowBlacklist();
    bool LinkedCodeCheck();
    void DeductionCheck();
    bool DeductionCodeCheck();
    void TypeChosen();
    void BlacklistSwitched();
    void NatureChosen();
    void DefaultNature(int type);
    void EmptyCodingList(bool withEntry);
    void Radio(int id);
    void SaveCode();
    bool SaveChecks();
    bool NatureAgreesWithType(int type, int nature) const;
    void DeleteCode();
    void Stop(CView* field);
    void Refuse(QVTextField* field, const std::string& first, const std::string& second, const std::string& third);
    static void Enable(CView* control, bool on);

    std::unique_ptr<QVObjTABIVA> lookup_;
    std::unique_ptr<QVObjIVAFE> codings_;
    std::vector<std::string> codingCodes_;
    int loadedNature_ = -1;
    bool codingBuilt_ = false;

    QVListButton* type_ = nullptr;
    QVNumberField* rate_ = nullptr;
    QVTextField* linked_ = nullptr;
    QVTextField* linkedDescription_ = nullptr;
    QVNumberField* deduction_ = nullptr;
    QVTextField* deductionCode_ = nullptr;
    QVTextField* deductionDescription_ = nullptr;
    QVCheckBox* sameAccount_ = nullptr;
    QVListButton* nature_ = nullptr;
    QVListButton* coding_ = nullptr;
    QVListButton* customers_ = nullptr;
    QVListButton* suppliers_ = nullptr;
    QVListButton* intra_ = nullptr;
    QVCheckBox* stamp_ = nullptr;
    QVListButton* stampKind_ = nullptr;
    QVCheckBox* reverseCharge_ = nullptr;
    QVCheckBox* reverseInvoice_ = nullptr;
    QVListButton* salesLine_ = nullptr;
    QVListButton* purchaseLine_ = nullptr;
    QVListButton* agricultural_ = nullptr;
    QVListButton* travel_ = nullptr;
    QVCheckBox* blacklist_ = nullptr;
    QVRadioButton* goods_ = nullptr;
    QVRadioButton* services_ = nullptr;
    QVListButton* saleKind_ = nullptr;
    QVListButton* purchaseKind_ = nullptr;
    std::array<QVRadioButton*, 3> variation_{};
    QVCheckBox* customers101_ = nullptr;
};
