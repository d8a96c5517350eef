#pragma once
#include "CodeTableRecord.h"

#include <cstdio>
#include <string>

// A plain code table of the columns CODICE, DESCRIZION, STATO, UTENTE and ULT_AGG, the code and
// description widths given: a class of it states only its table, object id, browse title and key
// mask, indexes and print line.
template <int CodeWidth, int DescriptionWidth>
class PlainCodeTable : public CodeTableRecord {
public:
    struct Layout {
        int objectId;
        const char* table;
        int titleMessage;
        const char* codeMask;
        const char* codeIndex;
        const char* codeIndexCreate;
        const char* descriptionIndex;
        const char* descriptionIndexCreate;
        // The unique-index switch of the table's database (common or company data).
        const bool* uniqueSwitch;
        // "%s" formats of STATO, CODICE and DESCRIZION for the list print.
        const char* printFormat;
        Order order = Order::UnderSwitch;
        IndexRebuild rebuild = IndexRebuild::StopAtFirstFailure;
        // The width of the description key's mask (0: the description's width).
        int descriptionMaskWidth = 0;
    };

    bool FormatPrintLine(char* buffer, int printKind) override {
        if (printKind == 0 || printKind == 1) std::sprintf(buffer, printFormat_, STATO, CODICE, DESCRIZION);
        return true;
    }

    char CODICE[CodeWidth + 1];
    char DESCRIZION[DescriptionWidth + 1];
    char STATO[2];
    char UTENTE[9];
    char ULT_AGG[9];

protected:
    PlainCodeTable(QVDbase* connection, const Layout& layout)
        : CodeTableRecord(connection, layout.objectId), printFormat_(layout.printFormat) {
        SetTableName(layout.table, true);
        Column(0, "CODICE", CODICE);
        Column(0, "DESCRIZION", DESCRIZION);
        Column(0, "STATO", STATO, "S");
        Column(0, "UTENTE", UTENTE);
        Column(0, "ULT_AGG", ULT_AGG);
        RecordText({"CODICE", "DESCRIZION", "STATO", "UTENTE", "ULT_AGG"});
        descriptionMask_.assign(layout.descriptionMaskWidth ? layout.descriptionMaskWidth : DescriptionWidth, 'X');
        BrowseKeys(layout.titleMessage, {{descriptionMask_.c_str()}, {layout.codeMask}});
        CodeAndDescription("CODICE", CODICE, "DESCRIZION", DESCRIZION, layout.order);
        Indexes({{layout.codeIndex, layout.codeIndexCreate, layout.uniqueSwitch},
                 {layout.descriptionIndex, layout.descriptionIndexCreate}},
                layout.rebuild);
        ClearRecord();
    }

private:
    const char* printFormat_;
    std::string descriptionMask_;
};
