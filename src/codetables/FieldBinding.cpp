#include "FieldBinding.h"

#include "RecordColumns.h"

#include "framework/QVCheckBox.h"
#include "framework/QVListButton.h"
#include "framework/QVNumberField.h"
#include "framework/QVTextField.h"

#include <cstdio>
#include <cstdlib>

namespace {

std::string TrimmedRight(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

}  // namespace

FieldBinding FieldBinding::Text(QVTextField* field, const char* column) {
    FieldBinding binding(Kind::Text, column);
    binding.field_ = field;
    return binding;
}

FieldBinding FieldBinding::Number(QVTextField* field, const char* column, const char* format) {
    FieldBinding binding(Kind::Number, column);
    binding.field_ = field;
    binding.format_ = format;
    return binding;
}

FieldBinding FieldBinding::Number(QVNumberField* field, const char* column) {
    FieldBinding binding(Kind::NumberField, column);
    binding.numberField_ = field;
    return binding;
}

FieldBinding FieldBinding::Check(QVCheckBox* box, const char* column) {
    FieldBinding binding(Kind::Check, column);
    binding.box_ = box;
    return binding;
}

FieldBinding FieldBinding::List(QVListButton* list, const char* column, std::vector<std::string> codes, int resetItem) {
    auto itemOf = [codes](const std::string& stored) {
        std::string code = TrimmedRight(stored);
        for (size_t i = 0; i < codes.size(); ++i) {
            if (TrimmedRight(codes[i]) == code) return static_cast<int>(i);
        }
        return -1;
    };
    auto codeOf = [codes](int item) {
        return item >= 0 && item < static_cast<int>(codes.size()) ? codes[static_cast<size_t>(item)] : std::string();
    };
    return List(list, column, itemOf, codeOf, resetItem);
}

FieldBinding FieldBinding::List(QVListButton* list, const char* column, ItemOf itemOf, CodeOf codeOf, int resetItem) {
    FieldBinding binding(Kind::List, column);
    binding.list_ = list;
    binding.itemOf_ = std::move(itemOf);
    binding.codeOf_ = std::move(codeOf);
    binding.resetItem_ = resetItem;
    return binding;
}

void FieldBinding::Show(QVObject* record) {
    std::string value = RecordColumns::Get(record, column_);
    switch (kind_) {
    case Kind::Text:
        field_->SetText(value);
        break;
    case Kind::Number: {
        char text[64];
        std::snprintf(text, sizeof text, format_.c_str(), std::strtod(value.c_str(), nullptr));
        field_->SetText(text);
        break;
    }
    case Kind::NumberField:
        numberField_->SetNumber(std::strtod(value.c_str(), nullptr));
        break;
    case Kind::Check:
        box_->SetValue(value.size() > 0 && value[0] == 'S' ? 1 : 0);
        break;
    case Kind::List: {
        int item = itemOf_(value);
        unmatched_ = item < 0 || item >= list_->Count();
        if (!unmatched_) list_->SetSelected(item);
        shownItem_ = list_->GetSelected();
        break;
    }
    }
}

void FieldBinding::Store(QVObject* record) const {
    switch (kind_) {
    case Kind::Text:
        RecordColumns::Put(record, column_, field_->GetText());
        break;
    case Kind::Number:
        RecordColumns::Put(record, column_, TrimmedRight(field_->GetText()));
        break;
    case Kind::NumberField: {
        char number[64];
        std::snprintf(number, sizeof number, "%.*f", numberField_->GetDecimals(), numberField_->GetNumber());
        RecordColumns::Put(record, column_, number);
        break;
    }
    case Kind::Check:
        RecordColumns::Put(record, column_, box_->GetValue() ? "S" : "N");
        break;
    case Kind::List:
        if (KeepsStored()) break;
        RecordColumns::Put(record, column_, codeOf_(list_->GetSelected()));
        break;
    }
}

bool FieldBinding::KeepsStored() const { return kind_ == Kind::List && unmatched_ && list_->GetSelected() == shownItem_; }

void FieldBinding::Reset(QVObject* record) {
    if (kind_ != Kind::List) {
        Show(record);
        return;
    }
    if (resetItem_ >= 0 && resetItem_ < list_->Count()) list_->SetSelected(resetItem_);
    unmatched_ = false;
    shownItem_ = list_->GetSelected();
}
