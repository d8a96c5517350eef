#include "QVObjCFVEN.h"

#include "db/RecordSettings.h"
#include "db/TransactionScope.h"

#include <cstdio>
#include <cstring>

QVObjCFVEN::QVObjCFVEN(QVDbase* connection) : QVTableRecord(connection, ObjectId) {
    SetTableName("CFVEN", true);
    Column(0, "TIPO", TIPO);
    Column(0, "CODCF", CODCF);
    Column(0, "CODINDSP", CODINDSP);
    Column(0, "CODINDDOC", CODINDDOC);
    Column(0, "CODAG", CODAG);
    Column(0, "CODPORTO", CODPORTO);
    Column(0, "CODVETT1", CODVETT1);
    Column(0, "CODVETT2", CODVETT2);
    Column(0, "CODVETT3", CODVETT3);
    Column(0, "ASSFIS", ASSFIS);
    Column(0, "CODSCINC", CODSCINC);
    Column(0, "CODLIST", CODLIST);
    Column(0, "SCONTOCL", SCONTOCL);
    Column(0, "CODABIPR", CODABIPR);
    Column(0, "CODCABPR", CODCABPR);
    Column(0, "SPEDIZ1", SPEDIZ1);
    Column(0, "SPEDIZ2", SPEDIZ2);
    Column(0, "SCONTO1", SCONTO1);
    Column(0, "SCONTO2", SCONTO2);
    Column(0, "SCONTO3", SCONTO3);
    Column(0, "SCONTO4", SCONTO4);
    Column(0, "SCONTO5", SCONTO5);
    Column(0, "MAGGIORAZ1", MAGGIORAZ1);
    Column(0, "MAGGIORAZ2", MAGGIORAZ2);
    Column(0, "IVAOMAG_SN", IVAOMAG_SN);
    Column(0, "IVACOMP_SN", IVACOMP_SN);
    Column(0, "IVARIDO_SN", IVARIDO_SN);
    Column(0, "RAGGDOC", RAGGDOC);
    Column(0, "TESNOTE1", TESNOTE1);
    Column(0, "TESNOTE2", TESNOTE2);
    Column(0, "PIENOTE1", PIENOTE1);
    Column(0, "PIENOTE2", PIENOTE2);
    Column(0, "ZONA", ZONA);
    Column(0, "PERCIP_SN", PERCIP_SN);
    Column(0, "COGNOME", COGNOME);
    Column(0, "NOME", NOME);
    Column(0, "SESSO", SESSO);
    Column(0, "COD_IDENT", COD_IDENT);
    Column(0, "DATA_NASC", DATA_NASC);
    Column(0, "COMUN_NASC", COMUN_NASC);
    Column(0, "STATO_NASC", STATO_NASC);
    Column(0, "TIPASS770", TIPASS770);
    Column(0, "TIPDOCIVA", TIPDOCIVA);
    Column(0, "PFAX", PFAX);
    Column(0, "FAX", FAX);
    Column(0, "TELEX", TELEX);
    Column(0, "FIDO", FIDO);
    Column(0, "CONTCORR", CONTCORR);
    Column(0, "SC_RICAVO", SC_RICAVO);
    Column(0, "SC_COSTO", SC_COSTO);
    Column(0, "CCOSTO", CCOSTO);
    Column(0, "IMPPLAFOND", IMPPLAFOND);
    Column(0, "NUM_LETT", NUM_LETT);
    Column(0, "DATA_LETT", DATA_LETT);
    Column(0, "DATA_ARRIV", DATA_ARRIV);
    Column(0, "DATA_DECOR", DATA_DECOR);
    Column(0, "DATA_FINE", DATA_FINE);
    Column(0, "CONTRPARSC", CONTRPARSC);
    Column(0, "TIPCONTRPA", TIPCONTRPA);
    Column(0, "E_MAILL", E_MAILL);
    Column(0, "INTERNETL", INTERNETL);
    Column(0, "COD_CLIFO", COD_CLIFO);
    Column(0, "CLIOCCASIO", CLIOCCASIO, "N");
    Column(0, "NUMCOPFATT", NUMCOPFATT, 1);
    Column(0, "RAGFATDEST", RAGFATDEST);
    Column(0, "INDIRMULTI", INDIRMULTI);
    Column(0, "GGPART", GGPART);
    Column(0, "MSALTO1", MSALTO1);
    Column(0, "MSALTO2", MSALTO2);
    Column(0, "GGSALTO", GGSALTO);
    Column(0, "CLIFORCORR", CLIFORCORR);
    Column(0, "CARICA", CARICA);
    Column(0, "FILE1", FILE1);
    Column(0, "FILE2", FILE2);
    Column(0, "FILE3", FILE3);
    Column(0, "STATO", STATO, "S");
    Column(0, "UTENTE", UTENTE);
    Column(0, "ULT_AGG", ULT_AGG);
    Column(0, "FATIVASOSP", FATIVASOSP, "N");
    Column(0, "PRBOLLA_SN", PRBOLLA_SN, "S");
    Column(0, "CLASSIFIC1", CLASSIFIC1);
    Column(0, "CLASSIFIC2", CLASSIFIC2);
    Column(0, "CLASSIFIC3", CLASSIFIC3);
    Column(0, "CLASSIFIC4", CLASSIFIC4);
    Column(0, "MSGDOCUM", MSGDOCUM, "N");
    Column(0, "TIPOPERCI", TIPOPERCI, "G");
    Column(0, "SEDEINPS", SEDEINPS);
    Column(0, "POSIINPS", POSIINPS);
    Column(0, "CODMAGAZ", CODMAGAZ);
    Column(0, "CAUSALE770", CAUSALE770);
    Column(0, "SOTDISTINT", SOTDISTINT);
    Column(0, "EFIDO", EFIDO);
    Column(0, "EIMPPLAFON", EIMPPLAFON);
    Column(0, "VALSEC_SN", VALSEC_SN);
    Column(0, "ADDSPVA_SN", ADDSPVA_SN, "S");
    Column(0, "ADDSPPA_SN", ADDSPPA_SN, "S");
    Column(0, "ADDSPBO_SN", ADDSPBO_SN, "N");
    Column(0, "IMPMORD", IMPMORD);
    Column(0, "IMPMSPED", IMPMSPED);
    Column(0, "EIMPMORD", EIMPMORD);
    Column(0, "EIMPMSPED", EIMPMSPED);
    Column(0, "NNOTE", NNOTE);
    Column(0, "DOMIPERC", DOMIPERC);
    Column(0, "CAP_PERC", CAP_PERC);
    Column(0, "LOC_PERC", LOC_PERC);
    Column(0, "PROV_PERC", PROV_PERC);
    Column(0, "COD_COMPER", COD_COMPER);
    Column(0, "MOD_SPEDI", MOD_SPEDI);
    Column(0, "CODIBAN", CODIBAN);
    Column(0, "CIN", CIN);
    Column(0, "BIC", BIC);
    Column(0, "CARTWEB", CARTWEB);
    Column(0, "PROVAGEN", PROVAGEN);
    Column(0, "PROVCAPO", PROVCAPO);
    Column(0, "USAPRVEN", USAPRVEN, "N");
    Column(0, "DATACREAZ", DATACREAZ);
    Column(0, "NUMLETT", NUMLETT);
    Column(0, "GG_MEDIPAG", GG_MEDIPAG);
    Column(0, "CODDESTPA", CODDESTPA);
    Column(0, "FATTPA_SN", FATTPA_SN, "N");
    Column(0, "ALLEGA_SN", ALLEGA_SN, "N");
    Column(0, "DT_AT_FTPA", DT_AT_FTPA);
    Column(0, "RIF_AMM_PA", RIF_AMM_PA);
    Column(0, "SPLITPA_SN", SPLITPA_SN, "N");
    Column(0, "CAUSAL770X", CAUSAL770X);
    Column(0, "B2B_SDI_SN", B2B_SDI_SN);
    Column(0, "COD_B2BSDI", COD_B2BSDI);
    Column(0, "PEC_254", PEC_254);
    Column(0, "STB_SN", STB_SN, "N");
    Column(0, "STBIDPAESE", STBIDPAESE);
    Column(0, "STBINDIRIZ", STBINDIRIZ);
    Column(0, "STBNCIVICO", STBNCIVICO);
    Column(0, "STBCOMUNE", STBCOMUNE);
    Column(0, "STBPROV", STBPROV);
    Column(0, "STBCAP", STBCAP);
    Column(0, "RAF_SN", RAF_SN, "N");
    Column(0, "RAFIDPAESE", RAFIDPAESE);
    Column(0, "RAFCODICEF", RAFCODICEF);
    Column(0, "RAFDENOMIN", RAFDENOMIN);
    Column(0, "RAFFISI_SN", RAFFISI_SN, "N");
    Column(0, "RAFNOME", RAFNOME);
    Column(0, "RAFCOGNOME", RAFCOGNOME);
    Column(0, "MAGAZPF", MAGAZPF);
    Column(0, "MAGAZTZ", MAGAZTZ);
    Column(0, "MAGAZMP", MAGAZMP);
    Column(0, "TERZ_SN", TERZ_SN, "N");
    Column(0, "COMFUS", COMFUS);
    Column(0, "CODFISEPR", CODFISEPR);
    Column(0, "NOPEC_SN", NOPEC_SN, "S");
    Column(0, "TNOTE1_SN", TNOTE1_SN, "N");
    Column(0, "TNOTE2_SN", TNOTE2_SN, "N");
    Column(0, "PNOTE1_SN", PNOTE1_SN, "N");
    Column(0, "PNOTE2_SN", PNOTE2_SN, "N");
    Column(0, "LETTERA_SN", LETTERA_SN, "N");
    Column(0, "TELEMAT_SN", TELEMAT_SN, "N");
    Column(0, "PROTTELRIC", PROTTELRIC);
    Column(0, "RIF_ASR_SN", RIF_ASR_SN, "N");
    Column(0, "REGFIS", REGFIS);
    Column(0, "CODESENZ", CODESENZ);
    RecordText({"TIPO", "CODCF", "CODINDSP", "CODINDDOC", "CODAG", "CODPORTO", "CODVETT1", "CODVETT2", "CODVETT3",
                "ASSFIS", "CODSCINC", "SCONTOCL", "CODLIST", "CODABIPR", "CODCABPR", "SPEDIZ1", "SPEDIZ2", "SCONTO1",
                "SCONTO2", "SCONTO3", "SCONTO4", "SCONTO5", "MAGGIORAZ1", "MAGGIORAZ2", "IVAOMAG_SN", "IVACOMP_SN",
                "IVARIDO_SN", "RAGGDOC", "TESNOTE1", "TESNOTE2", "PIENOTE1", "PIENOTE2", "CLIOCCASIO", "GGPART",
                "MSALTO1", "MSALTO2", "GGSALTO", "RAGFATDEST", "INDIRMULTI", "NUMCOPFATT", "CLIFORCORR", "CARICA",
                "FATIVASOSP", "PRBOLLA_SN", "CLASSIFIC1", "CLASSIFIC2", "CLASSIFIC3", "CLASSIFIC4", "MSGDOCUM",
                "TIPOPERCI", "SEDEINPS", "POSIINPS", "CODMAGAZ", "CAUSALE770", "SOTDISTINT", "IMPMORD", "IMPMSPED",
                "EIMPMORD", "EIMPMSPED", "CAUSAL770X", "NNOTE", "DOMIPERC", "CAP_PERC", "LOC_PERC", "PROV_PERC",
                "COD_COMPER", "MOD_SPEDI", "CODIBAN", "CIN", "BIC", "CARTWEB", "PROVAGEN", "PROVCAPO"});
    Indexes({{"SCFVEN", "CREATE INDEX SCFVEN ON CFVEN (SEDEINPS)"},
             {"CCFVEN", "CREATE INDEX CCFVEN ON CFVEN (CODCF)", &UniqueIndexes},
             {"TCCFVEN", "CREATE INDEX TCCFVEN ON CFVEN (TIPO,CODCF)"}});
    ClearRecord();
}

void QVObjCFVEN::SetType(const char* kind) {
    std::snprintf(type_, sizeof type_, "%1.1s", kind ? kind : "");
    std::snprintf(TIPO, sizeof TIPO, "%s", type_);
}

void QVObjCFVEN::ClearRecord() {
    ClearColumns();
    if (type_[0] == 'C' || type_[0] == 'F' || type_[0] == 'P') std::snprintf(TIPO, sizeof TIPO, "%s", type_);
}

bool QVObjCFVEN::FindByCode(const char* code) {
    return SelectWhere(SqlCondition("TIPO='%s' AND CODCF='%s'", type_, code ? code : ""), true);
}

bool QVObjCFVEN::ReplacePriceList(const char* oldCode, const char* newCode) {
    TransactionScope transaction(GetConnection());
    if (!ExecuteBuilt(SqlCondition("UPDATE CFVEN SET CODLIST='%s' WHERE CODLIST='%s'", newCode ? newCode : "",
                                   oldCode ? oldCode : ""))) {
        transaction.Rollback();
        return false;
    }
    return transaction.Commit();
}
