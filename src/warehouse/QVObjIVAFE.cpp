#include "QVObjIVAFE.h"

#include "db/RecordSettings.h"
#include "db/SqlCondition.h"
#include "db/TextAndAmount.h"
#include "db/TransactionScope.h"

#include <cstdio>
#include <cstring>

namespace {

struct StandardCoding {
    const char* code;
    const char* description;
    const char* nature;
    const char* extendedNature;
};

const StandardCoding StandardRows[QVObjIVAFE::StandardCodings] = {
    {"N010100", "Escluso dalla base imponibile art.15", "N1", "N1"},
    {"N020100", "Fuori campo Iva", "N2", "N2.2"},
    {"N020101", "Fuori campo Iva art.2", "N2", "N2.2"},
    {"N020102", "Fuori campo Iva art.3", "N2", "N2.2"},
    {"N020103", "Fuori campo Iva art.4", "N2", "N2.2"},
    {"N020104", "Fuori campo Iva art.5", "N2", "N2.2"},
    {"N020105", "Fuori campo art.2 c.3 lett.a,b,d,f con dir.detr.", "N2", "N2.2"},
    {"N020201", "Cessione di beni art. 7 bis - extra UE", "N2", "N2.1"},
    {"N020202", "Servizi art.7ter - extraUE", "N2", "N2.1"},
    {"N020203", "Servizi art.7quater - extraUE", "N2", "N2.1"},
    {"N020204", "Servizi art.7quinquies - extraUE", "N2", "N2.1"},
    {"N020205", "Servizi art.7sexies,septies", "N2", "N2.1"},
    {"N020206", "Servizi art.7sexies", "N2", "N2.1"},
    {"N020207", "Servizi art.7septies - extraUE", "N2", "N2.1"},
    {"N020208", "Non territoriali art.38 c.5 DL331", "N2", "N2.2"},
    {"N020209", "Vendite rappr.fisc. no resid. art.17 c.3 ris.89/10", "N2", "N2.2"},
    {"N020210", "Escluso artt.7 e segg. dir.detr.art.19 c.3 lett.b", "N2", "N2.2"},
    {"N020211", "Escluso artt.7 e segg. no dir.detr.a.19 c.3 lett.b", "N2", "N2.1"},
    {"N020212", "Oper. non sogg. art.50bis c.4 lett.cehi DL331/93", "N2", "N3.6"},
    {"N020213", "Servizi art.7octies", "N2", "N2.2"},
    {"N020300", "Operazioni non soggette art.74 cc.1,2", "N2", "N2.2"},
    {"N020301", "Oper.no sogg.art.74 c.1 dir.detr.art.19 c.3 lett.e", "N2", "N2.2"},
    {"N020400", "Escluso base imponibile art.13", "N2", "N2.2"},
    {"N020401", "Escluso base imp.art.13 (acquisti Iva parz.indetr)", "N2", "N2.2"},
    {"N020501", "Vendite contribuenti minimi art.27 c.1,2 DL98/11", "N2", "N2.2"},
    {"N020502", "Vendite contribuenti forfait art.1 c.54-89 L190/14", "N2", "N2.2"},
    {"N020601", "Variazioni imponibile art.26 c.3", "N2", "N2.2"},
    {"N020602", "Passaggi interni non soggetti ad Iva", "N2", "N2.2"},
    {"N020603", "Cessioni libri acquistati UE DM 9/4/93", "N2", "N2.2"},
    {"N020604", "Rimborso oneri lav.temporaneo art.26bis L196/97", "N2", "N2.2"},
    {"N020605", "Rimborso oneri distacco personale art.8c.35 L67/88", "N2", "N2.2"},
    {"N020606", "Operazioni effettuate con terremotati", "N2", "N2.2"},
    {"N030101", "Non imp. art.8 c.1 lett.a (esportazione diretta)", "N3", "N3.1"},
    {"N030102", "Non imp. art.8 c.1 lett.a (triangolazione naz.)", "N3", "N3.1"},
    {"N030103", "Non imp. art.8 c.1 lett.a (triang.: IT-esport.IT)", "N3", "N3.1"},
    {"N030104", "Non imp. art.8 c.1 lett.a (triang.: esport.IT-EE)", "N3", "N3.1"},
    {"N030105", "Agr.reg.norm: esport. agricole art.8 c.1 lett.a", "N3", "N3.1"},
    {"N030106", "Non imp. art.8 c.1 lett.b (trasp.cession.no resid)", "N3", "N3.1"},
    {"N030107", "Non imp. art.8 c.1 lett.a e b", "N3", "N3.1"},
    {"N030108", "Cessioni  gratuite  all`esportazione art.8 c.1", "N3", "N3.6"},
    {"N030109", "Non imponibili art.8bis", "N3", "N3.4"},
    {"N030110", "Non imp. art.9 c.1 (servizi internazionali)", "N3", "N3.4"},
    {"N030111", "Non imp. art.72 (accordi internazionali)", "N3", "N3.4"},
    {"N030112", "Non imponibili art.71 (San Marino)", "N3", "N3.3"},
    {"N030113", "Non imponibili art.71 (Vaticano)", "N3", "N3.4"},
    {"N030114", "Non imponibili art.71 (San Marino/Vaticano)", "N3", " -- "},
    {"N030115", "Agr.reg.norm: non imp. art.71(San Marino/Vaticano)", "N3", " -- "},
    {"N030116", "Altre operazioni non imponibili", "N3", "N3.4"},
    {"N030117", "Altre operazioni non imponibili no concorr.plafond", "N3", "N3.6"},
    {"N030118", "Non imp. art.8 c.1 lett.b-bis (fini  umanitari)", "N3", "N3.1"},
    {"N030201", "Non imp.art.8 c.1 lett.c (esp.indir.lett.intento)", "N3", "N3.5"},
    {"N030202", "Non imp. art.8bis c.2 (op.assim. lettera intento)", "N3", "N3.5"},
    {"N030203", "Non imp. art.9 c.2 (servizi internaz.lett.intento)", "N3", "N3.5"},
    {"N030204", "Non imp.art.72 c.1 (accordi internaz.lett.intento)", "N3", "N3.5"},
    {"N030205", "Agr.reg.norm:esport.agri.indir.lett.intento a.8c.2", "N3", "N3.5"},
    {"N030300", "Non imp. art.50bis c.4 lett.fg DL331/93 (dep. iva)", "N3", " -- "},
    {"N030301", "Non imp. art.50bis c.4 lett.g DL331/93 (depos.iva)", "N3", "N3.1"},
    {"N030302", "Non imp. art.50bis c.4 lett.f DL331/93 (depos.iva)", "N3", "N3.2"},
    {"N030401", "Non imp. art.41 DL331/93 (cessioni intra)", "N3", "N3.2"},
    {"N030402", "Agr.reg.norm: cessioni intra agricole art.41/331", "N3", "N3.2"},
    {"N030403", "Non imp. art.58 c.1 DL331/93 (triangol.nazionali)", "N3", "N3.2"},
    {"N030404", "Agr.reg.norm: non imp. art.58 c.1 DL331/93", "N3", "N3.2"},
    {"N030501", "Non imp. art.38quater c.1 (cess. a viagg. extraUE)", "N3", "N3.6"},
    {"N030502", "Provvigioni art.74ter c.8 viaggi extraUE", "N3", "N3.4"},
    {"N030503", "Non imp. art.14 legge n.49/87 (cessioni a ONG)", "N3", " -- "},
    {"N030504", "Passaggi interni non imponibili", "N3", " -- "},
    {"N040101", "Esente art.10 (op.abituali, occasionali  pro rata)", "N4", "N4"},
    {"N040102", "Esente art.10 n.da 1 a 9 (no att. propria impresa)", "N4", "N4"},
    {"N040103", "Esente art.10 n.11 (oro da investimento)", "N4", "N4"},
    {"N040104", "Esente a.19c.3 lett.abis (op.art.10 n.1-4 extraUE)", "N4", "N4"},
    {"N040105", "Esente art.10 n.27quinquies (beni iva tot.indetr.)", "N4", "N4"},
    {"N040106", "Esente art.10 n.18 (prestazioni sanitarie)", "N4", "N4"},
    {"N040107", "Esente art.10 n.19 (prestazioni ricovero e cura)", "N4", "N4"},
    {"N040108", "Passaggi interni esenti", "N4", "N4"},
    {"N040109", "Operazioni esenti effettuate verso condomini", "N4", "N4"},
    {"N040110", "Esente art.10n.22(biblioteche, visite musei, ecc.)", "N4", "N4"},
    {"N040111", "Esente art.124 c.2 DL34/20 (op.contenimento Covid)", "N4", "N4"},
    {"N040112", "Esente art1 c452-3 L178/20 (diagn.e vaccini Covid)", "N4", "N4"},
    {"N050100", "Cessioni in regime del margine art.36 DL n.41/95", "N5", "N5"},
    {"N050101", "Cessioni reg. margine analitico art.36 c.1 DL41/95", "N5", "N5"},
    {"N050102", "Cessioni reg. margine globale art.36 c.6 DL41/95", "N5", "N5"},
    {"N050103", "Cessioni reg. margine forfait art.36 c.5 DL41/95", "N5", "N5"},
    {"N050104", "Cessioni reg. margine non imponibili", "N5", "N5"},
    {"N050200", "Regime speciale agenzie di viaggio art.74ter", "N5", "N5"},
    {"N050201", "Reg. speciale agenzie viaggio art.74ter  prest.UE", "N5", "N5"},
    {"N050202", "Reg.spec. agenzie viaggio art.74ter prest.extraUE", "N5", "N5"},
    {"N050203", "Reg.speciale agenzie viaggio art.74ter prest.miste", "N5", "N5"},
    {"N060101", "Art.17c.6lett.abis (fabbr.imponib.art.10 8bis/ter)", "N6", "N6.4"},
    {"N060102", "Art.74 c.7,8 (cess.rottami, metalli ferrosi e non)", "N6", "N6.1"},
    {"N060103", "Art.17  c.5 (cessioni oro e argento)", "N6", "N6.2"},
    {"N060104", "Art.17 c.6 lett.a (prestaz.sett.edile subappalto)", "N6", "N6.3"},
    {"N060105", "Art.17  c.6 lett.b (cessioni telefoni cellulari)", "N6", "N6.5"},
    {"N060106", "Art.17 c.6 lett.c (micropr. unit\xE0 centrali elab.)", "N6", "N6.6"},
    {"N060107", "Art.17 c.6 lett.ater (servizi su edifici)", "N6", "N6.7"},
    {"N060108", "Art.17 c.6 lett.dbis,dter,dquater (gas/en.elett.)", "N6", "N6.8"},
    {"N060109", "Cessione di beni art. 7bis - UE", "N6", "N2.1"},
    {"N060201", "Servizi art.7ter - UE", "N6", "N2.1"},
    {"N060202", "Servizi art.7quater - UE", "N6", "N2.1"},
    {"N060203", "Servizi art.7quinquies - UE", "N6", "N2.1"},
    {"N060301", "Provvigioni art. 74-ter, co.8 viaggi UE", "N6", "N3.6"},
    {"N070101", "Vend. a distanza no imp.art.41 c.1 lett.b DL331/93", "N7", "N3.2"},
};

}  // namespace

QVObjIVAFE::QVObjIVAFE(QVDbase* connection) : QVTableRecord(connection, ObjectId) {
    SetTableName("IVAFE", true);
    Column(0, "CODICE", CODICE);
    Column(0, "DESCRIZION", DESCRIZION);
    Column(0, "NATURA", NATURA, "N1");
    Column(0, "NATURAEX", NATURAEX, "N1");
    Column(0, "STATO", STATO, "S");
    Column(0, "UTENTE", UTENTE);
    Column(0, "ULT_AGG", ULT_AGG);
    BrowseKeys(0, {{"XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX"}, {"XXXXXXX"}});
    Indexes({{"CIVAFE", "CREATE INDEX CIVAFE ON IVAFE (CODICE)", &UniqueCodeIndexes},
             {"DIVAFE", "CREATE INDEX DIVAFE ON IVAFE (DESCRIZION)"}});
    ClearRecord();
}

bool QVObjIVAFE::CreateTable(int tableIndex) {
    if (!QVTableRecord::CreateTable(tableIndex)) return false;
    TransactionScope scope(GetConnection());
    for (const StandardCoding& row : StandardRows) {
        std::snprintf(CODICE, sizeof CODICE, "%-7.7s", row.code);
        std::snprintf(DESCRIZION, sizeof DESCRIZION, "%-50.50s", row.description);
        std::snprintf(NATURA, sizeof NATURA, "%-2.2s", row.nature);
        std::snprintf(NATURAEX, sizeof NATURAEX, "%-4.4s", row.extendedNature);
        std::snprintf(UTENTE, sizeof UTENTE, "KORMA   ");
        std::snprintf(ULT_AGG, sizeof ULT_AGG, "20201001");
        std::snprintf(STATO, sizeof STATO, "S");
        if (!Append(false)) {
            scope.Rollback();
            ClearRecord();
            return false;
        }
    }
    ClearRecord();
    return scope.Commit();
}

void QVObjIVAFE::SetNatureFilter(const char* nature) {
    std::snprintf(filter_, sizeof filter_, "%s", nature != nullptr ? nature : "");
    for (size_t n = std::strlen(filter_); n > 0 && filter_[n - 1] == ' '; --n) filter_[n - 1] = '\0';
    filterColumn_ = std::strlen(filter_) == 2 ? "NATURA" : "NATURAEX";
}

void QVObjIVAFE::AddFilter(SqlCondition& condition) const {
    if (!IsBlank(filter_)) condition.Add("%s='%s' AND ", filterColumn_, filter_);
}

bool QVObjIVAFE::BrowseFrom(const char* value, int key) {
    if (key != 0 && key != 1) return false;
    SqlCondition condition;
    AddFilter(condition);
    condition.Add(key == 0 ? "DESCRIZION>='%s' ORDER BY DESCRIZION" : "CODICE>='%s' ORDER BY CODICE",
                  value != nullptr ? value : "");
    return SelectWhere(condition, false);
}

bool QVObjIVAFE::FormatBrowseLine(char* buffer, int key) {
    if (key != 0 && key != 1) return false;
    std::snprintf(buffer, 80, "%-7.7s %-50.50s", CODICE, DESCRIZION);
    std::snprintf(buffer + 80, 80, "%s", CODICE);
    return true;
}

bool QVObjIVAFE::FindByCode(const char* code) {
    SqlCondition condition;
    AddFilter(condition);
    condition.Add("CODICE='%s'", code != nullptr ? code : "");
    return SelectWhere(condition, true);
}

bool QVObjIVAFE::BrowseRange(const char* from, const char* to, int key) {
    if (key != 0 && key != 1) return false;
    const char* column = key == 0 ? "DESCRIZION" : "CODICE";
    SqlCondition condition("%s>='%s'", column, from != nullptr ? from : "");
    condition.Add(" AND %s<='%s'", column, to != nullptr ? to : "");
    if (OrderByOn()) condition.Add(" ORDER BY %s", column);
    return SelectWhere(condition, false);
}
