#include "QVObjCONTROPA.h"

#include <cstdio>
#include <cstring>

QVObjCONTROPA::QVObjCONTROPA(QVDbase* connection) : QVTableRecord(connection, ObjectId) {
    SetTableName("CONTROPA", true);
    Column(0, "CONTROACQ", CONTROACQ);
    Column(0, "CONTROVEN", CONTROVEN);
    Column(0, "EFFETTI", EFFETTI);
    Column(0, "SPESEBOLLI", SPESEBOLLI);
    Column(0, "SPESEINCAS", SPESEINCAS);
    Column(0, "SPESETRASP", SPESETRASP);
    Column(0, "CONTOSCONT", CONTOSCONT);
    Column(0, "RESOCLIENT", RESOCLIENT);
    Column(0, "SPESEVARIE", SPESEVARIE);
    Column(0, "TIPODOCFAT", TIPODOCFAT);
    Column(0, "RIMESSADIR", EffectCausals[0]);
    Column(0, "TRATTA", EffectCausals[1]);
    Column(0, "TRATTA_S", EffectCausals[13]);
    Column(0, "RICEVUTABA", EffectCausals[2]);
    Column(0, "RICEVUT_S", EffectCausals[14]);
    Column(0, "CESSIONE", EffectCausals[3]);
    Column(0, "PAGHERO", EffectCausals[4]);
    Column(0, "LETTERACRE", EffectCausals[5]);
    Column(0, "TRATTAACCE", EffectCausals[6]);
    Column(0, "TRATTAAC_S", EffectCausals[15]);
    Column(0, "RIBA", EffectCausals[7]);
    Column(0, "RIBA_S", EffectCausals[16]);
    Column(0, "RITARD_PAG", EffectCausals[8]);
    Column(0, "CAMBIALE", EffectCausals[9]);
    Column(0, "CAMBIALE_S", EffectCausals[17]);
    Column(0, "BONIFICOBA", EffectCausals[10]);
    Column(0, "ALTROPAGAM", EffectCausals[11]);
    Column(0, "RIMESDIR_P", EffectCausals2[0]);
    Column(0, "TRATTA_P", EffectCausals2[1]);
    Column(0, "RICEVBAN_P", EffectCausals2[2]);
    Column(0, "CESSIONE_P", EffectCausals2[3]);
    Column(0, "PAGHERO_P", EffectCausals2[4]);
    Column(0, "LETTCRED_P", EffectCausals2[5]);
    Column(0, "TRATTACC_P", EffectCausals2[6]);
    Column(0, "RIBA_P", EffectCausals2[7]);
    Column(0, "RITA_PAG_P", EffectCausals2[8]);
    Column(0, "CAMBIALE_P", EffectCausals2[9]);
    Column(0, "BONIFBAN_P", EffectCausals2[10]);
    Column(0, "ALTROPAG_P", EffectCausals2[11]);
    Column(0, "STRIMESSAD", EffectAccounts[0]);
    Column(0, "STTRAT", EffectAccounts[1]);
    Column(0, "STRICEVUTA", EffectAccounts[2]);
    Column(0, "STCESSIO", EffectAccounts[3]);
    Column(0, "STPAGHE", EffectAccounts[4]);
    Column(0, "STLETTERAC", EffectAccounts[5]);
    Column(0, "STTRATTAAC", EffectAccounts[6]);
    Column(0, "STRIBA", EffectAccounts[7]);
    Column(0, "STRITA_PAG", EffectAccounts[8]);
    Column(0, "STCAMBIA", EffectAccounts[9]);
    Column(0, "STBONIFICO", EffectAccounts[10]);
    Column(0, "STALTROPAG", EffectAccounts[11]);
    Column(0, "STRIMESD_P", EffectAccounts2[0]);
    Column(0, "STTRAT_P", EffectAccounts2[1]);
    Column(0, "STRICEVB_P", EffectAccounts2[2]);
    Column(0, "STCESSIO_P", EffectAccounts2[3]);
    Column(0, "STPAGHE_P", EffectAccounts2[4]);
    Column(0, "STLETTCR_P", EffectAccounts2[5]);
    Column(0, "STTRATTA_P", EffectAccounts2[6]);
    Column(0, "STRIBA_P", EffectAccounts2[7]);
    Column(0, "STRI_PAG_P", EffectAccounts2[8]);
    Column(0, "STCAMBIA_P", EffectAccounts2[9]);
    Column(0, "STBONIFB_P", EffectAccounts2[10]);
    Column(0, "STALTROP_P", EffectAccounts2[11]);
    Column(0, "CAUAPEMAGA", CAUAPEMAGA);
    Column(0, "CAUAPECONT", CAUAPECONT);
    Column(0, "CAUCHIUCON", CAUCHIUCON);
    Column(0, "PROF_E_PER", PROF_E_PER);
    Column(0, "APEBILANCI", APEBILANCI);
    Column(0, "CHIUBILANC", CHIUBILANC);
    Column(0, "UTILE_PERD", UTILE_PERD);
    Column(0, "CAUIMP_MP", CAUIMP_MP);
    Column(0, "CAUSCA_MP", CAUSCA_MP);
    Column(0, "CAUCAR_PF", CAUCAR_PF);
    Column(0, "CENTROCOST", CENTROCOST);
    Column(0, "CAUANNIMP", CAUANNIMP);
    Column(0, "CAUANNSCA", CAUANNSCA);
    Column(0, "CAUANNCAR", CAUANNCAR);
    Column(0, "ABBUONIATT", ABBUONIATT);
    Column(0, "ABBUONIPAS", ABBUONIPAS);
    Column(0, "DIFCAMBATT", DIFCAMBATT);
    Column(0, "DIFCAMBPAS", DIFCAMBPAS);
    Column(0, "INSOLUTI", INSOLUTI);
    Column(0, "OMAGG_MERC", OMAGG_MERC);
    Column(0, "OMAGG_IVA", OMAGG_IVA);
    Column(0, "CAUOMAGGI", CAUOMAGGI);
    Column(0, "GGCOMPORTO", GGCOMPORTO);
    Column(0, "DTDECORINT", DTDECORINT);
    Column(0, "PERCINTER", PERCINTER);
    Column(0, "SPESEINSOL", SPESEINSOL);
    Column(0, "INTLETT_SN", INTLETT_SN, "N");
    Column(0, "STAGE_SN", STAGE_SN, "N");
    Column(0, "DETTINT_SN", DETTINT_SN, "N");
    Column(0, "ADDSPE_SN", ADDSPE_SN, "N");
    Column(0, "STONERIBAN", STONERIBAN);
    Column(0, "CAUINSOL", CAUINSOL);
    Column(0, "CAUSPESE", CAUSPESE);
    Column(0, "CAUSALDO", CAUSALDO);
    Column(0, "CAUACCONTO", CAUACCONTO);
    Column(0, "CAUCOCIPAS", CAUCOCIPAS);
    Column(0, "CAUINSBAN", CAUINSBAN);
    Column(0, "CASSA", CASSA);
    Column(0, "PAGAM_SN", PAGAM_SN);
    Column(0, "SOTTOTERZI", SOTTOTERZI);
    Column(0, "CAUCOTERZI", CAUCOTERZI);
    Column(0, "STRID", EffectAccounts[12]);
    Column(0, "STRID_P", EffectAccounts2[12]);
    Column(0, "RID", EffectCausals[12]);
    Column(0, "RID_P", EffectCausals2[12]);
    Column(0, "ESPESEINSO", ESPESEINSO);
    Column(0, "SOTTOEURO", SOTTOEURO);
    Column(0, "CAUCOEURO", CAUCOEURO);
    Column(0, "CAUCORATEI", CAUCORATEI);
    Column(0, "SOIVAINDET", SOIVAINDET);
    Column(0, "SPETRASACQ", SPETRASACQ);
    Column(0, "SPEVARIACQ", SPEVARIACQ);
    Column(0, "CAUGIEFFET", CAUGIEFFET);
    Column(0, "CAUSALDACO", CAUSALDACO);
    Column(0, "VENFATTURE", DocumentCausals[0]);
    Column(0, "VENNOTECRE", DocumentCausals[1]);
    Column(0, "VENNOTEDEB", DocumentCausals[2]);
    Column(0, "VENSOFATTU", DocumentCausals[3]);
    Column(0, "VENSONOTEC", DocumentCausals[4]);
    Column(0, "VENSONOTED", DocumentCausals[5]);
    Column(0, "ACQFATTURE", DocumentCausals[6]);
    Column(0, "ACQNOTECRE", DocumentCausals[7]);
    Column(0, "ACQNOTEDEB", DocumentCausals[8]);
    Column(0, "ACQINFATTU", DocumentCausals[9]);
    Column(0, "ACQINNOTEC", DocumentCausals[10]);
    Column(0, "ACQINNOTED", DocumentCausals[11]);
    Column(0, "GIROC_SN", GIROC_SN, "N");
    Column(0, "SOTTOCASSA", SOTTOCASSA);
    Column(0, "SOTTOERARI", SOTTOERARI);
    Column(0, "GIROC_PAG", GIROC_PAG, "N");
    Column(0, "CAUCOGIRPG", CAUCOGIRPG);
    Column(0, "CAUCOGIRER", CAUCOGIRER);
    Column(0, "GGCOMPSOL", GGCOMPSOL);
    Column(0, "INTLETS_SN", INTLETS_SN, "N");
    Column(0, "STAGES_SN", STAGES_SN, "N");
    Column(0, "DETINTS_SN", DETINTS_SN, "N");
    Column(0, "TIPODOC_RP", TIPODOC_RP);
    Column(0, "CODIVA_RP", CODIVA_RP);
    Column(0, "IVASPES_RP", IVASPES_RP);
    Column(0, "MINIMP_RP", MINIMP_RP);
    Column(0, "DATAINI_RP", DATAINI_RP);
    Column(0, "CODART_RP", CODART_RP);
    Column(0, "BCE_SN", BCE_SN);
    Column(0, "LANECOM", LANECOM, "N");
    Column(0, "CAUS_RATEI", CAUS_RATEI);
    Column(0, "CAUS_RISCO", CAUS_RISCO);
    Column(0, "RATEI_ATT", RATEI_ATT);
    Column(0, "RATEI_PASS", RATEI_PASS);
    Column(0, "RISCO_ATT", RISCO_ATT);
    Column(0, "RISCO_PASS", RISCO_PASS);
    Column(0, "CAUS_RATIN", CAUS_RATIN);
    Column(0, "CAUS_RISIN", CAUS_RISIN);
    Column(0, "TIPODOCST", TIPODOCST);
    Column(0, "CAUSALFORN", CAUSALFORN);
    Column(0, "CAUSALALTR", CAUSALALTR);
    Column(0, "DOCCARLOT", DOCCARLOT);
    Column(0, "FORNCARLOT", FORNCARLOT);
    Column(0, "RDASOTTOCO", RDASOTTOCO);
    Column(0, "RDAPERCENT", RDAPERCENT);
    Column(0, "IVAINCASSO", IVAINCASSO);
    Column(0, "CNT_CIGCUP", CNT_CIGCUP);
    Column(0, "IVATRASPOR", IVATRASPOR);
    Column(0, "IVAVARIE", IVAVARIE);
    Column(0, "DOCIMCONT", DOCIMCONT);
    Column(0, "DOCGENBOL", DOCGENBOL);
    Column(0, "MAGDEFBOL", MAGDEFBOL);
    Column(0, "RDACAU770S", RDACAU770S);
    Column(0, "RDACAU770X", RDACAU770X);
    Column(0, "OM_MER_PAS", OM_MER_PAS);
    Column(0, "OM_IVA_PAS", OM_IVA_PAS);
    Column(0, "CAUOMAPAS", CAUOMAPAS);
    Column(0, "GIRENAS_SN", GIRENAS_SN, "N");
    Column(0, "SOTTERENAS", SOTTERENAS);
    Column(0, "SOTTSPLIPA", SOTTSPLIPA);
    Column(0, "RDAXML", RDAXML);
    Column(0, "RDART", RDART);
    RecordText({"CONTROACQ", "CONTROVEN", "EFFETTI", "SPESEBOLLI", "SPESEINCAS", "SPESETRASP", "CONTOSCONT",
                "RESOCLIENT", "SPESEVARIE", "TIPODOCFAT",
                "RIMESSADIR", "TRATTA", "RICEVUTABA", "CESSIONE", "PAGHERO", "LETTERACRE", "TRATTAACCE", "RIBA",
                "RITARD_PAG", "CAMBIALE", "BONIFICOBA", "ALTROPAGAM", "RID",
                "RIMESDIR_P", "TRATTA_P", "RICEVBAN_P", "CESSIONE_P", "PAGHERO_P", "LETTCRED_P", "TRATTACC_P",
                "RIBA_P", "RITA_PAG_P", "CAMBIALE_P", "BONIFBAN_P", "ALTROPAG_P", "RID_P",
                "STRIMESSAD", "STTRAT", "STRICEVUTA", "STCESSIO", "STPAGHE", "STLETTERAC", "STTRATTAAC", "STRIBA",
                "STRITA_PAG", "STCAMBIA", "STBONIFICO", "STALTROPAG", "STRID",
                "STRIMESD_P", "STTRAT_P", "STRICEVB_P", "STCESSIO_P", "STPAGHE_P", "STLETTCR_P", "STTRATTA_P",
                "STRIBA_P", "STRI_PAG_P", "STCAMBIA_P", "STBONIFB_P", "STALTROP_P", "STRID_P",
                "CAUAPEMAGA", "CAUAPECONT", "CAUCHIUCON", "PROF_E_PER", "APEBILANCI", "CHIUBILANC", "UTILE_PERD",
                "CAUIMP_MP", "CAUSCA_MP", "CAUCAR_PF", "CENTROCOST", "CAUANNIMP", "CAUANNSCA", "CAUANNCAR",
                "ABBUONIATT", "ABBUONIPAS", "DIFCAMBATT", "DIFCAMBPAS", "INSOLUTI", "OMAGG_MERC", "OMAGG_IVA",
                "CAUOMAGGI",
                "GGCOMPORTO", "PERCINTER", "SPESEINSOL",
                "INTLETT_SN", "STAGE_SN", "DETTINT_SN", "ADDSPE_SN", "STONERIBAN", "DTDECORINT", "CAUINSOL",
                "CAUSPESE", "CAUACCONTO", "CAUSALDO", "CAUCOCIPAS", "SOTTOTERZI", "CAUCOTERZI", "PAGAM_SN",
                "ESPESEINSO",
                "SOTTOEURO", "CAUCOEURO", "CAUCORATEI", "SOIVAINDET", "SPETRASACQ", "SPEVARIACQ", "CAUGIEFFET",
                "CAUSALDACO", "CAUSALFORN", "CAUSALALTR"});
    ClearRecord();
}

void QVObjCONTROPA::ClearRecord() {
    ClearColumns();
    // Entries 18 and 19 have no column of their own.
    std::memset(EffectCausals[18], 0, sizeof EffectCausals[18]);
    std::memset(EffectCausals[19], 0, sizeof EffectCausals[19]);
    alternativeCausals_ = false;
}

bool QVObjCONTROPA::CreateTable(int tableIndex) {
    if (!QVTableRecord::CreateTable(tableIndex)) return false;
    ClearRecord();
    return Append(false);
}

bool QVObjCONTROPA::FormatPrintLine(char*, int) {
    return true;
}

bool QVObjCONTROPA::FindByCode(const char*) {
    alternativeCausals_ = false;
    return Select("1=1", true);
}

int QVObjCONTROPA::EffectTypeEntry(const char* code) {
    if (code == nullptr || code[0] == '\0') return -1;
    for (const char* rest = code + 1; *rest != '\0'; ++rest)  // fixed-width text may carry blanks
        if (*rest != ' ') return -1;
    if (code[0] >= '0' && code[0] <= '9') return code[0] - '0';
    switch (code[0]) {
    case 'B': return 10;
    case 'A': return 11;
    case 'F': return 12;
    default: return -1;
    }
}

bool QVObjCONTROPA::ReadWithAlternativeEffectCausals() {
    const bool found = FindByCode("");
    // The ordinary entries and the alternative entries that stand in for them, in the same order.
    static constexpr int Ordinary[] = {1, 2, 6, 7, 9};
    for (int i = 0; i < 5; ++i) {
        char saved[CausalSize];
        std::memcpy(saved, EffectCausals[Ordinary[i]], CausalSize);
        std::memcpy(EffectCausals[Ordinary[i]], EffectCausals[13 + i], CausalSize);
        std::memcpy(EffectCausals[13 + i], saved, CausalSize);
    }
    alternativeCausals_ = true;
    return found;
}
