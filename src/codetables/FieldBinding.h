#pragma once
#include <functional>
#include <string>
#include <vector>

class QVCheckBox;
class QVListButton;
class QVNumberField;
class QVObject;
class QVTextField;

// One further control of a code-table window bound to a record column, with its conversion: a
// text, a number written with a printf format, a check box ("S"/"N") or a list whose entries
// stand for codes.
//
// A list shown for a stored code that matches none of its entries keeps its selection but does
// not stand for the row: the save writes the stored code back unchanged unless the user has chosen
// an entry meanwhile.
class FieldBinding {
public:
    // The entry that stands for a stored value (-1: none), and the code stored for an entry.
    using ItemOf = std::function<int(const std::string& stored)>;
    using CodeOf = std::function<std::string(int item)>;

    static FieldBinding Text(QVTextField* field, const char* column);
    static FieldBinding Number(QVTextField* field, const char* column, const char* format);
    // A number field over a number column.
    static FieldBinding Number(QVNumberField* field, const char* column);
    static FieldBinding Check(QVCheckBox* box, const char* column);
    // Entries standing for the codes in order (a stored code matches after its trailing blanks).
    static FieldBinding List(QVListButton* list, const char* column, std::vector<std::string> codes, int resetItem = 0);
    static FieldBinding List(QVListButton* list, const char* column, ItemOf itemOf, CodeOf codeOf, int resetItem = 0);

    // The record's value into the control.
    void Show(QVObject* record);
    // The control's value into the record.
    void Store(QVObject* record) const;
    // The control's empty state after a reset (lists to their reset entry).
    void Reset(QVObject* record);

    const char* Column() const { return column_; }
    // A list that shows no entry for the row's stored code.
    bool IsUnmatched() const { return unmatched_; }
    // The save leaves the stored code as it is: no entry for it, and none chosen since.
    bool KeepsStored() const;

private:
    enum class Kind { Text, Number, NumberField, Check, List };
    FieldBinding(Kind kind, const char* column) : kind_(kind), column_(column) {}

    Kind kind_;
    const char* column_;
    QVTextField* field_ = nullptr;
    QVNumberField* numberField_ = nullptr;
    QVCheckBox* box_ = nullptr;
    QVListButton* list_ = nullptr;
    std::string format_;
    ItemOf itemOf_;
    CodeOf codeOf_;
    int resetItem_ = 0;
    bool unmatched_ = false;
    int shownItem_ = -1;
};
