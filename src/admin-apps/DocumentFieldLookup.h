#pragma once

class QVObject;

// Two lookups of the document print's layout interpreter: the value buffer of a layout field that
// names a database column, and whether the layout's free-text fields 215, 219 and 223 have
// anything to print. The document print owns one and tells it which of those fields the layout
// places and the texts bound to them.
class DocumentFieldLookup {
public:
    static constexpr int TextFieldCodes[3] = {215, 219, 223};

    // The value buffer of the first column of the record's first table named by the field text:
    // its first word, at most ten characters, in capitals. With withSection the text begins with a
    // section digit from 1 to 5 (anything else finds nothing) and the name follows it.
    static void* FindColumnBuffer(const char* fieldText, QVObject* record, bool withSection);

    // The program-wide switch of the free-text fields.
    void SetTextFieldsEnabled(bool on) { enabled_ = on; }
    // The layout reading met the field's code (215, 219 or 223) in its first section.
    void MarkPlaced(int code);
    // The document text bound to the field.
    void SetFieldText(int code, const char* text);
    // Forgets the placed fields and their texts (a new layout).
    void Reset();
    bool HasFilledTextFields() const;

private:
    static int Slot(int code);

    bool enabled_ = false;
    bool placed_[3] = {};
    const char* texts_[3] = {};
};
