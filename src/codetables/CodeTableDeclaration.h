#pragma once

// The places of a code-table window in character cells: a point is a column and a row, a box its
// left, top, right and bottom.
struct CellPoint {
    float column = 0;
    float row = 0;
};
struct CellBox {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

// How the code-table cycles of the program's windows differ, and what a window declares about
// itself: its texts, its places, its hooks and its reference check. CodeTableWindow runs the cycle.
struct CodeTableDeclaration {
    // What leaving the code field with a blank code does.
    enum class BlankExit {
        LookUp,               // looks the blank code up like any other, then disables Salva
        DisableSave,          // no look-up; Salva disabled
        DisableSaveAndClear,  // no look-up; Salva disabled and the description emptied
        EnableSave,           // no look-up; Salva enabled and the blank kept as the last code
        Ignore,               // nothing at all
        ClearDescription,     // no look-up; the description emptied, Salva as it was
    };
    // The order of Salva's first steps: the blank-code test, the look-up of a changed code and the
    // field checks.
    // BlankChecks: no look-up; the row of the last look-up is written under the code typed.
    // ChecksOnly: neither a blank test nor a look-up (Salva is enabled only by a non-blank code).
    // OwnChecks: the window has run its own checks and look-ups before; the base only writes.
    enum class SaveOrder { BlankLookUpChecks, ChecksLookUpBlank, ChecksBlankLookUp, BlankChecks, ChecksOnly, OwnChecks };

    // Record columns of the code and the description.
    const char* codeColumn = "CODICE";
    const char* descriptionColumn = "DESCRIZION";
    // The column of the status check box ("S"/"N"), and whether the reset leaves the box as it is.
    const char* statusColumn = "STATO";
    bool resetKeepsStatus = false;

    // The control id of the code field, whose exit is the look-up.
    int codeFieldId = 1;

    // Texts (message numbers).
    int titleMessage = 0;
    int tabMessage = 0;
    int newSuffixMessage = 0;
    // 0: a blank code is refused without a message.
    int blankCodeMessage = 0;
    // The line the blank-code message stands on (0 first, 1 the middle); a further message on the
    // second line when the first holds the blank-code message (0: none).
    int blankCodeLine = 1;
    int blankCodeSecondMessage = 0;
    int codeLabelMessage = 1;
    // 0: the description has no label.
    int descriptionLabelMessage = 2;
    int codeHelpMessage = 0;
    int descriptionHelpMessage = 0;

    // Places.
    CellBox window{0, 4, 79, 22};
    CellPoint codeLabel{1, 3};
    CellPoint codeField{14, 3};
    float codeWidth = 3;
    const char* codeMask = "XXX";
    // A numeric code of this many digits (0: a text code): typed in a number field without
    // decimals and stored right-aligned ("%3.0f"); 0 counts as no code.
    int numericCodeDigits = 0;
    CellBox codeLookup{18, 3, 19, 4};
    CellPoint descriptionLabel{1, 5};
    CellPoint descriptionField{14, 5};
    float descriptionWidth = 40;
    // The description's mask (null: as many "X" as its width).
    const char* descriptionMask = nullptr;
    // Right 0: the description has no lookup button.
    CellBox descriptionLookup{55, 5, 56, 6};
    // A frame drawn about the two fields (right 0: none).
    CellBox frame{};
    CellBox statusBox{48, 10, 65, 11};
    // The top row of the button row; the first column of the first button and the step between
    // buttons (the standard row: 1, 11 wide).
    float buttonRow = 14;
    float buttonColumn = 1;
    float buttonStep = 11;
    float buttonWidth = 10;

    // User layout loaded after the status box (null: none); the table number of its fields.
    const char* userLayout = nullptr;
    int userFieldTable = 1;

    // Object code of the save and delete hooks (0: no hook is called); the code of the plug-in's
    // veto asked before a deletion (0: none); whether the delete hook runs before the deletion.
    int hookCode = 0;
    int deleteVetoCode = 0;
    bool deleteHookFirst = false;
    // The code of the plug-in's veto asked inside the save's transaction just before the row is
    // written (0: none); a refusal rolls the transaction back and keeps the form.
    int saveVetoCode = 0;
    // The window offers the row to the plug-in itself before a deletion (CanDelete): no delete
    // hook follows the deletion.
    bool deleteOfferedBefore = false;

    // Reference check: the referencing table, the condition format (one "%s" for the code), and the
    // three used-code messages. Null table: no check.
    const char* referenceTable = nullptr;
    const char* referenceCondition = nullptr;
    // The code goes into the condition right-aligned in this many characters (0: as typed).
    int referenceCodeWidth = 0;
    int usedMessages[3] = {0, 0, 0};
    // The counting runs on the common connection (else the company's).
    bool referenceOnCommon = false;

    // The frame of the fiscal, warehouse and article code tables: the code and description labels
    // at column 3 and their fields at column 16, on rows 3 and 5.
    static CodeTableDeclaration ArticleTablesFrame() {
        CodeTableDeclaration d;
        d.codeLabel = {3, 3};
        d.codeField = {16, 3};
        d.descriptionLabel = {3, 5};
        d.descriptionField = {16, 5};
        return d;
    }

    // The switches by which the cycles differ.
    bool lastCodeStopsLookUp = true;
    BlankExit blankExit = BlankExit::LookUp;
    SaveOrder saveOrder = SaveOrder::BlankLookUpChecks;
    bool titleShowsFoundCode = true;
    // A blank code on Salva disables Salva and Cancella.
    bool blankDisablesButtons = true;
};
