#pragma once
#include "db/QVTableRecord.h"

#include <memory>

class QVObjCAUSCONT;
class QVObjCAUSMAGA;
class QVObjCAUTRASP;
class QVObjNUMERAT;

// The document types (table TIPODOCU, company database): the causals a document of the type posts
// with, its numbering code, the linked type, the effect type, the print layout, the invoicing and
// e-invoice settings and four print descriptions. The object works on one financial year (that of
// its numbering) and owns the records of the linked codes, whose descriptions it reads beside the
// type (ReadLinkedDescriptions): always on a lookup by code, for every row of a range, never for
// the fast lists (BrowseFrom, SelectRangePlain). It hands out the documents' numbers.
class QVObjTIPODOCU : public QVTableRecord {
public:
    static constexpr int ObjectId = 10036;

    // main: the company connection; second: the common one (transport causals); year: the
    // financial year of the numbering.
    QVObjTIPODOCU(QVDbase* main, QVDbase* second, const char* year);
    ~QVObjTIPODOCU() override;

    // Reads the descriptions of the linked codes of the current row when found is true (found
    // flags and descriptions emptied first); answers found.
    bool ReadLinkedDescriptions(bool found);
    void SetReadLinked(bool on) { readLinked_ = on; }
    // A linked code changed by the user: the code is copied and its found flag cleared.
    void SetWarehouseCausal(const char* code);
    void SetAccountingCausal(const char* code);
    void SetTransportCausal(const char* code);
    void SetNumberingCode(const char* code);
    // The number for a new document of the type, from its numbering code in the object's year
    // (QVObjNUMERAT::GetNumber, in the caller's transaction); -1 when the type is missing (nothing
    // is written) or the draw failed.
    long GetDocumentNumber(const char* typeCode);
    // A range without the linked descriptions (keys 0 and 1).
    bool SelectRangePlain(const char* from, const char* to, int key);

    bool BrowseFrom(const char* value, int key) override;
    bool Fetch() override;
    bool FormatBrowseLine(char* buffer, int key) override;
    bool FindByCode(const char* code) override;
    // Keys 0 and 1 as usual, key 2 the effect types (by code); the linked descriptions are read.
    bool BrowseRange(const char* from, const char* to, int key) override;
    // Five lines a type; false after each line but the fifth (a single blank).
    bool FormatPrintLine(char* buffer, int printKind) override;
    void ClearRecord() override;

    QVObjNUMERAT& Numbering() const { return *numbering_; }
    // The financial year of the numbering.
    void SetYear(const char* year);

    char CODICE[3];
    char DESCRIZION[21];
    char CAUSALEMAG[4];
    char CAUSTRASPO[4];
    char CAUCONTABI[4];
    char NUMERATORE[3];
    char COLLEGATO[3];
    char TIPOEFFETT[2];
    char TIPOFINCAT[3];
    char FILEFINCAT[9];
    char DAFATTURAR[2];
    char REGIVASOSP[3];
    char DESINSTAMP[2];
    char CODSTAM_SN[2];
    char PRSTATI_SN[2];
    char STATO[2];
    char UTENTE[9];
    char ULT_AGG[9];
    char CICLOPASSN[2];
    char TIPOOPCPAS[2];
    char NUMERO[3];
    char N_ESPORTA[2];
    char N_STAMPA[2];
    char N_FTRIEPI[2];
    char CARTELLA[11];
    char STILE[2];
    char CALCOLACO2[2];
    char CTRLPAGA[2];
    char NOTA1TES[61];
    char NOTA2TES[61];
    char NOTA1PIEDE[61];
    char NOTA2PIEDE[61];
    char TIPDOCPA[2];
    char TIPRIFPA[2];
    char USAFATPA[2];
    char CONTOLAV[2];
    char FATTRICORR[2];

    // The linked descriptions and the numbering's counter, with the found flag of each lookup.
    char WarehouseCausalDescription[31] = "";
    char AccountingCausalDescription[51] = "";
    char TransportCausalDescription[26] = "";
    char NumberingDescription[21] = "";
    double NumberingCounter = 0;
    bool WarehouseCausalFound = false;
    bool AccountingCausalFound = false;
    bool TransportCausalFound = false;
    bool NumberingFound = false;

private:
    bool SelectRange(const char* from, const char* to, int key);
    void ClearLinked();
    // The layout name of NUMERO ("  Fincato", "  TipoA" ...), empty for another value.
    const char* LayoutName() const;
    void FirstLine(char* buffer);
    void SecondLine(char* buffer);
    void FillReport(const char* effect, const char* counter);

    std::unique_ptr<QVObjCAUSMAGA> warehouseCausals_;
    std::unique_ptr<QVObjCAUSCONT> accountingCausals_;
    std::unique_ptr<QVObjCAUTRASP> transportCausals_;
    std::unique_ptr<QVObjNUMERAT> numbering_;
    bool readLinked_ = false;
    int printLine_ = 0;
};
