#include "LauncherTable.h"

namespace {

LauncherRow Row(int command, const char* windowClass, int helpContext, int helpTopic,
                std::vector<std::string> arguments = {}, std::vector<LauncherExtraCommand> extras = {}) {
    return LauncherRow{command, windowClass, helpContext, helpTopic, std::move(arguments), std::move(extras)};
}

LauncherExtraCommand Extra(int message, int command, int right, const char* condition = "") {
    return LauncherExtraCommand{message, command, right, condition};
}

std::vector<LauncherRow> BuildRows() {
    return {
        // General master tables.
        Row(3304, "QVWTableMODSPEDI", 2103, 2420),
        Row(3306, "QVWTableCAUTRASP", 2011, 2415),
        Row(3305, "QVWTableASPEBENI", 2104, 2430),
        Row(1020, "QVWTableCODDOGAN", 2102, 2450, {}, {Extra(275, 3001, 120), Extra(1784, 1035, 21)}),
        Row(1022, "QVWTableABICAB", 2025, 2305),
        Row(1025, "QVWMunicipalities", 2025, 2325),
        Row(1024, "QVWTableATTIVITA", 2025, 2320),
        Row(5253, "QVWTableTIPOSPRC", 2109, 0),
        // The company's account codes: numeric or not, and their length.
        Row(5036, "QVWTableBANCHE", 2112, 2670, {"flag:10800", "number:10801"}),
        Row(3010, "QVWIbanAlignmentRequest", 2112, 0, {"flag:10800", "number:10801"}),
        Row(3011, "QVWIbanAlignmentImport", 2112, 0),
        Row(3302, "QVWTableAGENTI", 2100, 2595, {"flag:91056", "flag:10800", "number:10801"}, {Extra(271, 5022, 116)}),
        Row(5030, "QVWTableINDSPED", 2109, 2660, {"flag:91056", "flag:10800", "number:10801"}, {Extra(271, 5022, 116)}),
        Row(5007, "QVWTableCENTRCOS", 2108, 2485,
            {"flag:10800", "number:10801", "number:10850", "text:10851", "text:10852", "text:10853", "text:10854",
             "text:10855", "text:10856"},
            {Extra(233, 5006, 29)}),
        Row(5016, "QVWTableREGIVA", 2111, 2010, {"flag:10800", "number:10801"},
            {Extra(243, 1021, 55), Extra(240, 5019, 34)}),
        Row(5008, "QVWTableRIPARTCC", 2108, 2490, {"flag:10800", "number:10801"}, {Extra(234, 5007, 30)}),
        // The cost-centre switch is the company's cost-centre accounting.
        Row(5019, "QVWChartOfAccounts", 2109, 2458, {"flag:10800", "number:10801", "flag:10029"},
            {Extra(239, 5015, 33), Extra(238, 5009, 32), Extra(1585, 5253, 423)}),
        Row(5015, "QVWTableTACONTI", 2109, 2457, {}, {Extra(238, 5009, 32), Extra(240, 5019, 34)}),
        // The goods-group depth comes from the company's goods-group switches (application state).
        // Its extra commands follow the goods-group switches: groups 10005, families 10006, sub-families 10007.
        Row(5020, "QVWTableTABCONT", 2107, 2585, {"flag:10800", "number:10801"},
            {Extra(251, 1009, 42, "flag:10006"), Extra(250, 1008, 42, "flag:10006"), Extra(252, 1010, 43, "flag:10007"),
             Extra(267, 5005, 56, "flag:10005")}),
        Row(5024, "QVWTableCAUSCONT", 2011, 2460, {"flag:10029"}, {Extra(242, 5016, 36), Extra(217, 5011, 15)}),
        // Payment and accounting code tables.
        Row(5018, "QVWTableTMARCHI", 2110, 2590),
        // The e-invoice payment option of the company.
        Row(5000, "QVWTableCPG", 2025, 2400, {"flag:90520"}),
        Row(5017, "QVWTablePERIOFA", 2025, 2405),
        Row(5004, "QVWPriceListRevaluation", 2013, 2750, {"number:10600", "flag:10604"}),
        Row(5023, "QVWTableTABMANS", 2025, 2310, {}, {Extra(273, 5031, 118)}),
        Row(5010, "QVWTableTAZOCO", 2025, 2435),
        // The second extra command waits for a further switch of the application that is not kept yet.
        Row(5005, "QVWTableTIPCONTR", 2107, 2580, {}, {Extra(271, 5022, 116), Extra(268, 5020, 57, "null")}),
        Row(5006, "QVWTableTACLCCOS", 2108, 2480,
            {"number:10850", "text:10851", "text:10852", "text:10853", "text:10854", "text:10855", "text:10856"}),
        Row(5009, "QVWTableSPMASTRI", 2109, 2456, {}, {Extra(239, 5015, 33), Extra(240, 5019, 34)}),
        Row(5011, "QVWTableTIDOIVA", 2025, 2385),
        Row(5012, "QVWTableTPAS770", 2025, 2395, {"0", "10"}),
        Row(5014, "QVWTableTABCLABI", 2106, 2440),
        Row(5051, "QVWTableSTPCLCOS", 2025, 0),
        Row(5139, "QVWTableTACLCLFO", 2025, 0, {"number:11000", "text:11001", "text:11002", "text:11003", "text:11004"}),
        Row(5142, "QVWTableSEDIINPS", 2025, 0),
        Row(5143, "QVWTableTATRIB", 2025, 0),
        Row(5162, "QVWTablePLAFOND", 2012, 0),
        // Fiscal, warehouse and article code tables.
        Row(1004, "QVWTableRAGGRMAG", 2002, 2505),
        // Addresses, groupings and planning; the groupings window beside it under right 37.
        Row(1005, "QVWTableTABMAGAZ", 2003, 2510, {"flag:10002", "flag:10000", "flag:10048"},
            {Extra(246, 1004, 37, "flag:10000")}),
        Row(1011, "QVWTableTABUBICA", 2007, 2515,
            {"number:10501", "text:10502", "text:10503", "text:10504", "text:10505", "text:10506"}),
        // Numeric article codes and the article code width.
        Row(5099, "QVWTableAGGRART", 2013, 0, {"flag:10604", "number:10600"}, {Extra(275, 3001, 120)}),
        Row(1006, "QVWTableRAGRFISC", 2002, 2520),
        Row(1012, "QVWTableTAGLIE", 2008, 2610, {"number:10550"}),
        Row(1013, "QVWTableTABSUDSC", 2010, 2555),
        Row(1014, "QVWTableRAGCAUMA", 2002, 2540),
        Row(1015, "QVWTableOFFERTE", 2009, 2615),
        Row(1017, "QVWTableTABTELIS", 2013, 2550, {}, {Extra(262, 3002, 121, "flag:10013")}),
        Row(1027, "QVWTableSTATIEST", 2025, 2360),
        Row(1028, "QVWTableTABIVA", 2025, 2380),
        Row(1029, "QVWTableUFFCONC", 2025, 2335),
        Row(1030, "QVWTableUFFCSERV", 2025, 2340),
        Row(1031, "QVWTableUFFIVA", 2025, 2345),
        Row(1032, "QVWTableUFFREG", 2025, 2350),
        Row(1033, "QVWTableUFFIMDIR", 2025, 2355),
        // The office switches of WordPad, Paint, Word, Excel, Scan, Viewer and Suoni.
        Row(1034, "QVWTableLIBRISOC", 2025, 2315,
            {"office:wordpad", "office:paint", "office:word", "office:excel", "office:scanner", "office:scanner",
             "office:sounds"}),
        Row(5001, "QVWTableTABVALUT", 2025, 2370, {}, {Extra(219, 5002, 17)}),
        Row(5002, "QVWTableTABCAMBI", 2025, 2375, {}, {Extra(218, 5001, 16)}),
        Row(5021, "QVWTableSCONCLIE", 2010, 2560),
    };
}

}  // namespace

const std::vector<LauncherRow>& StandardLauncherRows() {
    static const std::vector<LauncherRow> rows = BuildRows();
    return rows;
}
