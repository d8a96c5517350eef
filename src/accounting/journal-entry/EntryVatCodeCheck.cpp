#include "EntryVatCodeCheck.h"

#include "EntryText.h"
#include "db/MessageCatalogue.h"
#include "framework/MessageFunctions.h"
#include "framework/QVTextField.h"
#include "framework/QVWindow.h"
#include "warehouse/QVObjTABIVA.h"

#include <string>

namespace {

constexpr int UnknownVatCode = 24940;
constexpr int InactiveVatCode = 24941;
constexpr int ReverseChargeCode[3] = {62274, 62275, 62276};

} // namespace

bool EntryVatCodeCheck::Check(QVWindow& window, QVTextField& codeField, QVTextField& descriptionField,
                              QVObjTABIVA& vatCodes, bool reversalEntry)
{
    std::string code = EntryText::TrimRight(codeField.GetText());
    if (code.empty()) {
        descriptionField.SetText("");
        return true;
    }
    std::string lines[3];
    if (!vatCodes.FindByCode(code.c_str()))
        lines[0] = GetMessageText(UnknownVatCode);
    else if (vatCodes.STATO[0] != 'S')
        lines[0] = GetMessageText(InactiveVatCode);
    else if (vatCodes.REV_CHARGE[0] == 'S' && !reversalEntry)
        for (int i = 0; i < 3; ++i)
            lines[i] = GetMessageText(ReverseChargeCode[i]);
    if (!lines[0].empty()) {
        descriptionField.SetText("");
        ShowMessage(&window, lines[0].c_str(), lines[1].empty() ? nullptr : lines[1].c_str(),
                    lines[2].empty() ? nullptr : lines[2].c_str());
        window.SetCurrentField(&codeField);
        window.FocusCurrentField();
        return false;
    }
    descriptionField.SetText(EntryText::TrimRight(vatCodes.DESCRIZION));
    return true;
}
