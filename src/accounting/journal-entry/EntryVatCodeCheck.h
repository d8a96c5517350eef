#pragma once

class QVObjTABIVA;
class QVTextField;
class QVWindow;

// The check of a VAT code field of the journal entry, shared by the rows page and the VAT page: a
// blank code passes, an unknown or inactive code is refused, and a reverse-charge code is refused
// outside the entries that register it in the linked register. The description field shows the
// code's description, or nothing after a refusal.
class EntryVatCodeCheck {
public:
    static bool Check(QVWindow& window, QVTextField& codeField, QVTextField& descriptionField, QVObjTABIVA& vatCodes,
                      bool reversalEntry);
};
