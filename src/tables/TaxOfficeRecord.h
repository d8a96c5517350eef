#pragma once
#include "CodeTableRecord.h"

#include <initializer_list>
#include <memory>
#include <string>

class QVObjCOMUNI;

// The tables of tax offices (UFFIMDIR, UFFREG, UFFIVA, UFFCSERV, UFFCONC, common database): the
// office code, its name column, the address with the town code (a COMUNI code of Italy), the postal
// current account and the postcode. Each owns a municipality record on its connection, with which
// its list print shows the town; an office prints on two lines.
class TaxOfficeRecord : public CodeTableRecord {
public:
    ~TaxOfficeRecord() override;

    bool FormatPrintLine(char* buffer, int printKind) override;
    void ClearRecord() override;
    QVObjCOMUNI* Municipality() const { return municipality_.get(); }

    char CODICE[4];
    char INDIRIZZO[36];
    char NUMEROCIV[11];
    char COMUNE[5];
    char CONCORRPOS[9];
    char CAP[6];
    char STATO[2];
    char UTENTE[9];
    char ULT_AGG[9];

protected:
    struct Layout {
        int objectId;
        const char* table;
        const char* nameColumn;
        int reportId;
        const char* reportTitle;
        const char* codeIndex;
        const char* nameIndex;
    };
    // Declares the table, CODICE and the name column (its buffer and size); the derived class then
    // declares its further columns and calls DeclareAddress and Finish.
    TaxOfficeRecord(QVDbase* connection, const Layout& layout, char* name, int nameSize);
    void DeclareAddress();
    void DeclareAudit();
    // The record text (every column in order), the browse keys and the indexes.
    void Finish(int titleMessage, int nameCaption, const char* codeMask, std::initializer_list<const char*> recordText);
    // The first print line of the office.
    virtual void FirstLine(char* buffer) const;
    virtual void SecondLine(char* buffer, const char* town, const char* province) const;
    const char* Name() const { return name_; }

private:
    Layout layout_;
    char* name_;
    int nameSize_;
    std::string nameMask_;
    std::string createCode_;
    std::string createName_;
    std::unique_ptr<QVObjCOMUNI> municipality_;
    int printState_ = 0;
};
