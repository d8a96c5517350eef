#include "CustomerSheet.h"

#include "PartyAddressLookup.h"
#include "QVObjCLIFOList.h"
#include "coretables/QVObjPIACON.h"
#include "db/DescriptionLookup.h"
#include "db/MessageCatalogue.h"
#include "LineText.h"
#include "db/QVReportDataset.h"
#include "db/TextAndAmount.h"
#include "platform/PrintfFormat.h"
#include "tables/QVObjABICAB.h"
#include "tables/QVObjAGENTI.h"
#include "tables/QVObjCOMUNI.h"
#include "tables/QVObjCPG.h"
#include "tables/QVObjPERIOFA.h"
#include "tables/QVObjSCONCLIE.h"
#include "tables/QVObjSTATIEST.h"
#include "tables/QVObjTABPORTI.h"
#include "tables/QVObjTABTELIS.h"
#include "tables/QVObjTACLCLFO.h"
#include "tables/QVObjTAZOCO.h"
#include "tables/QVObjTIDOIVA.h"
#include "tables/QVObjTIPCONTR.h"
#include "tables/QVObjTPAS770.h"
#include "tables/QVObjVETTORICLIFO.h"
#include "vat/QVObjCLIFO.h"
#include "warehouse/QVObjTABIVA.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {
constexpr int LineWidth = 132;


std::string Amount(double value, int width, int decimals) {
    char text[64];
    FormatAmount(value, width, decimals, text);
    return text;
}

std::string Percent(double value) { return Amount(value, 6, 2); }

// A date YYYYMMDD as day, month and year, when it is set.
bool SplitDate(const char* date, std::string& day, std::string& month, std::string& year) {
    if (IsBlank(date) || std::strlen(date) < 8) return false;
    year.assign(date, 4);
    month.assign(date + 4, 2);
    day.assign(date + 6, 2);
    return true;
}

// A lookup that finds nothing, or whose code is blank, is cleared: its description prints blank.
template <class Record>
Record& Look(Record& record, const char* code) {
    if (IsBlank(code) || !record.FindByCode(code)) record.ClearRecord();
    return record;
}

const char* const ComputedColumns[] = {
    "RagioneSocialeFatturareA", "RagioneSocialeFornitoreAbituale", "DescrizioneIva", "DescrizioneListino",
    "DescrizioneCategoriaSconto", "DescrizioneTipoPagamento", "DescrizioneAgente", "DescrizionePorto",
    "DescrizioneIndirizzoSpedizione", "DescrizioneVettore1", "DescrizioneVettore2", "DescrizioneVettore3",
    "DescrizioneSpedizioniere1", "DescrizioneSpedizioniere2", "DescrizioneZona", "DescrizioneBanca",
    "CodiceSottocontoCostoRicavo", "DescrizioneSottocontoCostoRicavo", "DescrizioneSottocontoRitenuta",
    "DescrizioneTipologiaContropartite", "ProvinciaIndirizzoSpedizione", "DescrizioneIndirizzoDocumento", "PerFatturare",
    "ProvinciaIndirizzoDocumento", "OpzioneImmissioniDocumenti"};
const int ComputedSizes[] = {50, 50, 50, 40, 30, 50, 50, 60, 50, 50, 50, 50, 50, 50, 30, 50, 10, 50, 50, 30, 5, 50, 25, 5, 50};
}  // namespace

// The party being printed: its lines, its dataset row and its spreadsheet row.
struct CustomerSheet::Context {
    QVObjCLIFOList& p;
    QVReportDataset* dataset;
    std::vector<std::string> lines;

    void Add(const std::string& line) { lines.push_back(line.substr(0, LineWidth)); }
    template <typename... Args>
    void Message(int number, const Args&... args) {
        Add(PrintfFormat::Format(GetMessageText(static_cast<unsigned short>(number)), args...));
    }
    void Set(const char* column, const std::string& text) {
        if (dataset) dataset->SetString(column, text.c_str());
    }
    void Cell(int column, const std::string& text) {
        if (p.theSheetMode && p.theSheetWriter) p.theSheetWriter(column, p.theSheetRow, text);
    }
    // Codes, prefixes and tax numbers go to the spreadsheet as text.
    void CodeCell(int column, int width, const char* code) { Cell(column, LineText("'%*.*s", width, width, code)); }
    void NumberCell(int column, double value, int decimals) {
        if (!p.theSheetMode || !p.theSheetNumberWriter) return;
        const double scale = decimals == 2 ? 100 : 1;
        p.theSheetNumberWriter(column, p.theSheetRow, static_cast<double>(static_cast<long long>(value * scale + (value < 0 ? -0.5 : 0.5))) / scale);
    }
};

CustomerSheet::CustomerSheet(QVDbase* company, QVDbase* common, bool discountCategories, bool numericCodes, int codeWidth)
    : payments_(std::make_unique<QVObjCPG>(common)),
      periods_(std::make_unique<QVObjPERIOFA>(common)),
      vatCodes_(std::make_unique<DescriptionLookup>(common, QVObjTABIVA::ObjectId, "TABIVA", "CODICE", "DESCRIZION")),
      priceLists_(std::make_unique<QVObjTABTELIS>(company, "V")),
      discountCategories_(discountCategories ? std::make_unique<QVObjSCONCLIE>(company) : nullptr),
      agents_(std::make_unique<QVObjAGENTI>(company, true, 6)),
      deliveryTerms_(std::make_unique<QVObjTABPORTI>(common)),
      addresses_(PartyAddressLookup::Make(company, common, numericCodes, codeWidth)),
      carriers_(std::make_unique<QVObjVETTORICLIFO>(company, numericCodes, codeWidth)),
      banks_(std::make_unique<QVObjABICAB>(common)),
      accounts_(std::make_unique<DescriptionLookup>(company, QVObjPIACON::ObjectId, "PIACON", "SOTTOCONTO", "DESCRIZION")),
      offsetTypes_(std::make_unique<QVObjTIPCONTR>(company)),
      municipalities_(std::make_unique<QVObjCOMUNI>(common)),
      countries_(std::make_unique<QVObjSTATIEST>(common)),
      payeeTypes_(std::make_unique<QVObjTPAS770>(company)),
      vatDocumentTypes_(std::make_unique<QVObjTIDOIVA>(common)),
      zones_(std::make_unique<QVObjTAZOCO>(common)),
      parties_(std::make_unique<QVObjCLIFO>(company, " ", numericCodes, codeWidth, false)),
      classifications_(std::make_unique<QVObjTACLCLFO>(company, "0")) {}

CustomerSheet::~CustomerSheet() = default;

void CustomerSheet::DefineColumns(QVReportDataset& dataset) {
    for (size_t i = 0; i < sizeof ComputedColumns / sizeof ComputedColumns[0]; ++i)
        dataset.AddColumn(ComputedColumns[i], 0, ComputedSizes[i]);
    dataset.AddColumn("NumeroSconti", 1, 0);
    dataset.AddColumn("NumeroMaggiorazioni", 1, 0);
    for (int n = 1; n <= 4; ++n) {
        dataset.AddColumn(LineText("EtichettaClassificazione%d", n).c_str(), 0, 20);
        dataset.AddColumn(LineText("DescrizioneClassificazione%d", n).c_str(), 0, 25);
    }
    for (int n = 1; n <= 5; ++n) {
        dataset.AddColumn(LineText("StringaSconto%d", n).c_str(), 0, 10);
        dataset.AddColumn(LineText("StringaValoreSconto%d", n).c_str(), 0, 10);
    }
    for (int n = 1; n <= 2; ++n) {
        dataset.AddColumn(LineText("StringaMaggiorazione%d", n).c_str(), 0, 10);
        dataset.AddColumn(LineText("StringaValoreMaggiorazione%d", n).c_str(), 0, 10);
    }
    dataset.AddColumn("Distanza", 1, 2);
    dataset.AddColumn("DidaMail", 0, 30);
    dataset.AddColumn("DidaFax", 0, 30);
}

void CustomerSheet::ClearClassification() { classifications_->ClearRecord(); }

std::vector<std::string> CustomerSheet::Lines(QVObjCLIFOList& list, QVReportDataset* dataset) {
    Context c{list, dataset, {}};
    if (dataset) {
        dataset->SetDouble("NumeroSconti", list.theDiscountCount);
        dataset->SetDouble("NumeroMaggiorazioni", list.theSurchargeCount);
        const double discounts[5] = {list.SCONTO1, list.SCONTO2, list.SCONTO3, list.SCONTO4, list.SCONTO5};
        for (int n = 1; n <= list.theDiscountCount; ++n) {
            c.Set(LineText("StringaSconto%d", n).c_str(), LineText("Sconto%d :", n));
            c.Set(LineText("StringaValoreSconto%d", n).c_str(), Amount(discounts[n - 1], 8, 2) + "%");
        }
        const double surcharges[2] = {list.MAGGIORAZ1, list.MAGGIORAZ2};
        for (int n = 1; n <= list.theSurchargeCount; ++n) {
            c.Set(LineText("StringaMaggiorazione%d", n).c_str(), LineText("Maggior%d :", n));
            c.Set(LineText("StringaValoreMaggiorazione%d", n).c_str(), Amount(surcharges[n - 1], 8, 2) + "%");
        }
    }
    PartyLines(c);
    CommercialLines(c);
    ShippingLines(c);
    BankAndAccountLines(c);
    if (list.TIPO[0] != 'F') {
        CustomerLines(c);
    } else if (std::strcmp(list.PERCIP_SN, "S") == 0) {
        PayeeLines(c);
    } else {
        // A supplier without withholding tax ends here.
        c.Add("\f");
        return c.lines;
    }
    ClosingLines(c);
    c.Add("\f");
    return c.lines;
}

std::string CustomerSheet::PartyName(const char* code, const char* type, bool keyForm) {
    if (IsBlank(code)) {
        parties_->ClearRecord();
        return "";
    }
    parties_->SetType(type);
    const std::string key = keyForm ? parties_->FormatCodeKey(code) : code;
    return Look(*parties_, key.c_str()).RAGIONESOC;
}

void CustomerSheet::PartyLines(Context& c) {
    QVObjCLIFOList& p = c.p;
    c.Message(p.thePartyType[0] == 'C' ? 12800 : 12801, p.CODICE, p.RAGIONESOC, p.STATO);
    c.CodeCell(1, 10, p.CODICE);
    c.Cell(2, p.RAGIONESOC);
    if (p.theSheetStatus) c.Cell(3, p.STATO);
    c.Message(12805, p.INDIR1, p.INDIR2, p.LOCALITA, p.CAP);
    c.Cell(3, p.INDIR1);
    c.Cell(4, p.LOCALITA);
    c.Cell(5, p.CAP);
    c.Add(LineText("           %50.50s %5.5s %50.50s", p.COMUNE, p.PROVINCIA, p.NAZIONE));
    c.Cell(6, p.COMUNE);
    c.Cell(7, p.PROVINCIA);
    c.Cell(8, p.NAZIONE);
    c.Message(12806, p.PTEL, p.TEL, p.PFAX, p.FAX);
    c.CodeCell(9, 10, p.PTEL);
    c.Cell(10, p.TEL);
    c.CodeCell(11, 10, p.PFAX);
    c.Cell(12, p.FAX);
    c.Message(12880, p.TELEX, p.INTERNETL);
    c.Cell(13, p.TELEX);
    c.Cell(14, p.INTERNETL);
    c.Message(12808, p.E_MAILL);
    c.Cell(15, p.E_MAILL);
    std::string name = PartyName(p.FATTURAREA, p.thePartyType, false);
    c.Message(12804, p.FATTURAREA, name.c_str());
    c.Set("RagioneSocialeFatturareA", name);
    c.Cell(16, name);
    const bool customers = p.thePartyType[0] == 'C';
    name = PartyName(p.CLIFORCORR, customers ? "F" : "C", true);
    c.Message(customers ? 12802 : 12803, p.CLIFORCORR, name.c_str());
    c.Set("RagioneSocialeFornitoreAbituale", name);
    c.Cell(17, name);
    c.Message(12809, p.COFI);
    c.CodeCell(18, 16, p.COFI);
    c.Message(12810, p.ALLEGAT_SN);
}

void CustomerSheet::CommercialLines(Context& c) {
    QVObjCLIFOList& p = c.p;
    std::string text = Look(*vatCodes_, p.ASSFIS).GetDescription();
    c.Message(12811, p.ASSFIS, text.c_str());
    c.Set("DescrizioneIva", text);
    c.Cell(19, text);
    if (std::strcmp(p.theMissingVatFilter, "N") == 0) {
        c.Message(12812, p.PAIV);
        c.CodeCell(20, 12, p.PAIV);
    }
    if (std::strcmp(p.theMissingPriceListFilter, "N") == 0) {
        text = Look(*priceLists_, p.CODLIST).DESCRIZION;
        c.Message(12813, p.CODLIST, text.c_str());
        c.Set("DescrizioneListino", text);
        c.Cell(21, text);
    }
    if (p.theDiscountCategories && discountCategories_) {
        text = Look(*discountCategories_, p.CODSCINC).DESCRIZION;
        c.Message(12814, p.CODSCINC, text.c_str());
        c.Set("DescrizioneCategoriaSconto", text);
        c.Cell(22, text);
    }
    if (std::strcmp(p.theMissingPaymentFilter, "N") == 0) {
        text = Look(*payments_, p.CODPAG).DESCRIZION;
        c.Message(12815, p.CODPAG, text.c_str());
        c.Set("DescrizioneTipoPagamento", text);
        c.Cell(23, text);
    }
    c.Message(12816, p.CODVAL);
    c.Cell(24, p.CODVAL);
    c.Message(12817, Percent(p.SCONTOCL).c_str());
    c.NumberCell(25, p.SCONTOCL, 2);
    const double discounts[5] = {p.SCONTO1, p.SCONTO2, p.SCONTO3, p.SCONTO4, p.SCONTO5};
    for (int n = 0; n < p.theDiscountCount; ++n) {
        c.Message(12818 + n, Percent(discounts[n]).c_str());
        c.NumberCell(26 + n, discounts[n], 2);
    }
    const double surcharges[2] = {p.MAGGIORAZ1, p.MAGGIORAZ2};
    for (int n = 0; n < p.theSurchargeCount; ++n) {
        c.Message(12823 + n, Percent(surcharges[n]).c_str());
        c.NumberCell(31 + n, surcharges[n], 2);
    }
    c.Message(12859, p.IVAOMAG_SN);
    c.Cell(33, p.IVAOMAG_SN);
    c.Message(12860, p.IVACOMP_SN);
    c.Cell(34, p.IVACOMP_SN);
    c.Message(12861, p.IVARIDO_SN);
    c.Cell(35, p.IVARIDO_SN);
    c.Message(12862, p.RAGGDOC);
    text = Look(*agents_, p.CODAG).SupplierName;
    c.Add(PrintfFormat::Format(GetMessageText(12825), p.CODAG, text.c_str()) +
          PrintfFormat::Format(GetMessageText(12878), Percent(p.PROVAGEN).c_str()) +
          PrintfFormat::Format(GetMessageText(12879), Percent(p.PROVCAPO).c_str()));
    c.Set("DescrizioneAgente", text);
    c.Cell(36, p.CODAG);
    c.NumberCell(37, p.PROVAGEN, 2);
    c.NumberCell(38, p.PROVCAPO, 2);
    text = Look(*deliveryTerms_, p.CODPORTO).DESCRIZION;
    c.Message(12826, p.CODPORTO, text.c_str());
    c.Set("DescrizionePorto", text);
    c.Cell(39, text);
}

std::string CustomerSheet::CarrierName(const char* code) {
    if (IsBlank(code) || !carriers_->FindWithSupplier(code)) carriers_->ClearRecord();
    std::string name = carriers_->RAGIONESOC;
    carriers_->ClearRecord();
    return name;
}

void CustomerSheet::ShippingLines(Context& c) {
    QVObjCLIFOList& p = c.p;
    const char* codes[2] = {p.CODINDSP, p.CODINDDOC};
    const char* names[2] = {"DescrizioneIndirizzoSpedizione", "DescrizioneIndirizzoDocumento"};
    const char* provinces[2] = {"ProvinciaIndirizzoSpedizione", "ProvinciaIndirizzoDocumento"};
    for (int i = 0; i < 2; ++i) {
        std::string name, province;
        if (addresses_ && !IsBlank(codes[i]) && addresses_->FindAddress(p.thePartyType, p.CODICE, codes[i])) {
            name = addresses_->AddressName();
            province = addresses_->AddressProvince();
        }
        if (addresses_) addresses_->ClearAddress();
        c.Message(12874 + i, codes[i], name.c_str(), province.c_str());
        c.Set(names[i], name);
        c.Set(provinces[i], province);
        c.Cell(40 + i, name);
    }
    const char* carriers[3] = {p.CODVETT1, p.CODVETT2, p.CODVETT3};
    for (int i = 0; i < 3; ++i) {
        std::string name = CarrierName(carriers[i]);
        c.Message(12830 + i, carriers[i], name.c_str());
        c.Set(LineText("DescrizioneVettore%d", i + 1).c_str(), name);
        if (i == 0) c.Cell(42, name);
    }
    const char* forwarders[2] = {p.SPEDIZ1, p.SPEDIZ2};
    for (int i = 0; i < 2; ++i) {
        std::string name = CarrierName(forwarders[i]);
        c.Message(12834 + i, forwarders[i], name.c_str());
        c.Set(LineText("DescrizioneSpedizioniere%d", i + 1).c_str(), name);
        if (i == 0) c.Cell(43, name);
    }
    std::string zone = Look(*zones_, p.ZONA).DESCRIZION;
    c.Message(12833, p.ZONA, zone.c_str());
    c.Set("DescrizioneZona", zone);
    c.Cell(44, zone);
}

std::string CustomerSheet::AccountName(const char* code) {
    std::string name = Look(*accounts_, code).GetDescription();
    accounts_->ClearRecord();
    return name;
}

void CustomerSheet::BankAndAccountLines(Context& c) {
    QVObjCLIFOList& p = c.p;
    const bool bank = !IsBlank(p.CODABIPR) && !IsBlank(p.CODCABPR);
    const std::string shown = bank ? LineText("%5.5s.%5.5s", p.CODABIPR, p.CODCABPR) : std::string(15, ' ');
    std::string key = bank ? LineText("%s%s", p.CODABIPR, p.CODCABPR) : std::string();
    std::string name = Look(*banks_, key.c_str()).DESCRIZION;
    c.Message(12836, shown.c_str(), name.c_str());
    c.Set("DescrizioneBanca", name);
    c.Cell(45, name);
    c.Add(LineText("Cont.Cor.: %15.15s    CIN: %1.1s", p.CONTCORR, p.CIN));
    c.Cell(46, p.CONTCORR);
    c.Cell(47, p.CIN);
    const double credit = p.theEuroAmounts ? p.EFIDO : p.FIDO;
    c.Message(12838, Amount(credit, 19, p.AmountDecimals()).c_str());
    c.NumberCell(48, credit, p.AmountDecimals());
    c.Add(LineText("Codice IBAN: %34.34s BIC SWIFT %11.11s", p.CODIBAN, p.BIC));
    c.Cell(49, p.CODIBAN);
    c.Cell(50, p.BIC);
    const bool customer = p.TIPO[0] == 'C';
    const char* account = customer ? p.SC_RICAVO : p.SC_COSTO;
    name = AccountName(account);
    c.Message(customer ? 12839 : 12840, account, name.c_str());
    c.Set("CodiceSottocontoCostoRicavo", account);
    c.Set("DescrizioneSottocontoCostoRicavo", name);
    c.Cell(51, account);
    name = Look(*offsetTypes_, p.TIPCONTRPA).DESCRIZION;
    c.Message(12841, p.TIPCONTRPA, name.c_str());
    c.Set("DescrizioneTipologiaContropartite", name);
    c.Cell(52, name);
    c.Message(12842, p.TESNOTE1, p.TESNOTE2);
    c.Message(12843, p.PIENOTE1, p.PIENOTE2);
    c.Message(12863, p.GGPART);
    c.Message(12864, p.MSALTO1);
    c.Message(12865, p.MSALTO2);
    c.Message(12866, p.GGSALTO);
    name = Look(*periods_, p.PER_FATTUR).DESCRIZION;
    c.Message(12867, name.c_str());
    c.Set("PerFatturare", name);
}

void CustomerSheet::CustomerLines(Context& c) {
    QVObjCLIFOList& p = c.p;
    c.Message(12849, Amount(p.theEuroAmounts ? p.EIMPPLAFON : p.IMPPLAFOND, 19, p.AmountDecimals()).c_str());
    c.Message(12850, Amount(p.NUM_LETT, 9, 0).c_str(), p.NUMLETT);
    DatePair(c, 12851, p.DATA_LETT, p.DATA_ARRIV);
    DatePair(c, 12855, p.DATA_DECOR, p.DATA_FINE);
}

// Two dates in one of four messages: both split, the first only, the second only, or as stored.
void CustomerSheet::DatePair(Context& c, int first, const char* a, const char* b) {
    std::string d1, m1, y1, d2, m2, y2;
    const bool splitA = SplitDate(a, d1, m1, y1);
    const bool splitB = SplitDate(b, d2, m2, y2);
    if (splitA && splitB)
        c.Message(first, d1.c_str(), m1.c_str(), y1.c_str(), d2.c_str(), m2.c_str(), y2.c_str());
    else if (splitA)
        c.Message(first + 1, d1.c_str(), m1.c_str(), y1.c_str(), b);
    else if (splitB)
        c.Message(first + 2, a, d2.c_str(), m2.c_str(), y2.c_str());
    else
        c.Message(first + 3, a, b);
}

void CustomerSheet::PayeeLines(Context& c) {
    QVObjCLIFOList& p = c.p;
    c.Message(12844, p.NOME, p.COGNOME, p.SESSO);
    std::string day, month, year;
    if (SplitDate(p.DATA_NASC, day, month, year))
        c.Message(12845, p.COD_IDENT, day.c_str(), month.c_str(), year.c_str());
    else
        c.Message(12846, p.COD_IDENT, p.DATA_NASC);
    std::string country, municipality;
    if (!IsBlank(p.STATO_NASC)) {
        country = Look(*countries_, p.STATO_NASC).DENOMINAZI;
        if (!IsBlank(p.COMUN_NASC))
            municipality = Look(*municipalities_, LineText("%3.3s%4.4s", p.STATO_NASC, p.COMUN_NASC).c_str()).DENCOM;
    }
    c.Message(12847, country.c_str(), municipality.c_str());
    std::string payeeType = Look(*payeeTypes_, p.TIPASS770).DESCRIZION;
    std::string documentType = Look(*vatDocumentTypes_, p.TIPDOCIVA).DESCRIZ;
    c.Message(12848, p.TIPASS770, payeeType.c_str(), p.TIPDOCIVA, documentType.c_str());
}

void CustomerSheet::ClosingLines(Context& c) {
    QVObjCLIFOList& p = c.p;
    const int option = p.MSGDOCUM[0] == 'A' ? 12872 : p.MSGDOCUM[0] == 'B' ? 12873 : 12871;
    c.Add(std::string(GetMessageText(12870)) + GetMessageText(static_cast<unsigned short>(option)));
    c.Set("OpzioneImmissioniDocumenti", option == 12873 ? std::string(" blocco della immissione")
                                                        : std::string(GetMessageText(static_cast<unsigned short>(option))));
    std::string account = std::strcmp(p.RDA_SN, "S") == 0 ? AccountName(p.RDASOTTOCO) : std::string();
    c.Add(LineText("Sot.Rit. : %4.4s  %50.50s", p.RDASOTTOCO, account.c_str()));
    c.Set("DescrizioneSottocontoRitenuta", account);
    c.Add(LineText("Tipo Pag. a 30 giorni per art. deperibili: %4.4s   Tipo Pag. a 60 giorni per art. deperibili: %4.4s",
                 p.CODPAGA, p.CODPAGB));
    if (p.FTMAIL_SN[0] == 'S' || p.FTFAX_SN[0] == 'S') {
        c.Add(p.DocumentSendingLine());
        if (p.FTFAX_SN[0] == 'S') {
            c.Set("DidaFax", GetMessageText(12882));
            c.Set("FaxPerInvioDocumenti", p.FTFAXNUM);
            c.Cell(53, LineText("Fax:%s", p.FTFAXNUM));
        } else {
            c.Set("DidaMail", GetMessageText(12881));
            c.Set("EmailPerInvioDocumenti", p.FTE_MAIL);
            c.Cell(53, LineText("Mail:%s", p.FTE_MAIL));
        }
    }
    const char* codes[4] = {p.CLASSIFIC1, p.CLASSIFIC2, p.CLASSIFIC3, p.CLASSIFIC4};
    for (int n = 0; n < p.theClassCount; ++n) {
        const char* label = p.theClassLabels[n];
        c.Set(LineText("EtichettaClassificazione%d", n + 1).c_str(), label);
        if (IsBlank(codes[n])) {
            c.Add(LineText("%20.20s", label));
            continue;
        }
        const char level[2] = {static_cast<char>('0' + n), '\0'};
        classifications_->SetLevel(level);
        std::string description = Look(*classifications_, codes[n]).DESCRIZION;
        c.Add(LineText("%20.20s %5.5s %25.25s", label, codes[n], description.c_str()));
        c.Set(LineText("DescrizioneClassificazione%d", n + 1).c_str(), description);
    }
}
