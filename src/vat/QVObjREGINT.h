#pragma once
#include "db/QVTableRecord.h"

#include <memory>

class QVObjCLIFO;
class QVObjQVCONFIG;

// The register of letters of intent (table REGINT): the declarations by which a habitual exporter
// buys without VAT within its ceiling, received from customers (TIPOLETT 'R') or issued to
// suppliers ('E'), numbered by a protocol within the year of competence. The object owns the
// configuration record of the register's counter and a customer and supplier record that names the
// counterpart in the search list.
class QVObjREGINT : public QVTableRecord {
public:
    static constexpr int ObjectId = 10334;
    static constexpr int IssuedTitleMessage = 58213;
    static constexpr int ReceivedTitleMessage = 58214;
    static constexpr int ProtocolCaptionMessage = 58215;
    // The application setting that keeps the register by competence period instead of by
    // registration date; each object copies it when it is built.
    static bool CompetencePeriodSetting;

    explicit QVObjREGINT(QVDbase* connection);
    ~QVObjREGINT() override;

    bool FormatPrintLine(char*, int) override { return true; }
    const char* GetBrowseTitle() override;
    const char* GetKeyCaption(int key) override;
    // Key 0: the letters of the letter type (and of the year filter when given) from a protocol on.
    bool BrowseFrom(const char* value, int key) override;
    // Key 0: protocol, registration date, counterpart code and name; the key value is the protocol.
    bool FormatBrowseLine(char* buffer, int key) override;
    // key: NUM_LETT (16), DATA_LETT (8) and CLI_FOR (10), of the object's letter type.
    bool FindByCode(const char* key) override;
    bool FindByProtocol(const char* protocol, const char* year);
    // Kind 0 a protocol of a year; 1 and 2 the letters of a year or month still to print or printed;
    // 10 the letters received in a month; 11 the issued letters of a year not yet sent (of one
    // protocol when second is given); 14 and 16 the lists of the run year by counterpart.
    bool BrowseRange(const char* first, const char* second, int kind) override;
    void ClearRecord() override;

    // Selection parameters set by the caller.
    char LetterType[2] = "R";
    char YearFilter[5] = "";
    char RunYear[5] = "";
    char RunMonth[3] = "";
    bool RunIssued = false;
    bool ByCompetence = false;

    char NUMERO[8];
    char ANNOCOMPET[5];
    char MESECOMPET[3];
    char TIPOLETT[2];
    char NUMPROTOC[8];
    char DATAREG[9];
    char CLI_FOR[11];
    char NUM_LETT[17];
    char DATA_LETT[9];
    char TIPOOPER[2];
    double EIMPORTO;
    char DATAINI[9];
    char DATAFIN[9];
    char STAMPAT_SN[2];
    char FILETEL_SN[2];
    char STATO[2];
    char UTENTE[9];
    char ULT_AGG[9];
    char DESCMERCE[101];
    char TIPOLOGIA[2];
    char DESTINATAR[2];
    char FILE1[9];
    char ANNOTAZ[65];
    char PROTOC_SN[2];
    char PROT_TEL[25];

private:
    bool SelectByPeriod(const char* first, const char* second, int kind);
    bool SelectRunList(const char* first, const char* second, int kind);

    std::unique_ptr<QVObjQVCONFIG> configuration_;
    std::unique_ptr<QVObjCLIFO> partners_;
};
