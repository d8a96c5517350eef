#include "QVObjCAUTRASP.h"

#include "db/MessageCatalogue.h"
#include "db/QVReportDataset.h"
#include "db/RecordSettings.h"

#include <cstdio>
#include <cstdlib>

namespace {

const char* const Texts2022[] = {
    "Trans.che comportano un effettivo trasf.della propriet\xe0 ...",
    "Restituzione e sostituzione di merci a titolo gratuito ...",
    "Trans.che prevedono un trasf. di propriet\xe0 senza corr.",
    "Transazioni finalizzate alla lavorazione per conto terzi ...",
    "Transazioni successive a una lavorazione per conto terzi ...",
    "NON DEFINITO- NON USARE",
    "Transazioni finalizzate allo sdoganamento o successive ...",
    "Trans. che implicano la fornitura di materiali da costruzione",
    "Altre trans. che non possono essere classif. sotto altri cod.",
};

const char* const TextsB[] = {
    "Vendita/acquisto a titolo definitivo, fatta eccezione ...",
    "Scambi diretti con consumatori privati ...",
    "Restituzione di merci",
    "Sostituzione di merci restituite",
    "Sostituzione (ad esempio in garanzia) di merci non restituite",
    "Movimenti da/verso un deposito (esclusi i regimi cal1-off stock",
    "Spedizione in visione o in prova a fini di vendita ...",
    "Leasing finanziario",
    "Trans.che comportano un trasf. della propriet\xe0 senza corrispettivo",
    "Merci che devono ritornare nello Stato membro iniziale ...",
    "Merci che non devono ritornare nello Stato membro iniziale ...",
    "Merci che ritornano nello Stato membro iniziale o nel paese esp.",
    "Merci che non ritornano nello Stato membro iniziale ...",
    "Imm. in libera pratica di merci in uno Stato membro ...",
    "Trasporto di merci da uno Stato membro a un altro Stato membro ...",
    "NON IMPOSTATO",
    "Locazione prestito e leasing operativo per un periodo > 24 mesi",
    "Altra",
};

}  // namespace

QVObjCAUTRASP::QVObjCAUTRASP(QVDbase* connection) : CodeTableRecord(connection, ObjectId) {
    SetTableName("CAUTRASP", true);
    Column(0, "CODICE", CODICE);
    Column(0, "DESCRIZION", DESCRIZION);
    Column(0, "NATURATRAN", NATURATRAN);
    Column(0, "NATTRA2022", NATTRA2022);
    Column(0, "BNATURATRA", BNATURATRA);
    Column(0, "DECTRANB", DECTRANB);
    Column(0, "STATO", STATO, "S");
    Column(0, "UTENTE", UTENTE);
    Column(0, "ULT_AGG", ULT_AGG);
    RecordText({"CODICE", "DESCRIZION", "NATURATRAN", "STATO", "UTENTE", "ULT_AGG"});
    BrowseKeys(4800, {{"XXXXXXXXXXXXXXXXXXXXXXXXX"}, {"XXX"}});
    CodeAndDescription("CODICE", CODICE, "DESCRIZION", DESCRIZION);
    Indexes({{"CCAUTRAS", "CREATE INDEX CCAUTRAS ON CAUTRASP (CODICE)", &UniqueCodeIndexes},
             {"DCAUTRAS", "CREATE INDEX DCAUTRAS ON CAUTRASP (DESCRIZION)"}});
    ClearRecord();
}

const char* QVObjCAUTRASP::Text2022(long digit) { return digit >= 1 && digit <= 9 ? Texts2022[digit - 1] : ""; }

const char* QVObjCAUTRASP::TextB(long position) { return position >= 1 && position <= BTexts ? TextsB[position - 1] : ""; }

bool QVObjCAUTRASP::FormatPrintLine(char* buffer, int printKind) {
    if (printKind != 0 && printKind != 1) {
        buffer[0] = '\0';
        return true;
    }
    long nature = std::strtol(NATURATRAN, nullptr, 10);
    const char* natureText = nature >= 1 && nature <= 9 ? GetMessageText(static_cast<unsigned short>(8099 + nature)) : "";
    const char* text2022 = Text2022(std::strtol(NATTRA2022, nullptr, 10));
    const char* textB = TextB(std::strtol(DECTRANB, nullptr, 10));
    bool graphical = PrepareReport(717, "Tabella Causali Trasporto");
    if (graphical)
        for (const char* column : {"ModoTrasporto", "ModoTrasB", "DesNatTra2022"})
            GetReportDataset()->AddColumn(column, /*text*/ 0, 200);
    char line[400];
    std::snprintf(line, sizeof line, "  %1.1s       %3.3s    %25.25s %2.2s %-50.50s %2.2s %-50.50s %2.2s %-50.50s", STATO, CODICE,
                  DESCRIZION, NATTRA2022, text2022, BNATURATRA, textB, NATURATRAN, natureText);
    std::sprintf(buffer, "%-220.220s", line);
    if (graphical) {
        ReportRow();
        QVReportDataset* dataset = GetReportDataset();
        dataset->SetString("ModoTrasporto", natureText);
        dataset->SetString("ModoTrasB", textB);
        dataset->SetString("DesNatTra2022", text2022);
    }
    return true;
}
