#pragma once
#include "CodeTableWindow.h"

#include <string>
#include <vector>

class ClassificationRecord;
class QVListButton;

// The windows of the classifications kept in one table by level (customer and supplier classes,
// cost-centre classifications): the level is chosen from a list of the company's level names
// before the code; every exit of the code field looks it up within that level, a change of level
// looks the shown code up again, and Salva writes what the form shows without a further look-up.
// A company without levels works on level "0".
class ClassificationWindow : public CodeTableWindow {
public:
    static constexpr int LevelListId = 15001;

    void DoCommand(int id, long argument) override;
    QVListButton* LevelList() const { return levels_; }
    // The level written into TIPOTAB: the chosen entry's position, "0" when there is none.
    std::string Level() const;

protected:
    struct Levels {
        int labelMessage;
        int maxLevels;
        // After Nuovo and a deletion the focus goes to the level list (else to the code field).
        bool focusListAfterReset;
    };
    ClassificationWindow(const CodeTableDeclaration& declaration, const Levels& levels, ClassificationRecord* record,
                         long count, std::vector<std::string> names);

    void AddOwnControls() override;
    bool StoreOwnFields() override;

private:
    void ChangeLevel();
    ClassificationRecord* Classifications() const;

    Levels levels_info_;
    long count_;
    std::vector<std::string> names_;
    QVListButton* levels_ = nullptr;
};
