#pragma once
#include <array>
#include <string>

// The parameters of the open company: read from its configuration table QVCONFIG and its posting
// parameters CONTROPA every time a company is opened (CompanyParameterLoader), read by every
// subsystem. Texts are held cut to their widths. A parameter marked "kept" is not reset by an
// opening: a company without its row keeps the value of the company opened before it.
class CompanyParameters {
public:
    static CompanyParameters& Current();

    static constexpr long FirstOption = 10000;
    static constexpr long LastOption = 10099;
    static constexpr long LastOptionEx = 10399;
    static constexpr long RequiredRelease = 1651;

    // The option tables by code: CompanyOptions answers for 10000-10099, CompanyOptionsEx for
    // 10000-10399 (its first hundred a copy of CompanyOptions once the opening is complete). A code
    // outside a table's range is off.
    bool Option(long code) const;
    bool OptionEx(long code) const;
    void SetOption(long code, bool on);
    void SetOptionEx(long code, bool on);

    // The values every opening starts from (the "kept" ones are left alone) and the option tables
    // with their defaults.
    void Reset();
    // Hands the values to the settings that the record classes and the window framework read, and
    // to the application state's office switches.
    void Publish() const;

    // Back to the values at program start (the kept ones too); for tests and shut-down.
    void ResetAll();

    // Database switches.
    bool CompanyTransactions = false;
    bool UseOrderBy = false;
    bool UsePreparedStatements = true;
    bool ThousandsDot = false;
    bool EbcdicCommon = false;
    bool EbcdicCompany = false;
    bool AutoPartnerCodes = false;
    double AutoPartnerCodeValue = -1;

    // Option rows with a further value.
    int SerialNumberValue = 0;
    double AutoSerialStart = 0;
    std::string AutoSerialPrefix;         // 10, blank-padded
    bool UniqueIndexes = false;           // kept
    std::string DocumentArchiveClass;     // 10, kept
    std::string ActionArchiveClass;       // 10, kept
    std::string TransferVatCode;          // 4, kept
    bool MobileJournal = false;           // kept
    bool MobileUniquePdfName = false;     // kept
    std::string PdfXmlArchiveClass;       // 10, kept
    bool CashVatEnded = false;            // kept

    // Numbers and texts.
    double LowValueAssetLimitLire = 1000000;
    double LowValueAssetLimit = 0;
    double LocationDimensionCount = 0;                  // kept
    std::array<std::string, 5> LocationDimensionName;   // 20 each, kept
    double SerialFieldCount = 0;
    std::array<std::string, 3> SerialFieldName;         // 20 each
    double MaxSizes = 0;                                // kept
    double DefaultTransport = 0;
    double ArticleKeyLength = 0;                        // kept
    double PriceDecimalsLire = 0;                       // kept
    double PriceDecimalsForeign = 0;                    // kept
    double QuantityDecimals = 0;                        // kept
    bool ArticleKeyNumeric = false;                     // kept
    double BarcodeLength = 0;                           // kept
    double DiscountCount = 0;                           // kept
    double AmountDecimals = 0;                          // kept
    double SurchargeCount = 0;                          // kept
    double PriceDecimalsEuro = 2;
    double PartnerArticleCodeLength = 0;
    std::string TreasuryVatCode;                        // 4, blank-padded
    std::string StockOpeningCausalConfig;               // 3, kept
    bool AccountCodeNumeric = false;                    // kept
    double AccountCodeLength = 0;                       // kept
    double CostCentreLevelCount = 0;                    // kept
    std::array<std::string, 6> CostCentreLevelName;     // 20 each, kept
    double ArchiveLevelCount = 0;
    std::array<std::string, 6> ArchiveLevelName;        // 20 each
    bool QuarterlyVat = false;                          // kept
    std::string InterimPeriodKind;                      // 1, kept
    double PartnerClassCount = 0;
    std::array<std::string, 4> PartnerClassName;        // 20 each
    std::string PartnerNotesCaption = DefaultNotesCaption();  // 20
    std::array<std::string, 20> LotFieldName;           // 20 each
    int LotFieldValue = 0;
    double ActionClassCount = 0;
    std::array<std::string, 6> ActionClassName;         // 20 each

    // Settings, paths and outside programs.
    bool EuroKitActive = false;
    bool DebitCreditOffset = true;
    bool OpenItemOffset = true;
    std::string OfficeFilesFolder;      // 40, kept
    std::string BrowserPath;            // 40, kept
    std::string MobilePdfFolder;        // 40, kept
    std::string DocumentHeadingTown;    // 20, kept
    bool Option90520 = false;           // kept
    std::string Option90520Text;        // 40
    bool Option90530 = false;           // kept
    bool LinkWrite = false;             // kept, 91050 to 91055
    bool LinkPaint = false;
    bool LinkWord = false;
    bool LinkSpreadsheet = false;
    bool LinkSoundRecorder = false;
    bool LinkScanner = false;
    bool AssistedTelephony = false;     // kept
    bool FaxEnabled = false;            // kept
    std::string FaxProgram;             // 40, kept
    std::string PhonePrefix;            // 5, kept
    std::string SwitchboardExit;        // 2, kept
    std::string FaxCoverPage;           // 12, kept
    bool OfficeSuiteLotus = false;
    bool OfficeSuiteStar = false;
    bool OfficeSuiteOpen = false;
    bool LinkOutlook = false;
    bool Option91063 = true;

    // The release of the company database (row 99999), -1 without the row.
    long DatabaseRelease = -1;

    // From the posting parameters.
    std::string StockOpeningCausal;     // 3

    // Derived.
    std::string ArticleKeyKind;         // "N" or "A"
    bool GraphicReports = false;
    bool GraphicDocuments = false;
    bool GraphicDocumentsCurrent = false;
    bool PdfReaderAvailable = false;
    bool LinkDocumentArchive = false;
    bool CompanyOpen = false;

private:
    static std::string DefaultNotesCaption() { return "Note                "; }

    std::array<bool, LastOption - FirstOption + 1> options_{};
    std::array<bool, LastOptionEx - FirstOption + 1> optionsEx_{};
};
