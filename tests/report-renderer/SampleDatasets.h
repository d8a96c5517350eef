#pragma once
// List datasets written by the real dataset writer for the renderer's tests: a journal with typed
// computed columns, rows with details on two levels, a footer, heading texts and register numbering.
#include "db/QVReportDataset.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace SampleDatasets {

// A REPORTINFO file in the folder whose company "Verdi" has a logo: the fixture's red 60 x 30
// PNG copied to "<folder>/Loghi/logo.png", named the Windows way in capitals. Its path.
inline std::string ReportInfoWithLogo(const std::string& folder) {
    std::filesystem::create_directories(folder + "/Loghi");
    std::filesystem::copy_file(std::string(std::getenv("TELVO_FIXTURES")) + "/report-renderer/logo.png",
                               folder + "/Loghi/logo.png", std::filesystem::copy_options::overwrite_existing);
    std::string logo = folder + "/Loghi/LOGO.PNG";
    std::replace(logo.begin(), logo.end(), '/', '\\');
    const std::string info = folder + "/reportinfo.xml";
    FILE* file = std::fopen(info.c_str(), "wb");
    if (!file) return std::string();
    std::fprintf(file, "<?xml version='1.0' encoding='windows-1252' standalone='yes' ?><REPORTINFO><DITTA>"
                       "<RAGIONESOCIALE>Verdi</RAGIONESOCIALE><LOGO>%s</LOGO></DITTA></REPORTINFO>", logo.c_str());
    std::fclose(file);
    return info;
}

// A journal of rows (each with two detail rows, the first of which has one second-level row),
// totals in the footer, the register parameters (year 2024, first page 101) and two copies.
inline std::string Journal(int rows, bool details = true) {
    QVReportDataset d;
    d.SetReportId(725);
    d.SetTitle("Libro giornale");
    d.SetLandscape(false);
    d.SetHeadingTexts("2024", nullptr, "Libro giornale \x80 & C.", "Dal 01/01/2024", "Al 31/12/2024");
    d.EnableRegisterParameters(true);
    d.SetRegisterData("Libro giornale bollato", "2024", 101);
    d.SetCopies(2);
    d.AddColumn("Data", 3, 0);
    d.AddColumn("Numero", 2, 0);
    d.AddColumn("Descrizione", 0, 30);
    d.AddColumn("Dare", 1, 2);
    d.AddColumn("Avere", 1, 2);
    if (details) {
        d.AddDetailColumnIn(0, "Conto", 0, 10);
        d.AddDetailColumnIn(0, "Importo", 1, 2);
        d.AddDetailColumnIn(1, "Centro", 0, 8);
    }
    d.AddFooterColumn("TotaleDare", 1, 2);
    double total = 0;
    for (int r = 1; r <= rows; ++r) {
        d.NewRow(0);
        d.SetString("Data", "20241231");
        d.SetLong("Numero", r);
        d.SetString("Descrizione", ("Fattura n. " + std::to_string(r) + " Societ\xE0").c_str());
        d.SetDouble("Dare", 1234.5 * r);
        total += 1234.5 * r;
        if (!details) continue;
        for (int k = 1; k <= 2; ++k) {
            d.NewDetailRowIn(0, 0);
            d.SetDetailStringIn(0, "Conto", ("C" + std::to_string(r) + "." + std::to_string(k)).c_str());
            d.SetDetailDoubleIn(0, "Importo", 10.0 * k);
            if (k == 1) {
                d.NewDetailRowIn(1, 0);
                d.SetDetailStringIn(1, "Centro", ("CC" + std::to_string(r)).c_str());
            }
        }
    }
    d.SetFooterDouble("TotaleDare", total);
    if (!d.WriteFile()) return std::string();
    return d.GetFileName();
}

// Two reports: "Codice" A1 in portrait, then "Conto" B2 in landscape.
inline std::string TwoReports() {
    QVReportDataset d;
    d.SetHeadingTitle("2024", "Due stampe");
    d.SetLandscape(false);
    d.AddColumn("Codice", 0, 5);
    d.NewRow(0);
    d.SetString("Codice", "A1");
    d.AddReportOriented(726, "Seconda", true);
    d.AddColumnAt(1, "Conto", 0, 8);
    d.NewRow(1);
    d.SetStringAt(1, "Conto", "B2");
    if (!d.WriteFile()) return std::string();
    return d.GetFileName();
}

}  // namespace SampleDatasets
