#pragma once
#include "db/QVTableRecord.h"

// The columns of the article master (table ANAMAGA), shared by the record classes that read the
// whole article row: the column members, and their registrations in the runs that every such class
// declares alike. Where the classes differ (the order of two short runs, a few cleared values and
// whether the extended descriptions are columns), each class says so itself.
class ArticleColumns : public QVTableRecord {
public:
    // The cleared values that differ from class to class.
    struct ClearedValues {
        double coefficients;         // COEFACQVEN, COEFTECVEN
        const char* stockFlags;      // ASSORTIMEN, ESAURIMENT, INARRIVO
        const char* locations;       // UBICAZ_SN
        const char* lots;            // LOTTI_SN
        const char* lotOrder;        // TIP_OR_LOT
        const char* paymentNature;   // NATURAPAG
    };

    char CODICE[31];
    char DESCRIZION[41];
    char DESARCOMPL[121];
    char DESCRART01[41];
    char DESCRART02[41];
    char CODICEALTE[31];
    char TIPO[2];
    char UNITAMIACQ[4];
    char UNITAMIVEN[4];
    char UNITAMITEC[4];
    double COEFACQVEN;
    double COEFTECVEN;
    char VALUTAVEND[4];
    double PREZZOVALU;
    char DATACREAZI[9];
    char VALORIZZAZ[2];
    char LISTINOACQ[6];
    char LISTINOVEN[6];
    char GRUPPOMERC[10];
    char RAGGRUPFIS[6];
    char CODICEIVA[5];
    char CODIVAOLD[5];
    char CODIVARID[5];
    char CODIVARIDB[5];
    char DATVECALIQ[9];
    char CONTRASIVA[3];
    char CLASDOGANA[11];
    char CODICEFORN[11];
    char CONTROACQ[11];
    char CONTROVEN[11];
    double PRULTACQUI;
    char DTULTACQUI[9];
    double SCORTASICU;
    double NUMPEZCONF;
    double PUNTORIORD;
    double QUANTRIORD;
    double GIORNRIORD;
    double PRSTANDARD;
    double PESOKG;
    char CODICEIMBA[6];
    double NUMPEZIMBA;
    double NUMPEZSTRA;
    double NUMSTRATI;
    char CODTAGLIA[3];
    char CODICEVUOT[31];
    char CATESCONTO[4];
    double PAGLISTINO;
    double PROGINTPAG;
    char ASSORTIMEN[2];
    char ESAURIMENT[2];
    char INARRIVO[2];
    char CODICEUBIC[11];
    char MARCHIO[7];
    double ARROTONDAM;
    char CODMAGPROD[4];
    char LOTTO[2];
    char FILE1[9];
    char FILE2[9];
    char FILE3[9];
    char FLAG1[2];
    char FLAG2[2];
    char FLAG3[2];
    char FLAG4[2];
    char FLAG5[2];
    char STATO[2];
    char UTENTE[9];
    char ULT_AGG[9];
    char CODICERICE[31];
    double EPRULTACQU;
    double EPREZZOVAL;
    double EARROTONDA;
    double EPRSTANDAR;
    char CCOSTO[7];
    double COEFINTRA;
    char UBICAZ_SN[2];
    char LOTTI_SN[2];
    char TIP_OR_LOT[2];
    char SOLOQT_SN[2];
    char NOTASTD[6];
    double PREZZOLIRE;
    double SCACQ1;
    double SCACQ2;
    double SCACQ3;
    double SCACQ4;
    double SCACQ5;
    double SCACQ6;
    double SCACQ7;
    double SCVEN1;
    double SCVEN2;
    double SCVEN3;
    double SCVEN4;
    double SCVEN5;
    double SCVEN6;
    double SCVEN7;
    double PREZZOEURO;
    char USAPRACQ[2];
    double PRZLIRE2;
    double SCACQ12;
    double SCACQ22;
    double SCACQ32;
    double SCACQ42;
    double SCACQ52;
    double SCACQ62;
    double SCACQ72;
    double SCVEN12;
    double SCVEN22;
    double SCVEN32;
    double SCVEN42;
    double SCVEN52;
    double SCVEN62;
    double SCVEN72;
    double PRZEURO2;
    char DATAVALID[9];
    char USAPRACQ2[2];
    char MATRIC_SN[2];
    char DTIGAR_SN[2];
    char DTFGAR_SN[2];
    char DTIMAN_SN[2];
    char DTFMAN_SN[2];
    char MATUSR1_SN[2];
    char MATUSR2_SN[2];
    char MATUSR3_SN[2];
    char DESCRUSR1[21];
    char DESCRUSR2[21];
    char DESCRUSR3[21];
    double DURGARANZ;
    char SERVIZI_SN[2];
    char COD_SERVIZ[9];
    char EROGAZIONE[2];
    char NATURAPAG[2];
    char PER_FATPA[2];
    char RIF_AM_PAR[21];

protected:
    ArticleColumns(QVDbase* connection, int objectId) : QVTableRecord(connection, objectId) {}

    // CODICE to CODICEUBIC; DESCRART01 and DESCRART02 only with extended descriptions as columns.
    void RegisterLeadingColumns(bool descriptionColumns, const ClearedValues& cleared);
    // FILE1 to CODICERICE.
    void RegisterFlagColumns();
    // UBICAZ_SN to RIF_AM_PAR.
    void RegisterTrailingColumns(const ClearedValues& cleared);
};
