// The customer and supplier master's refusals: bad values typed into its fields, the save checks,
// a deletion refused by each table that still names the partner, the kind layouts and the hooks.
#include "CustomerMasterFixture.h"

#include "ModalScript.h"
#include "admin/BankCodes.h"
#include "coretables/QVObjDIRITTI.h"
#include "framework/QVButtonCancellaGuarded.h"
#include "framework/QVButtonSalvaGuarded.h"
#include "framework/QVDateField.h"
#include "framework/QVLabel.h"
#include "framework/QVListButton.h"
#include "support/PluginStandIn.h"

#include <map>
#include <string>
#include <vector>

namespace {

// A field typed with a value that its exit refuses: the message, the field current again, the value
// still on screen.
struct FieldCase {
    const char* name;
    const char* field;
    const char* value;
    int message;
};

const FieldCase FieldCases[] = {
    {"UnknownMunicipality", "COD_COMUNE", "X000", 5801},
    {"InactiveMunicipality", "COD_COMUNE", "Z999", 5800},
    {"UnknownPayment", "CODPAG", "ZZ", 5812},
    {"InactivePayment", "CODPAG", "OLD", 5811},
    {"UnknownAccountType", "AccountType", "099001", 5796},
    {"InactiveAccountType", "AccountType", "040009", 5794},
    {"AccountTypeOfSuppliers", "AccountType", "060001", 5795},
    {"UnknownPriceList", "CODLIST", "ZZ", 5822},
    {"UnknownZone", "ZONA", "ZZ", 5803},
    {"UnknownBank", "ABICAB", "1111122222", 5814},
    {"DayToSkip", "GGSALTO", "31", 5868},
    {"FixedDay", "GGPART", "29", 5868},
    {"MonthToSkip", "MSALTO1", "13", 5871},
    {"UnknownCarrier", "CODVETT1", "ZZ", 5624},
};

class CustomerMasterChecksTest : public CustomerMasterTest {};

TEST_P(CustomerMasterChecksTest, RefusedFieldValuesStayWithTheirMessage) {
    Open();
    Enter("Code", "7");
    for (const FieldCase& c : FieldCases) {
        SCOPED_TRACE(c.name);
        ModalScript::Begin();
        Enter(c.field, c.value);
        EXPECT_TRUE(LastBoxShows(Text(c.message)));
        EXPECT_EQ(window->GetCurrentField(), window->Control(c.field));
        Save();
        EXPECT_EQ(Count("CLIFO"), "0");
        window->Field(c.field)->SetText("");
    }
}

TEST_P(CustomerMasterChecksTest, WrongBankCoordinatesAreReportedAsTyped) {
    Open();
    Enter("Code", "7");
    Enter("ABICAB", "0306909400");
    Enter("CONTCORR", "000000001234");
    // The CIN of these coordinates is not Z: reported with what was typed, never recomputed.
    Enter("CIN", "Z");
    EXPECT_TRUE(LastBoxShows("CIN immesso  : Z"));
    EXPECT_EQ(Trimmed(window->Field("CIN")->GetText()), "Z");
    EXPECT_EQ(window->GetCurrentField(), window->Control("CIN"));
    // An IBAN with wrong check digits is refused as typed.
    window->Field("CIN")->SetText("");
    Enter("CODIBAN", "IT99X0306909400000000001234");
    EXPECT_TRUE(LastBoxShows("IT99X0306909400000000001234"));
    EXPECT_EQ(Trimmed(window->Field("CODIBAN")->GetText()), "IT99X0306909400000000001234");
    EXPECT_EQ(window->GetCurrentField(), window->Control("CODIBAN"));
    // With "00" as check digits the computed ones are proposed.
    Yes();
    Enter("CODIBAN", "IT00X0306909400000000001234");
    const std::string proposed = Trimmed(window->Field("CODIBAN")->GetText());
    EXPECT_NE(proposed.substr(0, 4), "IT00");
    char check[40];
    std::snprintf(check, sizeof check, "%s", proposed.c_str());
    EXPECT_TRUE(IsValidIban(check));
}

// Salva pressed with the form as it stands (the checks of the save, before any write).
TEST_P(CustomerMasterChecksTest, TheSaveChecksStopBeforeAnyWrite) {
    Open();
    auto press = [&] { window->DoCommand(QVButtonSalvaGuarded::Command, 0); };
    // No account type for a customer.
    Enter("Code", "7");
    Enter("RAGIONESOC", "Rossi");
    press();
    EXPECT_TRUE(Shown(Text(49737))) << Boxes();
    EXPECT_EQ(window->GetCurrentField(), window->Control("AccountType"));
    EXPECT_EQ(Count("CLIFO"), "0");
    Enter("AccountType", "040001");
    // A VAT number for a partner marked not subject to VAT: refused on no.
    window->Check("SOGGIVA_SN")->SetValue(0);
    window->Field("PAIV")->SetText("12345678903");
    No();
    press();
    EXPECT_TRUE(Shown(Text(49856)));
    EXPECT_EQ(Count("CLIFO"), "0");
    window->Check("SOGGIVA_SN")->SetValue(1);
    // Split payment needs suspended VAT.
    window->Check("SPLITPA_SN")->SetValue(1);
    press();
    EXPECT_TRUE(Shown(Text(49783)));
    EXPECT_FALSE(window->Check("SPLITPA_SN")->GetValue());
    EXPECT_EQ(window->GetCurrentField(), window->Control("FATIVASOSP"));
    // An incomplete domicile of the payee.
    window->Field("CAP_PERC")->SetText("20100");
    press();
    EXPECT_TRUE(Shown(Text(49845)));
    EXPECT_EQ(window->GetCurrentField(), window->Control("CAP_PERC"));
    window->Field("CAP_PERC")->SetText("");
    // Only 30 days without the alternative payment.
    window->Check("SOLO30G")->SetValue(1);
    press();
    EXPECT_TRUE(Shown(Text(49789)));
    window->Check("SOLO30G")->SetValue(0);
    // Invoices by mail without an address.
    window->Radio("RadSendMail")->SetValue(1);
    window->DoCommand(10014, 0);
    press();
    EXPECT_TRUE(Shown(Text(39336)));
    EXPECT_EQ(window->GetCurrentField(), window->Control("FTE_MAIL"));
    window->Radio("RadSendNone")->SetValue(1);
    window->DoCommand(10016, 0);
    // E-invoice without its recipient code, then without its date.
    window->Check("FATTPA_SN")->SetValue(1);
    press();
    EXPECT_TRUE(Shown(Text(50084)));
    window->Field("RecipientCode")->SetText("ABC123");
    press();
    EXPECT_TRUE(Shown(Text(50085)));
    // A recipient code too short.
    window->Field("RecipientCode")->SetText("AB12");
    press();
    EXPECT_TRUE(Shown("Cod.Destinatario Fatture PA/B2B errato"));
    EXPECT_EQ(Count("CLIFO"), "0");
    window->Check("FATTPA_SN")->SetValue(0);
    window->Field("RecipientCode")->SetText("");
    press();
    EXPECT_EQ(Count("CLIFO"), "1") << Boxes();
}

TEST_P(CustomerMasterChecksTest, VatNumbersAndFiscalCodes) {
    Open();
    Enter("Code", "7");
    // A letter O in place of a zero makes the number invalid.
    No();
    Enter("PAIV", "O1234567897");
    EXPECT_TRUE(Shown(Text(5804)));
    EXPECT_EQ(window->GetCurrentField(), window->Control("PAIV"));
    Yes();
    Enter("PAIV", "12345678900");
    EXPECT_EQ(Trimmed(window->Field("PAIV")->GetText()), "12345678900");
    No();
    Enter("COFI", "RSSMRA80A01F205");
    EXPECT_TRUE(Shown(Text(5808)));
    EXPECT_EQ(window->GetCurrentField(), window->Control("COFI"));
    // A VAT number stored for another partner is reported with its code.
    ASSERT_TRUE(Db()->ExecuteDirect("INSERT INTO CLIFO (TIPO, CODICE, RAGIONESOC, PAIV) VALUES ('F', '         3', 'Altro', '12345678903')"));
    Db()->CommitTransaction();
    ModalScript::Begin();
    No();
    Enter("PAIV", "12345678903");
    EXPECT_TRUE(Shown(Text(5806)));
    EXPECT_TRUE(Shown("     3"));
    EXPECT_EQ(window->GetCurrentField(), window->Control("PAIV"));
}

struct ReferenceCase {
    const char* name;
    const char* insert;
    int lines[3];
};

const ReferenceCase ReferenceCases[] = {
    {"Movement", "INSERT INTO MOVCO (SOTTOCONTO) VALUES ('         7')", {5852, 5853, 5854}},
    {"Document", "INSERT INTO TESDOCUM (CLI_FOR) VALUES ('         7')", {5855, 5853, 5854}},
    {"Conditions", "INSERT INTO CONPARVE (CLIENTE) VALUES ('         7')", {5856, 5857, 5858}},
    {"SupplierArticle", "INSERT INTO ARTIFORN (FORNITORE) VALUES ('         7')", {5859, 5860, 5861}},
    {"Agent", "INSERT INTO AGENTI (CODICE, CODFORNITO) VALUES ('A1', '         7')", {5862, 5863, 5861}},
    {"Carrier", "INSERT INTO VETTORI (CODVETTORE, CODFORNITO) VALUES ('V1', '         7')", {5862, 5864, 5861}},
    {"Contact", "INSERT INTO TABRIAZ (CODICE, TIPOCF, CODCF) VALUES ('001', 'C', '         7')", {5865, 5866, 5861}},
    {"Sending", "INSERT INTO INVII (TIPOCF, CODCF) VALUES ('C', '         7')", {49773, 49774, 49775}},
    {"Address", "INSERT INTO INDSPED (TIPO, CODCF, CODIND) VALUES ('C', '         7', '  1')", {64656, 64657, 5861}},
    {"Intrastat", "INSERT INTO INTRA (CLI_FOR) VALUES ('         7')", {5865, 5867, 5861}},
};

TEST_P(CustomerMasterChecksTest, ADeletionIsRefusedWhileTheBooksUseThePartner) {
    Open();
    TypeNewCustomer("7", "Rossi");
    Save();
    ASSERT_EQ(Count("CLIFO"), "1");
    for (const ReferenceCase& c : ReferenceCases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Db()->ExecuteDirect(c.insert)) << c.insert;
        Db()->CommitTransaction();
        Enter("Code", "7");
        ModalScript::Begin();
        Yes();
        DeleteKey();
        EXPECT_TRUE(LastBoxShows(Text(c.lines[0])));
        EXPECT_TRUE(LastBoxShows(Text(c.lines[1])));
        EXPECT_EQ(Count("CLIFO"), "1");
        EXPECT_EQ(Count("PIACON"), "1");
        EXPECT_EQ(Count("CFVEN"), "1");
        for (const char* table : {"MOVCO", "TESDOCUM", "CONPARVE", "ARTIFORN", "AGENTI", "VETTORI", "TABRIAZ", "INVII",
                                  "INDSPED", "INTRA"})
            ASSERT_TRUE(Db()->ExecuteDirect((std::string("DELETE FROM ") + table).c_str()));
        Db()->CommitTransaction();
        TestInput::PressKey(*window, Key::Ctrl('u'), false, true);
    }
}

TEST_P(CustomerMasterChecksTest, AProspectWithDocumentsIsNotDeleted) {
    Open();
    Click("RadOther");
    Enter("Code", "9");
    Enter("RAGIONESOC", "Potenziale");
    Yes();
    Save();
    ASSERT_EQ(Count("CLIFO"), "1") << Boxes();
    ASSERT_TRUE(Db()->ExecuteDirect("INSERT INTO TESDOCUM (CLI_FOR) VALUES ('         9')"));
    Db()->CommitTransaction();
    Enter("Code", "9");
    Yes();
    Yes();
    DeleteKey();
    EXPECT_TRUE(Shown(Text(64653)));
    EXPECT_EQ(Count("CLIFO"), "1");
}

// The controls that follow the kind: chosen by the radio buttons and loaded.
struct KindCase {
    const char* name;
    const char* radio;
    bool loaded;
    bool payeeEnabled;
    bool personEnabled;
    bool accountEnabled;
    bool tradeEnabled;
    int correlatedLabel;  // 0: the fixed text "Fornitore"
};

const KindCase KindCases[] = {
    {"RadioCustomer", "RadCustomer", false, false, true, true, true, 5774},
    {"RadioSupplier", "RadSupplier", false, true, false, true, true, 5778},
    {"RadioProspect", "RadOther", false, false, true, false, false, 0},
    {"LoadedCustomer", "RadCustomer", true, false, true, false, true, 5781},
    {"LoadedSupplier", "RadSupplier", true, true, false, false, true, 5784},
    {"LoadedProspect", "RadOther", true, false, true, false, false, 5781},
};

TEST_P(CustomerMasterChecksTest, KindLayouts) {
    ASSERT_TRUE(Db()->ExecuteDirect("INSERT INTO CLIFO (TIPO, CODICE, RAGIONESOC) VALUES ('C', '         1', 'C')"));
    ASSERT_TRUE(Db()->ExecuteDirect("INSERT INTO CLIFO (TIPO, CODICE, RAGIONESOC) VALUES ('F', '         2', 'F')"));
    ASSERT_TRUE(Db()->ExecuteDirect("INSERT INTO CLIFO (TIPO, CODICE, RAGIONESOC) VALUES ('P', '         3', 'P')"));
    for (const char* sql : {"INSERT INTO PIACON (SOTTOCONTO, GRUPPO, CONTO) VALUES ('         1', '040', '001')",
                            "INSERT INTO PIACON (SOTTOCONTO, GRUPPO, CONTO) VALUES ('         2', '060', '001')"})
        ASSERT_TRUE(Db()->ExecuteDirect(sql));
    Db()->CommitTransaction();
    Open();
    for (const KindCase& c : KindCases) {
        SCOPED_TRACE(c.name);
        TestInput::PressKey(*window, Key::Ctrl('u'), false, true);
        if (c.loaded) {
            const char* code = std::string(c.radio) == "RadCustomer" ? "1" : std::string(c.radio) == "RadSupplier" ? "2" : "3";
            Enter("Code", code);
            ASSERT_TRUE(window->IsRecordLoaded());
            EXPECT_TRUE(window->Radio(c.radio)->GetValue());
        } else {
            Click(c.radio);
        }
        EXPECT_EQ(window->Check("PERCIP_SN")->IsEnabled(), c.payeeEnabled);
        EXPECT_EQ(window->Check("PERSFISICA")->IsEnabled(), c.personEnabled);
        EXPECT_EQ(window->Field("AccountType")->IsEnabled(), c.accountEnabled);
        EXPECT_EQ(window->Control("CODVETT1")->IsEnabled(), c.tradeEnabled);
        EXPECT_EQ(static_cast<QVLabel*>(window->Control("CorrelatedLabel"))->GetText(),
                  c.correlatedLabel ? Text(c.correlatedLabel) : std::string("Fornitore"));
    }
}

std::vector<int>& Offered() {
    static std::vector<int> codes;
    return codes;
}
int RefusedCode = 0;
bool RecordHook(void*, int code) {
    Offered().push_back(code);
    return code != RefusedCode;
}

TEST_P(CustomerMasterChecksTest, TheHooksAreOfferedInOrderAndARefusalWritesNothing) {
    Offered().clear();
    RefusedCode = 276;
    ASSERT_TRUE(LoadPluginStandIn(&RecordHook));
    Open();
    TypeNewCustomer("7", "Rossi");
    Save();
    EXPECT_EQ(Count("CLIFO"), "0");
    EXPECT_EQ(Count("PIACON"), "0");
    RefusedCode = 0;
    Offered().clear();
    Save();
    EXPECT_EQ(Count("CLIFO"), "1");
    std::vector<int> order;
    for (int code : Offered())
        if (code == 275 || code == 276 || code == 277 || code == 2 || code == 343) order.push_back(code);
    EXPECT_EQ(order, (std::vector<int>{275, 276, 277, 2, 343}));
    UnloadPluginStandIn();
}

TEST_P(CustomerMasterChecksTest, PaymentReasonsAndDates) {
    for (const char* sql : {"INSERT INTO CAUS770 (CAUSALEX, DESCRIZION, STATO) VALUES ('ZO', 'Titolo diverso', 'S')",
                            "INSERT INTO CAUS770 (CAUSALEX, DESCRIZION, STATO) VALUES ('XX', 'Vecchia', 'N')"})
        ASSERT_TRUE(Db()->ExecuteDirect(sql));
    Db()->CommitTransaction();
    Open();
    Click("RadSupplier");
    Enter("Code", "8");
    EXPECT_FALSE(window->Field("CAUSAL770X")->IsEnabled()) << "the payee group follows the payee box";
    window->Check("PERCIP_SN")->SetValue(1);
    window->DoCommand(QVWCustomerMaster::PayeeId, 0);
    ASSERT_TRUE(window->Field("CAUSAL770X")->IsEnabled());
    Enter("CAUSAL770X", "ZO");
    EXPECT_EQ(Trimmed(window->Field("CAUSAL770XDesc")->GetText()), "Titolo diverso");
    Enter("CAUSAL770X", "XX");
    EXPECT_TRUE(LastBoxShows(Text(35323)));
    EXPECT_EQ(window->GetCurrentField(), window->Control("CAUSAL770X"));
    ModalScript::Begin();
    window->SetCurrentField(nullptr);
    Enter("CAUSAL770X", "QQ");
    EXPECT_TRUE(LastBoxShows(Text(35324)));
    EXPECT_EQ(Trimmed(window->Field("CAUSAL770XDesc")->GetText()), "");
    ModalScript::Begin();
    Enter("DATA_NASC", "31022020");
    EXPECT_TRUE(LastBoxShows(Text(5835)));
    EXPECT_EQ(window->GetCurrentField(), window->Control("DATA_NASC"));
}

// A prospect turned into a customer takes its contacts along; one with documents is not converted.
TEST_P(CustomerMasterChecksTest, AConvertedProspectTakesItsContactsAlong) {
    Open();
    Click("RadOther");
    Enter("Code", "9");
    Enter("RAGIONESOC", "Potenziale");
    Yes();
    Save();
    ASSERT_TRUE(Db()->ExecuteDirect("INSERT INTO TABRIAZ (CODICE, TIPOCF, CODCF) VALUES ('001', 'P', '         9')"));
    ASSERT_TRUE(Db()->ExecuteDirect("INSERT INTO TESDOCUM (CLI_FOR) VALUES ('         9')"));
    Db()->CommitTransaction();
    Enter("Code", "9");
    Yes();
    Click("RadCustomer");
    Enter("AccountType", "040001");
    Yes();
    Save();
    EXPECT_TRUE(Shown(Text(64653)));
    EXPECT_EQ(Stored("SELECT TIPO FROM CLIFO WHERE CODICE='         9'"), "P");
    EXPECT_EQ(Count("PIACON"), "0");
    ASSERT_TRUE(Db()->ExecuteDirect("DELETE FROM TESDOCUM"));
    Db()->CommitTransaction();
    Yes();
    Save();
    EXPECT_EQ(Stored("SELECT TIPO FROM CLIFO WHERE CODICE='         9'"), "C") << Boxes();
    EXPECT_EQ(Stored("SELECT TIPOCF FROM TABRIAZ WHERE CODCF='         9'"), "C");
    EXPECT_EQ(Count("PIACON"), "1");
}

// The groups that follow a flag: switched on and off as a whole, and emptied.
struct GroupCase {
    const char* name;
    const char* kindRadio;
    const char* flags;  // check boxes ticked, then their commands sent, in order
    std::vector<const char*> enabled;
    std::vector<const char*> disabled;
};

const GroupCase GroupCases[] = {
    {"NewCustomer", "RadCustomer", "", {"IMPPLAFOND", "DATA_LETT", "NUM_LETT"}, {"COGNOME", "CAUSAL770X", "PERCIP_SN"}},
    {"NewSupplier", "RadSupplier", "", {"PERCIP_SN"}, {"IMPPLAFOND", "DATA_LETT", "COGNOME", "CAUSAL770X"}},
    {"NewProspect", "RadOther", "", {"IMPPLAFOND", "DATA_LETT"}, {"COGNOME", "PERCIP_SN"}},
    {"Payee", "RadSupplier", "PERCIP_SN", {"COGNOME", "NOME", "CAUSAL770X", "TIPASS770", "LstSESSO"}, {"CAP_PERC"}},
    {"BlacklistPerson", "RadCustomer", "BLACKLIST BLACKLISTF", {"COGNOME", "NOME", "DATA_NASC", "BLACKLISTF"},
     {"CAUSAL770X", "LstSESSO"}},
    {"BlacklistWithoutPerson", "RadCustomer", "BLACKLIST", {"BLACKLISTF"}, {"COGNOME", "NOME"}},
    {"CommunicationPerson", "RadCustomer", "DATIANA_SN", {"COGNOME", "STATO_NASC"}, {"CAUSAL770X"}},
};

TEST_P(CustomerMasterChecksTest, DependentGroups) {
    Open();
    const std::map<std::string, int> commands{{"PERCIP_SN", 31}, {"BLACKLIST", 14010}, {"BLACKLISTF", 14000},
                                              {"DATIANA_SN", 14001}};
    for (const GroupCase& c : GroupCases) {
        SCOPED_TRACE(c.name);
        Yes();  // the changes of the case before are dropped
        TestInput::PressKey(*window, Key::Ctrl('u'), false, true);
        Click(c.kindRadio);
        Enter("Code", "5");
        window->Field("COGNOME")->SetText("Rossi");
        std::string flags = c.flags;
        for (size_t at = 0; at < flags.size();) {
            size_t end = flags.find(' ', at);
            const std::string flag = flags.substr(at, end == std::string::npos ? std::string::npos : end - at);
            window->Check(flag)->SetValue(1);
            window->DoCommand(commands.at(flag), 0);
            at = end == std::string::npos ? flags.size() : end + 1;
        }
        for (const char* name : c.enabled) EXPECT_TRUE(window->Control(name)->IsEnabled()) << name;
        for (const char* name : c.disabled) EXPECT_FALSE(window->Control(name)->IsEnabled()) << name;
        if (!flags.empty()) EXPECT_EQ(Trimmed(window->Field("COGNOME")->GetText()), "") << "switched groups are emptied";
    }
}

TEST_P(CustomerMasterChecksTest, SwitchesThatFollowTheirBoxes) {
    ASSERT_TRUE(Db()->ExecuteDirect("INSERT INTO CLIFO (TIPO, CODICE, RAGIONESOC) VALUES ('F', '         3', 'Fornitore')"));
    ASSERT_TRUE(Db()->ExecuteDirect("INSERT INTO CLIFO (TIPO, CODICE, RAGIONESOC) VALUES ('C', '         4', 'Altro cliente')"));
    Db()->CommitTransaction();
    Open();
    Enter("Code", "7");
    // The electronic invoice's data only while its box is on.
    EXPECT_FALSE(window->Field("RecipientCode")->IsEnabled());
    window->Check("FATTPA_SN")->SetValue(1);
    window->DoCommand(QVWCustomerMaster::InvoiceCheckId, 0);
    EXPECT_TRUE(window->Field("RecipientCode")->IsEnabled());
    EXPECT_TRUE(window->Field("DT_AT_FTPA")->IsEnabled());
    window->Field("RecipientCode")->SetText("ABC123");
    window->Check("FATTPA_SN")->SetValue(0);
    window->DoCommand(QVWCustomerMaster::InvoiceCheckId, 0);
    EXPECT_FALSE(window->Field("RecipientCode")->IsEnabled());
    EXPECT_EQ(Trimmed(window->Field("RecipientCode")->GetText()), "");
    // The representative's fields follow their box, a person's name its own.
    EXPECT_FALSE(window->Field("RAFIDPAESE")->IsEnabled());
    window->Check("RAF_SN")->SetValue(1);
    window->DoCommand(11030, 0);
    EXPECT_TRUE(window->Field("RAFIDPAESE")->IsEnabled());
    EXPECT_TRUE(window->Field("RAFDENOMIN")->IsEnabled());
    EXPECT_FALSE(window->Field("RAFNOME")->IsEnabled());
    window->Check("RAFFISI_SN")->SetValue(1);
    window->DoCommand(11010, 0);
    EXPECT_TRUE(window->Field("RAFNOME")->IsEnabled());
    EXPECT_FALSE(window->Field("RAFDENOMIN")->IsEnabled());
    // The interest rate only with dunning or default interest, and from a percentage.
    EXPECT_FALSE(window->Control("PERC_INT")->IsEnabled());
    window->Check("SOLLSCA_SN")->SetValue(1);
    window->DoCommand(15062, 0);
    EXPECT_TRUE(window->Control("PERC_INT")->IsEnabled());
    window->Radio("RadPERCENT_DA_B")->SetValue(1);
    window->DoCommand(15061, 0);
    EXPECT_FALSE(window->Radio("RadPERCENT_DA_P")->GetValue());
    EXPECT_FALSE(window->Control("PERC_INT")->IsEnabled());
    // Only 30 days: no second alternative payment.
    window->Field("CODPAGB")->SetText("BB30");
    window->Check("SOLO30G")->SetValue(1);
    window->DoCommand(10010, 0);
    EXPECT_FALSE(window->Field("CODPAGB")->IsEnabled());
    EXPECT_EQ(Trimmed(window->Field("CODPAGB")->GetText()), "");
    // A natural person's name is split and joined again unchanged.
    window->Field("RAGIONESOC")->SetText("Rossi");
    window->Check("PERSFISICA")->SetValue(1);
    window->DoCommand(15065, 0);
    EXPECT_NE(window->Field("RAGIONESOC")->GetText().find(" - "), std::string::npos);
    window->Check("PERSFISICA")->SetValue(0);
    window->DoCommand(15065, 0);
    EXPECT_EQ(Trimmed(window->Field("RAGIONESOC")->GetText()), "Rossi");
    // Codes of other partners: the partner to invoice is a customer, the correlated one a supplier.
    Enter("FATTURAREA", "99");
    EXPECT_TRUE(LastBoxShows(Text(5602)));
    Enter("FATTURAREA", "3");
    EXPECT_TRUE(LastBoxShows(Text(5604)));
    Enter("FATTURAREA", "4");
    EXPECT_EQ(Trimmed(window->Field("FATTURAREADesc")->GetText()), "Altro cliente");
    Enter("CLIFORCORR", "4");
    EXPECT_TRUE(LastBoxShows(Text(5603)));
    Enter("CLIFORCORR", "3");
    EXPECT_EQ(Trimmed(window->Field("CLIFORCORRDesc")->GetText()), "Fornitore");
    Enter("SalesAccount", "999");
    EXPECT_TRUE(LastBoxShows(Text(5816)));
    EXPECT_EQ(window->GetCurrentField(), window->Control("SalesAccount"));
}

TEST_P(CustomerMasterChecksTest, TheB2bRecipientWithoutACodeNeedsItsCertifiedMail) {
    ApplicationState::Current().CompanyOptions().SetFlag(90530, true);
    Open();
    Enter("Code", "7");
    Enter("RAGIONESOC", "Rossi");
    Enter("AccountType", "040001");
    window->Check("FATTPA_SN")->SetValue(1);
    window->DoCommand(QVWCustomerMaster::InvoiceCheckId, 0);
    EXPECT_TRUE(window->Radio("RadRecipientB2B")->GetValue());
    EXPECT_EQ(window->Field("RecipientCode")->GetMask(), "XXXXXXX");
    Enter("RecipientCode", "");
    EXPECT_EQ(Trimmed(window->Field("RecipientCode")->GetText()), "0000000");
    EXPECT_TRUE(window->Field("PEC_254")->IsEnabled());
    static_cast<QVDateField*>(window->Control("DT_AT_FTPA"))->SetDate("20250101");
    Yes();
    window->DoCommand(QVButtonSalvaGuarded::Command, 0);
    EXPECT_TRUE(Shown(Text(35337))) << Boxes();
    EXPECT_EQ(window->GetCurrentField(), window->Control("PEC_254"));
    EXPECT_EQ(Count("CLIFO"), "0");
    window->Field("PEC_254")->SetText("rossi@pec.example");
    Yes();
    window->DoCommand(QVButtonSalvaGuarded::Command, 0);
    EXPECT_EQ(Count("CLIFO"), "1") << Boxes();
    EXPECT_EQ(Stored("SELECT B2B_SDI_SN FROM CFVEN"), "S");
    EXPECT_EQ(Trimmed(Stored("SELECT COD_B2BSDI FROM CFVEN")), "0000000");
    EXPECT_EQ(Trimmed(Stored("SELECT PEC_254 FROM CFVEN")), "rossi@pec.example");
}

TEST_P(CustomerMasterChecksTest, PayeeLookups) {
    ASSERT_TRUE(common_->ExecuteDirect("INSERT INTO SEDIINPS (CODICE, DESCRIZION, STATO) VALUES ('MI01', 'Milano centro', 'S')"));
    ASSERT_TRUE(common_->ExecuteDirect("INSERT INTO TABMANS (CODICE, DESCRIZION, STATO) VALUES ('AMM', 'Amministratore', 'S')"));
    common_->CommitTransaction();
    Open();
    Click("RadSupplier");
    Enter("Code", "8");
    window->Check("PERCIP_SN")->SetValue(1);
    window->DoCommand(QVWCustomerMaster::PayeeId, 0);
    Enter("COMUN_NASC", "F205");
    EXPECT_EQ(Trimmed(window->Field("COMUN_NASCDesc")->GetText()), "MILANO");
    EXPECT_EQ(Trimmed(window->Field("COMUN_NASCProv")->GetText()), "MI");
    Enter("COMUN_NASC", "Z999");
    EXPECT_TRUE(LastBoxShows(Text(5839)));
    EXPECT_EQ(window->GetCurrentField(), window->Control("COMUN_NASC"));
    window->Field("COMUN_NASC")->SetText("");
    Enter("SEDEINPS", "MI01");
    EXPECT_EQ(Trimmed(window->Field("SEDEINPSDesc")->GetText()), "Milano centro");
    ModalScript::Begin();
    Enter("SEDEINPS", "XX");
    EXPECT_TRUE(LastBoxShows(Text(5891)));
    window->Field("SEDEINPS")->SetText("MI01");
    Enter("CARICA", "AMM");
    EXPECT_EQ(Trimmed(window->Field("CARICADesc")->GetText()), "Amministratore");
    Enter("CARICA", "ZZZ");
    EXPECT_TRUE(LastBoxShows(Text(5605)));
    window->Field("CARICA")->SetText("AMM");
    // The domicile's town and province come with its municipality, beside an address.
    Enter("DOMIPERC", "Via Roma 1");
    EXPECT_TRUE(window->Field("CAP_PERC")->IsEnabled());
    Enter("COD_COMPER", "F205");
    EXPECT_EQ(Trimmed(window->Field("LOC_PERC")->GetText()), "MILANO");
    EXPECT_EQ(Trimmed(window->Field("PROV_PERC")->GetText()), "MI");
    EXPECT_EQ(Trimmed(window->Field("CAP_PERC")->GetText()), "20100");
    Enter("AccountType", "060001");
    Yes();
    window->DoCommand(QVButtonSalvaGuarded::Command, 0);
    EXPECT_EQ(Count("CLIFO"), "1") << Boxes();
    EXPECT_EQ(Trimmed(Stored("SELECT SEDEINPS FROM CFVEN")), "MI01");
    EXPECT_EQ(Trimmed(Stored("SELECT CARICA FROM CFVEN")), "AMM");
    EXPECT_EQ(Trimmed(Stored("SELECT LOC_PERC FROM CFVEN")), "MILANO");
    // The office is looked up without a lock: another lookup of it never waits for this window.
    Enter("Code", "8");
    ASSERT_TRUE(window->IsRecordLoaded());
    EXPECT_EQ(Trimmed(window->Field("SEDEINPSDesc")->GetText()), "Milano centro");
    if (IsPostgres()) {
        std::unique_ptr<QVDbase> other = OpenConnection();
        other->EnableTransactions(true);
        ASSERT_TRUE(other->BeginTransaction());
        EXPECT_TRUE(other->ExecuteDirect("SELECT * FROM SEDIINPS WHERE CODICE='MI01' FOR UPDATE NOWAIT"));
        other->RollbackTransaction();
    }
}

TEST_P(CustomerMasterChecksTest, CurrencyAndPresentingBank) {
    Open();
    Enter("Code", "7");
    Enter("RAGIONESOC", "Estero");
    Enter("AccountType", "040001");
    auto* currencies = static_cast<QVListButton*>(window->Control("LstVALSEC_SN"));
    ASSERT_EQ(currencies->Count(), 3);
    currencies->SetSelected(2);
    auto* modes = static_cast<QVListButton*>(window->Control("LstMOD_SPEDI"));
    ASSERT_EQ(modes->Count(), 2);
    modes->SetSelected(1);
    Enter("SOTDISTINT", "99");
    EXPECT_TRUE(LastBoxShows(Text(35305)));
    EXPECT_EQ(window->GetCurrentField(), window->Control("SOTDISTINT"));
    window->Field("SOTDISTINT")->SetText("");
    Yes();
    window->DoCommand(QVButtonSalvaGuarded::Command, 0);
    ASSERT_EQ(Count("CLIFO"), "1") << Boxes();
    EXPECT_EQ(Trimmed(Stored("SELECT CODVAL FROM CLIFO")), "USD");
    EXPECT_EQ(Stored("SELECT VALUTA_SN FROM PIACON"), "S");
    Enter("Code", "7");
    ASSERT_TRUE(window->IsRecordLoaded());
    EXPECT_EQ(currencies->GetSelected(), 2);
    EXPECT_EQ(modes->GetSelected(), 1);
    EXPECT_EQ(Trimmed(Stored("SELECT MOD_SPEDI FROM CFVEN")), "COR");
}

// An agent's user sees only the partners of the agent, and no commissions.
TEST_P(CustomerMasterChecksTest, AnAgentsUserSeesOnlyTheAgentsPartners) {
    for (const char* sql : {"INSERT INTO CLIFO (TIPO, CODICE, RAGIONESOC) VALUES ('C', '         1', 'Mio')",
                            "INSERT INTO CFVEN (TIPO, CODCF, CODAG) VALUES ('C', '         1', 'A1')",
                            "INSERT INTO CLIFO (TIPO, CODICE, RAGIONESOC) VALUES ('C', '         2', 'Altrui')",
                            "INSERT INTO CFVEN (TIPO, CODCF, CODAG) VALUES ('C', '         2', 'A2')"})
        ASSERT_TRUE(Db()->ExecuteDirect(sql));
    Db()->CommitTransaction();
    QVObjDIRITTI rights(Db());
    rights.ClearRecord();
    rights.SetRight(419, true);
    ApplicationState& state = ApplicationState::Current();
    state.SetRights(&rights);
    state.ApplicationOptions().SetFlag(15001, true);
    state.Binding().agentCode = "A1";
    Open();
    EXPECT_FALSE(window->Field("CODAG")->IsEnabled());
    EXPECT_FALSE(window->Control("PROVAGEN")->IsEnabled());
    Enter("Code", "2");
    EXPECT_FALSE(window->IsRecordLoaded());
    EXPECT_TRUE(LastBoxShows(Text(49849)));
    Enter("Code", "1");
    EXPECT_TRUE(window->IsRecordLoaded());
    window->Close();
    window = nullptr;
    state.SetRights(nullptr);
}

// More refusals of the save, each before anything is written: a one-stop-shop customer at home, a
// person black-listed twice, a telematic receipt without its protocol, a day to skip without months.
TEST_P(CustomerMasterChecksTest, FurtherSaveChecks) {
    Open();
    auto press = [&] { window->DoCommand(QVButtonSalvaGuarded::Command, 0); };
    Enter("Code", "7");
    Enter("RAGIONESOC", "Rossi");
    Enter("AccountType", "040001");
    window->Check("SOGGIVA_SN")->SetValue(0);
    window->Check("OSS_SN")->SetValue(1);
    press();
    EXPECT_TRUE(Shown(Text(50241))) << Boxes();
    EXPECT_EQ(window->GetCurrentField(), window->Control("COD_NAZION"));
    window->Check("OSS_SN")->SetValue(0);
    for (const char* box : {"BLACKLIST", "BLACKLISTF", "PERSFISICA"}) window->Check(box)->SetValue(1);
    press();
    EXPECT_TRUE(Shown(Text(49786)));
    for (const char* box : {"BLACKLIST", "BLACKLISTF", "PERSFISICA"}) window->Check(box)->SetValue(0);
    window->Check("TELEMAT_SN")->SetValue(1);
    press();
    EXPECT_TRUE(Shown("dall'Agenzia delle Entrate !!!"));
    EXPECT_FALSE(window->Check("TELEMAT_SN")->GetValue());
    EXPECT_EQ(window->GetCurrentField(), window->Control("PROTTELRIC"));
    window->Field("GGSALTO")->SetText("10");
    press();
    EXPECT_TRUE(Shown(Text(5613)));
    EXPECT_EQ(window->GetCurrentField(), window->Control("GGSALTO"));
    EXPECT_EQ(Count("CLIFO"), "0");
    EXPECT_EQ(Trimmed(window->Field("RAGIONESOC")->GetText()), "Rossi") << "the form as typed";
    window->Field("MSALTO1")->SetText("8");
    press();
    EXPECT_EQ(Count("CLIFO"), "1") << Boxes();
}

// A national partner's blank IBAN is made from ABI, CAB, CIN and account.
TEST_P(CustomerMasterChecksTest, ANationalIbanIsBuiltFromTheBankCodes) {
    Open();
    Enter("Code", "7");
    Enter("ABICAB", "0306909400");
    Enter("CONTCORR", "1234");
    char account[16] = "1234";
    NormalizeBankAccount(account, 13);
    const char cin = ComputeCin("03069", "09400", account);
    ASSERT_NE(cin, ' ');
    Enter("CIN", std::string(1, cin));
    EXPECT_TRUE(ModalScript::Shown().empty()) << Boxes();
    Enter("CODIBAN", "");
    const std::string iban = Trimmed(window->Field("CODIBAN")->GetText());
    ASSERT_EQ(iban.size(), 27u) << iban;
    char check[40];
    std::snprintf(check, sizeof check, "%s", iban.c_str());
    EXPECT_TRUE(IsValidIban(check));
    EXPECT_EQ(iban.substr(5, 10), "0306909400");
}

// Quotes in a text code and in the name are values, never statement text: the partner is saved,
// found again and deleted like any other.
TEST_P(CustomerMasterChecksTest, QuotesInCodesAndNamesAreOnlyValues) {
    CustomerMasterSettings settings = Settings();
    settings.numericCodes = false;
    Open(settings);
    window->Field("Code")->SetText("O'K");
    window->DoCommand(QVWCustomerMaster::CodeId, 0);
    ASSERT_FALSE(window->IsRecordLoaded());
    window->Field("RAGIONESOC")->SetText("D'Angelo'; DROP TABLE CLIFO; --");
    Enter("AccountType", "040001");
    Yes();
    window->DoCommand(QVButtonSalvaGuarded::Command, 0);
    ASSERT_EQ(Count("CLIFO"), "1") << Boxes();
    EXPECT_EQ(Trimmed(Stored("SELECT CODICE FROM CLIFO")), "O'K");
    EXPECT_EQ(Trimmed(Stored("SELECT RAGIONESOC FROM CLIFO")), "D'Angelo'; DROP TABLE CLIFO; --");
    EXPECT_EQ(Trimmed(Stored("SELECT SOTTOCONTO FROM PIACON")), "O'K");
    window->Field("Code")->SetText("O'K");
    window->DoCommand(QVWCustomerMaster::CodeId, 0);
    ASSERT_TRUE(window->IsRecordLoaded());
    Yes();
    window->DoCommand(QVButtonCancellaGuarded::Command, 0);
    EXPECT_EQ(Count("CLIFO"), "0") << Boxes();
    EXPECT_EQ(Count("CFVEN"), "0");
    EXPECT_EQ(Count("PIACON"), "0");
}

// With the zone copy on, the partner's zone goes into the company's zone table in the save's
// transaction: appended the first time, its description brought up to date afterwards.
TEST_P(CustomerMasterChecksTest, TheZoneIsCopiedIntoTheCompany) {
    if (!IsPostgres()) {
        QVObjTAZOCO companyZones(Db());
        ASSERT_TRUE(companyZones.CreateTable(0));
    }
    ASSERT_TRUE(common_->ExecuteDirect("INSERT INTO TAZOCO (CODICE, DESCRIZION, STATO) VALUES ('NO', 'Nord', 'S')"));
    common_->CommitTransaction();
    Db()->CommitTransaction();
    ApplicationState::Current().CompanyOptions().SetFlag(10299, true);
    Open();
    Enter("Code", "7");
    Enter("RAGIONESOC", "Rossi");
    Enter("AccountType", "040001");
    window->Check("SOGGIVA_SN")->SetValue(0);
    Enter("ZONA", "NO");
    window->DoCommand(QVButtonSalvaGuarded::Command, 0);
    ASSERT_EQ(Count("CLIFO"), "1") << Boxes();
    EXPECT_EQ(Trimmed(Stored("SELECT DESCRIZION FROM TAZOCO WHERE CODICE='NO'")), "Nord");
    if (IsPostgres()) return;  // one database: the common table is the company's
    ASSERT_TRUE(common_->ExecuteDirect("UPDATE TAZOCO SET DESCRIZION='Nord Italia' WHERE CODICE='NO'"));
    common_->CommitTransaction();
    Enter("Code", "7");
    ASSERT_TRUE(window->IsRecordLoaded());
    window->DoCommand(QVButtonSalvaGuarded::Command, 0);
    EXPECT_EQ(Trimmed(Stored("SELECT DESCRIZION FROM TAZOCO WHERE CODICE='NO'")), "Nord Italia") << Boxes();
    EXPECT_EQ(Count("TAZOCO"), "1");
}

TELVO_DB_TEST_SUITE(CustomerMasterChecksTest);

}  // namespace
