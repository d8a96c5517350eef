#pragma once
#include "CodeTableWindow.h"

#include <memory>

class QVListButton;
class QVObjTABCLABI;

// The balance-sheet classification items (common database): the type list and, for the items of
// the two sections (A and P), the item of the opposite section, which must be of the other section.
class QVWTableTABCLABI : public CodeTableWindow {
public:
    static constexpr int OppositeFieldId = 2;
    static constexpr int TypeListId = 14000;
    QVWTableTABCLABI();
    ~QVWTableTABCLABI() override;

    void DoCommand(int id, long argument) override;
    QVListButton* TypeList() const { return types_; }
    QVTextField* OppositeField() const { return opposite_; }
    QVTextField* OppositeDescriptionField() const { return oppositeDescription_; }

protected:
    void AddOwnControls() override;
    void ShowOwnFields() override;
    bool StoreOwnFields() override;
    void ResetOwnFields() override;

private:
    bool HasOppositeSection() const;
    void ClearOpposite();
    void OppositeExit();
    void RefuseOpposite(int first, int second);
    bool OppositeExists();

    std::unique_ptr<QVObjTABCLABI> opposites_;
    QVListButton* types_ = nullptr;
    QVTextField* opposite_ = nullptr;
    QVTextField* oppositeDescription_ = nullptr;
};
