#include "admin/BankCodes.h"
#include "admin/NumberCodes.h"
#include "admin/TaxCodes.h"

#include <cstring>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

TEST(NumberCodesTest, FormatAndParseInBase)
{
    char out[16] = "..............";
    ASSERT_TRUE(FormatInBase(1295, 36, 5, out));
    EXPECT_EQ(std::string(out, 6), "000ZZ.");
    ASSERT_TRUE(FormatInBase(36, 36, 10, out));
    EXPECT_EQ(std::string(out, 10), "0000000010");
    ASSERT_TRUE(FormatInBase(5, 2, 4, out));
    EXPECT_EQ(std::string(out, 4), "0101");
    ASSERT_TRUE(FormatInBase(0, 36, 1, out));
    EXPECT_EQ(out[0], '0');
    EXPECT_EQ(ParseInBase("ZZ", 36), 1295);
    EXPECT_EQ(ParseInBase("zz", 36), 0);
    EXPECT_EQ(ParseInBase("", 36), 0);
    EXPECT_EQ(ParseInBase("102", 2), 0);
    EXPECT_EQ(ParseInBase("0000000010", 36), 36);
}

// What does not fit is refused and the field is left as it was.
TEST(NumberCodesTest, FormatInBaseRefusesWhatDoesNotFit)
{
    char out[8] = "abcdefg";
    EXPECT_FALSE(FormatInBase(1296 * 36 * 36 * 36, 36, 5, out));
    EXPECT_FALSE(FormatInBase(-1, 36, 5, out));
    EXPECT_FALSE(FormatInBase(1, 37, 5, out));
    EXPECT_FALSE(FormatInBase(1, 1, 5, out));
    EXPECT_FALSE(FormatInBase(1, 10, 64, out));
    EXPECT_FALSE(FormatInBase(1, 10, 0, out));
    EXPECT_STREQ(out, "abcdefg");
    EXPECT_EQ(ParseInBase("ZZZZZZZZZZZZZZZZZZZZ", 36), 0);
}

struct Number7Case {
    long value;
    const char* text;
};

void PrintTo(const Number7Case& c, std::ostream* out)
{
    *out << c.value;
}

class Number7Test : public testing::TestWithParam<Number7Case> {};

TEST_P(Number7Test, EncodesAndDecodes)
{
    char out[8] = {};
    ASSERT_TRUE(EncodeNumber7(out, GetParam().value));
    EXPECT_STREQ(out, GetParam().text);
    EXPECT_EQ(DecodeNumber7(out), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Cases, Number7Test,
                         testing::Values(Number7Case{0, "0000000"}, Number7Case{42, "0000042"},
                                         Number7Case{9999999, "9999999"}, Number7Case{10000000, "A000000"},
                                         Number7Case{12345678, "C345678"}, Number7Case{34999999, "Y999999"},
                                         Number7Case{35000000, "Z000000"}, Number7Case{35000035, "Z00000Z"},
                                         Number7Case{35000036, "Z000010"}, Number7Case{Number7Max, "ZZZZZZZ"},
                                         Number7Case{-5, "-000005"}, Number7Case{-999999, "-999999"}));

TEST(NumberCodesTest, Number7RefusesWhatDoesNotFit)
{
    char out[8] = "keepme";
    EXPECT_FALSE(EncodeNumber7(out, Number7Max + 1));
    EXPECT_FALSE(EncodeNumber7(out, -1000000));
    EXPECT_STREQ(out, "keepme");
    EXPECT_FALSE(AdvanceNumber7(out, "ZZZZZZZ", 1));
    ASSERT_TRUE(AdvanceNumber7(out, "9999999", 1));
    EXPECT_STREQ(out, "A000000");
    ASSERT_TRUE(AdvanceNumber7(out, "Y999999", 1));
    EXPECT_STREQ(out, "Z000000");
    // a blank field counts as 0
    ASSERT_TRUE(AdvanceNumber7(out, "       ", 1));
    EXPECT_STREQ(out, "0000001");
    EXPECT_EQ(DecodeNumber7(""), 0);
    EXPECT_EQ(DecodeNumber7("a000001"), 0);
}

TEST(BankCodesTest, CinOfRealCoordinates)
{
    EXPECT_EQ(ComputeCin("05428", "11101", "000000123456"), 'X');
    EXPECT_EQ(ComputeCin("05428", "11101", "123456"), 'X');
    EXPECT_EQ(ComputeCin("05428", "11101", "0000-0012 3456  "), 'X');
    EXPECT_EQ(ComputeCin("03225", "09800", "000000270100"), 'U');
    EXPECT_EQ(ComputeCin("     ", "11101", "123456"), ' ');
    EXPECT_EQ(ComputeCin("05428", "11101", ""), ' ');
}

struct IbanCase {
    const char* given;
    bool valid;
    const char* after;
};

void PrintTo(const IbanCase& c, std::ostream* out)
{
    *out << c.given;
}

class IbanTest : public testing::TestWithParam<IbanCase> {};

TEST_P(IbanTest, Checks)
{
    char iban[64];
    std::snprintf(iban, sizeof iban, "%s", GetParam().given);
    EXPECT_EQ(IsValidIban(iban), GetParam().valid);
    EXPECT_STREQ(iban, GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IbanTest,
    testing::Values(
        IbanCase{"IT60X0542811101000000123456", true, "IT60X0542811101000000123456"},
        IbanCase{"IT60X0542811101000000123456   ", true, "IT60X0542811101000000123456"},
        IbanCase{"SM86U0322509800000000270100", true, "SM86U0322509800000000270100"},
        IbanCase{"GB82WEST12345698765432", true, "GB82WEST12345698765432"},
        IbanCase{"DE89370400440532013000", true, "DE89370400440532013000"},
        IbanCase{"FR1420041010050500013M02606", true, "FR1420041010050500013M02606"},
        IbanCase{"NL91ABNA0417164300", true, "NL91ABNA0417164300"},
        IbanCase{"MT84MALT011000012345MTLCAST001S", true, "MT84MALT011000012345MTLCAST001S"},
        // check digits "00" are filled in
        IbanCase{"IT00X0542811101000000123456", true, "IT60X0542811101000000123456"},
        // wrong check digits are corrected, and the text is not valid
        IbanCase{"IT61X0542811101000000123456", false, "IT60X0542811101000000123456"},
        IbanCase{"IT60X0542811101000000123457", false, "IT33X0542811101000000123457"},
        // what is no IBAN at all is left alone
        IbanCase{"", false, ""}, IbanCase{"    ", false, "    "}, IbanCase{"IT60", false, "IT60"},
        IbanCase{"it60x0542811101000000123456", false, "it60x0542811101000000123456"},
        IbanCase{"IT60 X054 2811 1010 0000 0123 456", false, "IT60 X054 2811 1010 0000 0123 456"},
        IbanCase{"IT60X054281110100000012345600000000", false, "IT60X054281110100000012345600000000"}));

TEST(BankCodesTest, MakeIban)
{
    char out[28] = "unchanged";
    ASSERT_TRUE(MakeIban(out, 'X', "05428", "11101", "000000123456"));
    EXPECT_STREQ(out, "IT60X0542811101000000123456");
    std::strcpy(out, "unchanged");
    EXPECT_FALSE(MakeIban(out, 'X', "05428", "11101", "00000123456"));
    EXPECT_FALSE(MakeIban(out, 'x', "05428", "11101", "000000123456"));
    EXPECT_FALSE(MakeIban(out, 'X', "     ", "11101", "000000123456"));
    EXPECT_FALSE(MakeIban(out, 'X', "05428", "11101", "0000 0123456"));
    EXPECT_STREQ(out, "unchanged");
}

TEST(BankCodesTest, NormalizeBankAccount)
{
    char account[13] = "12 345-ab";
    NormalizeBankAccount(account, sizeof account);
    EXPECT_STREQ(account, "0000012345AB");
    char blank[13] = "   ";
    NormalizeBankAccount(blank, sizeof blank);
    EXPECT_STREQ(blank, "   ");
    char longer[20] = "1234567890123";
    NormalizeBankAccount(longer, sizeof longer);
    EXPECT_STREQ(longer, "1234567890123");
    // a buffer too small for the 12 characters is never written past
    char small[8] = "12";
    NormalizeBankAccount(small, sizeof small);
    EXPECT_STREQ(small, "12");
}

struct TaxCase {
    const char* text;
    bool valid;
};

void PrintTo(const TaxCase& c, std::ostream* out)
{
    *out << '"' << c.text << '"';
}

class VatNumberTest : public testing::TestWithParam<TaxCase> {};

TEST_P(VatNumberTest, Checks)
{
    EXPECT_EQ(IsValidVatNumber(GetParam().text), GetParam().valid);
}

INSTANTIATE_TEST_SUITE_P(Cases, VatNumberTest,
                         testing::Values(TaxCase{"01114601006", true}, TaxCase{"00905811006", true},
                                         TaxCase{"00488410010", true}, TaxCase{"00159560366", true},
                                         TaxCase{"07643520567", true}, TaxCase{"01114601006 ", true},
                                         TaxCase{"", true}, TaxCase{"           ", true},
                                         TaxCase{"            ", true},
                                         TaxCase{"01114601007", false}, TaxCase{"01114061006", false},
                                         TaxCase{"0111460100", false}, TaxCase{"011146010061", false},
                                         TaxCase{"0111460100A", false}, TaxCase{" 1114601006", false},
                                         TaxCase{"     ", false}, TaxCase{"1", false}));

class FiscalCodeTest : public testing::TestWithParam<TaxCase> {};

TEST_P(FiscalCodeTest, Checks)
{
    EXPECT_EQ(IsValidFiscalCode(GetParam().text), GetParam().valid);
}

INSTANTIATE_TEST_SUITE_P(Cases, FiscalCodeTest,
                         testing::Values(TaxCase{"RSSMRA85T10A562S", true}, TaxCase{"MRTMTT25D09F205Z", true},
                                         TaxCase{"RSSMRA85T10A562S  ", true}, TaxCase{"", true},
                                         TaxCase{"                ", true},
                                         // companies carry their VAT number as fiscal code
                                         TaxCase{"01114601006", true}, TaxCase{"01114601007", false},
                                         TaxCase{"RSSMRA85T10A562T", false}, TaxCase{"RSSMRA85T10A562", false},
                                         TaxCase{"rssmra85t10a562s", false}, TaxCase{"RSSMRA85T10A56", false},
                                         TaxCase{"RSSMRA85T10A562SX", false}));

TEST(TaxCodesTest, CompanyChecksCountOtherCharactersAsZero)
{
    EXPECT_TRUE(HasValidVatCheckDigit("01114601006"));
    EXPECT_TRUE(HasValidVatCheckDigit("           "));
    EXPECT_TRUE(HasValidVatCheckDigit(""));
    EXPECT_FALSE(HasValidVatCheckDigit("01114601007"));
    // a non-digit counts as 0: "0111460100X" reads as "01114601000"
    EXPECT_EQ(HasValidVatCheckDigit("0111460100X"), HasValidVatCheckDigit("01114601000"));
    // a short text is refused, never read past its end
    EXPECT_FALSE(HasValidVatCheckDigit("0"));
    EXPECT_FALSE(HasValidVatCheckDigit("011146010"));
    EXPECT_TRUE(HasValidFiscalCheckLetter("RSSMRA85T10A562S"));
    EXPECT_FALSE(HasValidFiscalCheckLetter("rssmra85t10a562s"));
    EXPECT_FALSE(HasValidFiscalCheckLetter("RSSMRA"));
    EXPECT_TRUE(HasValidFiscalCheckLetter("01114601006"));
}

} // namespace
