#include "SettlementCommunicationPrint.h"

#include "QVObjCOMLQIVA.h"

#include "admin/QVObjDITTE.h"
#include "db/QVReportDataset.h"
#include "db/RecordSettings.h"
#include "db/TextAndAmount.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {
constexpr int LineWidth = 100;
constexpr int WideLineWidth = 132;

// The formatted text padded or cut to width characters.
std::string Line(int width, const char* format, ...) {
    char text[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    std::string line(text);
    line.resize(static_cast<size_t>(width), ' ');
    return line;
}

std::string Blank() { return std::string(LineWidth, ' '); }

constexpr int ReportLayout = 4020;
enum { Text = 0, Decimal = 1, Integer = 2, Date = 3 };
}

SettlementCommunicationPrint::SettlementCommunicationPrint(QVObjCOMLQIVA& record)
    : record_(record), dataset_(GraphicalReports ? record.GetReportDataset() : nullptr) {}

void SettlementCommunicationPrint::PrepareDataset() {
    if (!dataset_->IsSetupPending()) return;
    const bool year2017 = std::strncmp(record_.year, "2017", 4) == 0;
    dataset_->SetFillMode(false, 0);
    dataset_->SetReportId(ReportLayout);
    dataset_->SetMasterReport(ReportLayout,
                              year2017 ? "Stampa Comunicazione Dati Liquidazioni periodiche IVA Completa 2017"
                                       : "Stampa Comunicazione Dati Liquidazioni periodiche IVA Completa",
                              true);
    dataset_->SetTitle(year2017 ? "Stampa Comunicazione Dati Liquidazioni periodiche IVA 2017"
                                : "Stampa Comunicazione Dati Liquidazioni periodiche IVA");
    dataset_->SetLandscape(false);
    dataset_->DefineColumns(&record_);
    static const struct {
        const char* name;
        int type;
        int size;
    } Title[] = {{"AnnoPeriodo", Text, 4},
                 {"PartitaIvaContribuente", Text, 16},
                 {"CodiceFiscaleSottoscrittore", Text, 16},
                 {"CodiceFiscaleRappresentante", Text, 16},
                 {"CodiceCaricaRappresentante", Text, 1},
                 {"CodiceFiscaleIntermediario", Text, 16},
                 {"ImpegnoPresentazioneTelematica", Text, 1},
                 {"DataImpegnoPresentazione", Date, 8},
                 {"FirmaDichiarazione", Text, 1},
                 {"FirmaIntermediario", Text, 1}},
      Module[] = {{"DebitoVP6", Decimal, 2},
                  {"CreditoVP6", Decimal, 2},
                  {"DebitoVP14", Decimal, 2},
                  {"CreditoVP14", Decimal, 2},
                  {"VersamentoAutoUE", Decimal, 2},
                  {"Progressivo", Integer, 0},
                  {"CreditidiImposta", Decimal, 2},
                  {"InteressiDovutiperLiquidazioniTri", Decimal, 2},
                  {"OperazioniStraordinarieVP1_5", Text, 1}};
    for (const auto& column : Title) dataset_->AddColumn(column.name, column.type, column.size);
    dataset_->AddReportOriented(ReportLayout, year2017 ? "Dettaglio Moduli 2017" : "Dettaglio Moduli", false);
    dataset_->DefineColumnsAt(1, &record_);
    for (const auto& column : Module) dataset_->AddColumnAt(1, column.name, column.type, column.size);
    dataset_->SetSetupPending(false);
}

void SettlementCommunicationPrint::NewRecordRow(int report) {
    if (!record_.IsAdvanceModule()) record_.TIPOACCONT[0] = '\0';
    dataset_->NewRow(report);
    dataset_->WriteRecordAt(report, &record_);
}

void SettlementCommunicationPrint::FillTitleDataset(int n) {
    if (!dataset_) return;
    PrepareDataset();
    auto put = [this](const char* column, const char* value) {
        if (!IsBlank(value)) dataset_->SetString(column, value);
    };
    if (n == 8) {
        NewRecordRow(0);
        const QVObjDITTE* company = record_.Company();
        put("AnnoPeriodo", record_.year);
        put("PartitaIvaContribuente", company ? company->PART_IVA : "");
    } else if (n == 12) {
        QVObjCOMLQIVA::UpperCase(record_.declarantTaxCode);
        QVObjCOMLQIVA::UpperCase(record_.declarantCompanyTaxCode);
        QVObjCOMLQIVA::UpperCase(record_.intermediaryTaxCode);
        put("CodiceFiscaleSottoscrittore", record_.declarantTaxCode);
        put("CodiceFiscaleRappresentante", record_.declarantCompanyTaxCode);
        put("CodiceCaricaRappresentante", record_.declarantOffice);
        if (record_.declarationSigned) put("FirmaDichiarazione", "x");
        if (!IsBlank(record_.intermediaryTaxCode)) {
            put("CodiceFiscaleIntermediario", record_.intermediaryTaxCode);
            put("ImpegnoPresentazioneTelematica", "1");
            put("DataImpegnoPresentazione", record_.commitmentDate);
        }
        if (record_.intermediarySigned) put("FirmaIntermediario", "x");
    }
}

void SettlementCommunicationPrint::FillModuleDataset(int n) {
    if (!dataset_) return;
    PrepareDataset();
    const bool full = ShowsFinalAmounts();
    double due = 0, credit = 0, toPay = 0, inCredit = 0;
    record_.ComputeVatDue(due, credit);
    record_.ComputeAmountDue(toPay, inCredit);
    switch (n) {
    case 1:
        NewRecordRow(1);
        dataset_->SetLongAt(1, "Progressivo", record_.moduleCounter);
        dataset_->SetDoubleAt(1, "VersamentoAutoUE", 0);
        if (record_.OPERSTRAOR[0] == '1') dataset_->SetStringAt(1, "OperazioniStraordinarieVP1_5", "X");
        break;
    case 13:
        if (due > 0)
            dataset_->SetDoubleAt(1, "DebitoVP6", due);
        else
            dataset_->SetDoubleAt(1, "CreditoVP6", credit);
        break;
    case 18:
        if (full) dataset_->SetDoubleAt(1, "CreditidiImposta", record_.CREDIMPOS);
        break;
    case 19:
        if (full) dataset_->SetDoubleAt(1, "InteressiDovutiperLiquidazioniTri", record_.INTIVATRIM);
        break;
    case 21:
        if (!full) break;
        if (toPay > 0)
            dataset_->SetDoubleAt(1, "DebitoVP14", toPay);
        else
            dataset_->SetDoubleAt(1, "CreditoVP14", inCredit);
        break;
    default: break;
    }
}

std::string SettlementCommunicationPrint::Amount(double value) {
    char text[32];
    FormatAmount(value, 18, 2, text);
    char placed[24];
    std::snprintf(placed, sizeof placed, "%18.18s", text);
    return placed;
}

bool SettlementCommunicationPrint::ShowsFinalAmounts() const {
    return record_.monthly || record_.TRIMESTRE[0] != '5';
}

std::string SettlementCommunicationPrint::TitleLine(int n) const {
    const QVObjDITTE* company = record_.Company();
    const char* taxCode = company ? company->CODFISCALE : "";
    const char* vatNumber = company ? company->PART_IVA : "";
    const bool intermediary = !IsBlank(record_.intermediaryTaxCode);
    const char* date = record_.commitmentDate;
    switch (n) {
    case 0: return Line(LineWidth, "                     Codice Fiscale   %-16.16s", taxCode);
    case 3: return Line(LineWidth, "DATI GENERALI");
    case 4: return Line(LineWidth, "    Anno di imposta          %4.4s", record_.year);
    case 6: return Line(LineWidth, "    - CONTRIBUENTE -");
    case 8: return Line(LineWidth, "    Partita IVA   %11.11s", vatNumber);
    case 10:
        return Line(LineWidth, "    Partita IVA della controllante               Ultimo Mese    Liquidazione del gruppo");
    case 12: return Line(LineWidth, "    - DICHIARANTE (COMPILARE SE DIVERSO DAL CONTRIBUENTE) -");
    case 14:
        return Line(LineWidth, "    Codice fiscale           %16.16s            Codice carica  %2.2s",
                    record_.declarantTaxCode, record_.declarantOffice);
    case 16: return Line(LineWidth, "    Codice fiscale societ\xE0     %-11.11s", record_.declarantCompanyTaxCode);
    case 18: return Line(LineWidth, "FIRMA");
    case 19: return Line(LineWidth, "%50.50s________________________________________", " ");
    case 21: return Line(LineWidth, "IMPEGNO ALLA PRESENTAZIONE TELEMATICA (riservato all'incaricato)");
    case 23: return Line(LineWidth, "    Codice fiscale dell'incaricato    %16.16s", record_.intermediaryTaxCode);
    case 25:
        return Line(LineWidth, intermediary ? "    Impegno alla presentazione  1" : "    Impegno alla presentazione");
    case 27:
        if (intermediary && !IsBlank(date)) {
            char padded[9];
            std::snprintf(padded, sizeof padded, "%-8.8s", date);
            return Line(LineWidth,
                        "    Data dell'impegno           %2.2s/%2.2s/%4.4s   FIRMA DELL'INCARICATO "
                        "_______________________",
                        padded + 6, padded + 4, padded);
        }
        return Line(LineWidth,
                    "    Data dell'impegno                        FIRMA DELL'INCARICATO _______________________");
    default: return Blank();
    }
}

std::string SettlementCommunicationPrint::ModuleLine(int n) {
    const QVObjCOMLQIVA& row = record_;
    const QVObjDITTE* company = record_.Company();
    const bool full = ShowsFinalAmounts();
    double due = 0, credit = 0, toPay = 0, inCredit = 0;
    row.ComputeVatDue(due, credit);
    row.ComputeAmountDue(toPay, inCredit);
    switch (n) {
    case 0: return "\f" + std::string(LineWidth - 1, ' ');
    case 1:
        return Line(LineWidth, "                             Codice Fiscale   %16.16s", company ? company->CODFISCALE : "");
    case 3: return Line(LineWidth, "                             QUADRO VP");
    case 4: return Line(LineWidth, "                             Liquidazioni periodiche IVA");
    case 5: {
        std::string line = Line(LineWidth, "                                                                Mod. N.   %02d",
                                record_.moduleCounter);
        ++record_.moduleCounter;
        return line;
    }
    case 7:
        return Line(WideLineWidth,
                    "VP1  Mese %2.2s     Trimestre %1.1s          Subforniture      Eventi eccezionali %1.1s      "
                    "Operazioni straordinarie %1.1s",
                    row.MESE, row.TRIMESTRE, row.EVENTECCEZ, row.OPERSTRAOR);
    case 8: return Line(LineWidth, "VP2  Totale operazioni attive  (al netto di iva)         %s", Amount(row.TOTOPATT).c_str());
    case 9:
        return Line(LineWidth, "VP3  Totale operazioni passive (al netto di iva)                             %s",
                    Amount(row.TOTOPPAS).c_str());
    case 10:
        return Line(LineWidth, "                                                                     DEBITI             CREDITI");
    case 11: return Line(LineWidth, "VP4  IVA esigibile                                       %s", Amount(row.IVAESIGIB).c_str());
    case 12:
        return Line(LineWidth, "VP5  IVA detratta                                                            %s",
                    Amount(row.IVADETRAT).c_str());
    case 13:
        if (due > 0) return Line(LineWidth, "VP6  IVA dovuta                                          %s", Amount(due).c_str());
        return Line(LineWidth, "VP6  IVA dovuta                                                  o a credito %s",
                    Amount(credit).c_str());
    case 14:
        return Line(LineWidth, "VP7  Debito periodo precedente non superiore 25,82 euro  %s", Amount(row.DEBPRINF25).c_str());
    case 15:
        return Line(LineWidth, "VP8  Credito periodo precedente                                              %s",
                    Amount(row.CREDPREC).c_str());
    case 16:
        return Line(LineWidth, "VP9  Credito anno precedente                                                 %s",
                    Amount(row.CRANNOPREC).c_str());
    case 17: return Line(LineWidth, "VP10 Versamento auto UE");
    case 18:
        return Line(LineWidth, "VP11 Crediti di imposta                                                      %s",
                    full ? Amount(row.CREDIMPOS).c_str() : "");
    case 19:
        return Line(LineWidth, "VP12 Interessi dovuti per liquidazioni trimestrali       %s",
                    full ? Amount(row.INTIVATRIM).c_str() : "");
    case 20:
        return Line(LineWidth, "VP13 Acconto dovuto                                         Metodo %1.1s     %s",
                    row.TIPOACCONT, Amount(row.ACCONTO).c_str());
    case 21:
        if (!full) return Line(LineWidth, "VP14 IVA da versare                                                   o a credito");
        if (toPay > 0) return Line(LineWidth, "VP14 IVA da versare                                      %s", Amount(toPay).c_str());
        return Line(LineWidth, "VP14 IVA da versare                                              o a credito %s",
                    Amount(inCredit).c_str());
    default: return Blank();
    }
}
