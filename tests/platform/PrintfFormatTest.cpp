#include "PrintfFormat.h"

#include <gtest/gtest.h>

TEST(PrintfFormatTest, ReducesFormatsToTheirConversions) {
    struct Case { const char* format; bool ok; const char* conversions; };
    const Case cases[] = {
        {"Impossibile aprire il file %s", true, "%s"},
        {"%5.5s:%4.4s", true, "%s%s"},
        {"100%% fatto", true, ""},
        {"%-10ld %i %hu %08.2f %Lf", true, "%ld%d%hu%f%Lf"},
        {"%.*s", true, "%*%s"},
        {"%c%x%X%p%zu", true, "%c%x%X%p%zu"},
        {"resto %", false, ""},
        {"%n", false, ""},
        {"%k", false, ""},
        {"%hhhd", false, ""},
    };
    for (const Case& c : cases) {
        std::string out;
        EXPECT_EQ(PrintfFormat::Conversions(c.format, out), c.ok) << c.format;
        if (c.ok) {
            EXPECT_EQ(out, c.conversions) << c.format;
        }
    }
}

TEST(PrintfFormatTest, FormatsOnlyWhenTheArgumentsFit) {
    EXPECT_EQ(PrintfFormat::Format("File %s riga %d", "A.TXT", 12), "File A.TXT riga 12");
    EXPECT_EQ(PrintfFormat::Format("%s-%ld", std::string("x"), 5L), "x-5");
    EXPECT_EQ(PrintfFormat::Format("%.2f", 1.005f + 0.0), "1.00");
    EXPECT_EQ(PrintfFormat::Format("%.*s", 3, "abcdef"), "abc");
    // A text whose conversions do not take the arguments is shown as it stands.
    const char* wrong[] = {"File %s riga %s", "%d", "%s %d %d", "%n", "%ld", "x %"};
    for (const char* w : wrong) EXPECT_EQ(PrintfFormat::Format(w, "A.TXT", 12), w);
    EXPECT_EQ(PrintfFormat::Format("nessun argomento"), "nessun argomento");
    EXPECT_EQ(PrintfFormat::Format("%s"), "%s");
    EXPECT_EQ(PrintfFormat::Format(nullptr, 1), "");
}

TEST(PrintfFormatTest, FormatToCutsToTheBuffer) {
    char buffer[6];
    PrintfFormat::FormatTo(buffer, sizeof buffer, "%s%d", "abcd", 123);
    EXPECT_STREQ(buffer, "abcd1");
}
