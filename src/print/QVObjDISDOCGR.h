#pragma once
#include "db/QVTableRecord.h"

// The graphical document layouts (table DISDOCGR): for each effect kind and layout number, one row
// per field the layout shows, in its section Testata ('T'), Corpo ('C') or Piede ('P'). Its
// queries read the selection key (kind, section, number) that the caller sets; it is no browse
// source and writes no record text.
class QVObjDISDOCGR : public QVTableRecord {
public:
    static constexpr int ObjectId = 10359;
    static constexpr size_t DescriptionLimit = 31;

    explicit QVObjDISDOCGR(QVDbase* connection);

    // The kind of the selection key from the first letter of the text, with the text of its
    // message (at most 31 characters) as description; a blank text or a letter that is no effect
    // kind leaves kind and description empty.
    void SetEffectKind(const char* text);
    // The layout number (two characters) and the section letter of the selection key.
    void SetLayoutNumber(const char* number);
    void SetSection(const char* section);
    char GetEffectKind() const { return kind_[0]; }
    const char* GetLayoutNumber() const { return number_; }
    const char* GetKindDescription() const { return description_; }
    // The message whose text describes an effect kind; 0 for a letter that is none.
    static int KindMessage(char kind);

    // Every row of the selected layout; false when the statement failed.
    bool DeleteLayout();

    bool WriteRecord(FILE*) override { return true; }
    bool ReadRecord(FILE*) override { return true; }
    bool FormatPrintLine(char* buffer, int printKind) override;
    bool BrowseFrom(const char*, int) override { return false; }
    bool FormatBrowseLine(char*, int) override { return false; }
    // The rows of the selected layout and section, narrowed to one field when the text is given.
    bool FindByCode(const char* field) override;
    // Kind 0: every row of the layout, Testata, Piede, Corpo, each by field number text; kind 1:
    // the rows of the section given as first argument; any other kind selects nothing.
    bool BrowseRange(const char* section, const char* unused, int kind) override;
    void ClearRecord() override;

    char TIPOEFFETT[2];
    char NUMERO[3];
    char FORMATO[2];
    char COD_CAMPO[5];
    char RIGA[4];
    char COLONNA[4];
    char DESCRIZION[36];
    char TIPO[2];
    double LUNGHEZZA;
    double DECIMALI;
    double NUM_RIGHE;
    char EDITATO[2];
    char NULLO[2];
    double FONT;
    char FINCATO[9];
    double NCOPIE;
    char STATO[2];
    char UTENTE[9];
    char ULT_AGG[9];

private:
    char kind_[2] = "";
    char section_[2] = "";
    char number_[3] = "";
    char description_[DescriptionLimit + 1] = "";
};
