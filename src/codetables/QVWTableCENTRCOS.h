#pragma once
#include "CodeTableWindow.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class QVObjCENTRCOS;
class QVObjCLIFO;
class QVObjTACLCCOS;
class QVRadioButton;

// The cost centres: a classification code for each of the company's levels (0 to 6 rows, built
// from the company's level settings), an optional customer or supplier on a second page, and the
// allocation flag with its level "Livello n". A centre that movements carry, or whose movements
// cannot be counted, is not deleted.
class QVWTableCENTRCOS : public CodeTableWindow {
public:
    static constexpr int PartyId = 100;
    static constexpr int FirstLevelId = 101;
    static constexpr int CustomersId = 10001;
    static constexpr int SuppliersId = 10002;
    static constexpr int AllocationId = 15006;

    QVWTableCENTRCOS(bool numericCodes, int codeWidth, int levels, const std::vector<std::string>& levelNames);
    ~QVWTableCENTRCOS() override;

    void DoCommand(int id, long argument) override;

    int LevelCount() const { return static_cast<int>(levels_.size()); }
    QVTextField* LevelField(int level) const { return levels_[static_cast<size_t>(level)].field; }
    QVTextField* LevelDescription(int level) const { return levels_[static_cast<size_t>(level)].description; }
    QVTextField* PartyField() const { return party_; }
    QVTextField* PartyNameField() const { return partyName_; }
    QVRadioButton* KindRadio(bool suppliers) const { return suppliers ? suppliersRadio_ : customersRadio_; }
    QVCheckBox* AllocationBox() const { return allocation_; }
    QVListButton* AllocationLevels() const { return allocationLevel_; }

protected:
    void AddOwnControls() override;
    void ShowOwnFields() override;
    bool StoreOwnFields() override;
    void ResetOwnFields() override;
    bool CanDelete(const std::string& code) override;

private:
    struct Level {
        std::unique_ptr<QVObjTACLCCOS> table;
        QVTextField* field = nullptr;
        QVTextField* description = nullptr;
    };

    QVObjCENTRCOS* Centres() const;
    void CentreExit(long argument);
    bool CheckClassification(int level);
    void PartyCheck();
    void SwitchKind(bool suppliers, long argument);
    void AllocationRule();
    void SaveCentre();
    std::string EmptyPartyCode();

    std::vector<Level> levels_;
    std::unique_ptr<QVObjCLIFO> parties_;
    QVTextField* party_ = nullptr;
    QVTextField* partyName_ = nullptr;
    QVRadioButton* customersRadio_ = nullptr;
    QVRadioButton* suppliersRadio_ = nullptr;
    QVCheckBox* allocation_ = nullptr;
    QVListButton* allocationLevel_ = nullptr;
    int codeWidth_;
};
