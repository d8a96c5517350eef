#pragma once
#include "db/QVTableRecord.h"

// The VAT codes (table TABIVA, common database): rates, exemption and non-taxable codes with the
// flags that tell the registers, the yearly lists, the settlement and the electronic invoice how
// to treat each code, and the three-line print "Tabella Aliquote IVA".
class QVObjTABIVA : public QVTableRecord {
public:
    static constexpr int ObjectId = 10016;

    explicit QVObjTABIVA(QVDbase* connection);

    bool FormatPrintLine(char* buffer, int printKind) override;
    bool BrowseFrom(const char* value, int key) override;
    bool FormatBrowseLine(char* buffer, int key) override;
    bool FindByCode(const char* code) override;
    bool BrowseRange(const char* from, const char* to, int key) override;
    void ClearRecord() override;

    char CODICE[5];
    char DESCRIZION[51];
    char TIPOCODICE[2];
    char CODIVAVENT[5];
    double PERCENTIVA;
    char IMPCLIENTI[2];
    char IMPFORNITO[2];
    char CLIENTI101[2];
    char FORNITO101[2];
    char RIGAVENESE[2];
    char RIGAACQESE[2];
    char PLAFOND[2];
    char AGRICOLO[2];
    char AGENVIAGGI[2];
    char CALRIMBANN[2];
    char DETRAIBILE[2];
    char ALLEGAT_SN[2];
    char STATO[2];
    char UTENTE[9];
    char ULT_AGG[9];
    char INTRA_SN[2];
    double PERCDETRAZ;
    char ALIQDETRAI[5];
    char STESSOSOTT[2];
    char BOLLO_SN[2];
    char TIPOINTRA[2];
    char EXPORTED[2];
    char REV_CHARGE[2];
    char RIPSOGIVA[2];
    char RIPCONSFIN[2];
    char BLACKLIST[2];
    char BENI_SN[2];
    char SERVIZI_SN[2];
    char VARIAZIONE[2];
    char IVACESS[2];
    char IVAACQ[2];
    char NATURA[3];
    char COMLQPE_SN[2];
    char EXCXML_SN[2];
    char CODIVAASSO[8];
    char NATURAEX[5];
    char TIPODATONB[4];
    char INVCONT_SN[2];

private:
    void FirstLine(char* buffer);
    void SecondLine(char* buffer);
    void ThirdLine(char* buffer);

    int printLine_ = 0;
};
