#include "admin/QVXmlWriter.h"
#include "admin/XmlHandle.h"
#include "admin/XmlReading.h"
#include "admin/XmlText.h"
#include "support/ScratchFolder.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <tinyxml2.h>
#include <vector>

namespace {

struct EscapeCase {
    const char* name;
    std::string value;
    std::string expected;
};

class EscapeTest : public testing::TestWithParam<EscapeCase> {};

TEST_P(EscapeTest, Converts)
{
    const EscapeCase& c = GetParam();
    EXPECT_EQ(XmlText::Escape(c.value), c.expected);
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, "%s", c.value.c_str());
    EXPECT_EQ(QVXmlWriter::EscapeText(buffer, sizeof buffer), static_cast<int>(c.expected.size()));
    EXPECT_EQ(std::string(buffer), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EscapeTest,
    testing::Values(
        EscapeCase{"Specials", "R&D <x>", "R&amp;D &lt;x&gt;"},
        EscapeCase{"Quotes", "\"O'Brien\"", "&quot;O&apos;Brien&quot;"},
        EscapeCase{"ReferenceKept", "&#x41;BC", "&#x41;BC"},
        EscapeCase{"Semicolon", "a;b", "a,b"},
        EscapeCase{"Tab", "a\tb", "a&#x09;b"},
        EscapeCase{"LineEnds", "a\r\nb", "a&#x0D;&#x0A;b"},
        EscapeCase{"TrailingBlanks", "  abc   ", "  abc"},
        EscapeCase{"Accents", "caff\xE8 perch\xE9 citt\xE0 cos\xEC per\xF2 pi\xF9", "caffe` perche` citta` cosi` pero` piu`"},
        EscapeCase{"Umlauts", "\xE4\xEB\xEF\xF6\xFC\xC4\xCB\xCF\xD6\xDC\xDF", "aeiouAEIOUss"},
        EscapeCase{"Signs", "20\xB0 `a\xB4", "20. 'a'"},
        EscapeCase{"EuroPair", "100 \xC3\x80", "100 EUR"},
        EscapeCase{"Latin1", "\xA9\xC9\xF1", "\xC2\xA9\xC3\x89\xC3\xB1"},
        // the code page's own characters at 128 to 159, never the control characters there
        EscapeCase{"CodePage", "100\x80 \x8Akoda \x93x\x94 \x85", "100\xE2\x82\xAC \xC5\xA0koda \xE2\x80\x9Cx\xE2\x80\x9D \xE2\x80\xA6"},
        EscapeCase{"Unassigned", "a\x81" "b\x8D" "c\x8F" "d\x90" "e\x9D", "abcde"},
        // control characters are left out, never written as references
        EscapeCase{"Controls", std::string("a\x01" "b\x1F" "c\x0B" "d\x0C", 8) + std::string(1, '\0'), "abcd"},
        EscapeCase{"ReferenceToControl", "a&#x01;b&#x1f;c", "abc"},
        EscapeCase{"BrokenReferences", "&#x41 &#xZZ; &#x;", "&amp;#x41 &amp;#xZZ, &amp;#x,"},
        EscapeCase{"Ampersand", "&", "&amp;"}),
    [](const testing::TestParamInfo<EscapeCase>& info) { return info.param.name; });

TEST(EscapeTest, CutNeverSplitsAnEntityOrACharacter)
{
    char buffer[8] = "a&b";
    EXPECT_EQ(QVXmlWriter::EscapeText(buffer, 5), 1);
    EXPECT_STREQ(buffer, "a");
    char wide[16] = "ab\xE9";
    EXPECT_EQ(QVXmlWriter::EscapeText(wide, 4), 2);
    EXPECT_STREQ(wide, "ab");
    char euro[16] = "ab\x80";
    EXPECT_EQ(QVXmlWriter::EscapeText(euro, 5), 2);
    EXPECT_STREQ(euro, "ab");
    char text[600];
    std::string many(300, '&');
    std::snprintf(text, sizeof text, "%s", many.c_str());
    int length = QVXmlWriter::EscapeText(text, 512);
    EXPECT_EQ(length, 510);
    EXPECT_EQ(std::string(text).substr(505), "&amp;");
}

TEST(EscapeTest, PrepareTextTrimsBothEnds)
{
    char value[512] = "   A & B   ";
    EXPECT_EQ(QVXmlWriter::PrepareText(value, sizeof value), 9);
    EXPECT_STREQ(value, "A &amp; B");
}

TEST(XmlTextTest, AppendUtf8Char)
{
    std::string text;
    AppendUtf8Char(text, 'a');
    AppendUtf8Char(text, 169);
    AppendUtf8Char(text, 201);
    AppendUtf8Char(text, 255);
    AppendUtf8Char(text, 0x80);
    AppendUtf8Char(text, 0x9F);
    AppendUtf8Char(text, 0x81);
    EXPECT_EQ(text, "a\xC2\xA9\xC3\x89\xC3\xBF\xE2\x82\xAC\xC5\xB8");
}

// Writes a small document with hostile values and returns its path.
std::string WriteDocument(const ScratchFolder& folder)
{
    std::string path = folder.File("doc.xml");
    QVXmlWriter writer(path.c_str(), false);
    EXPECT_TRUE(writer.IsOpen());
    writer.WriteLine("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    writer.WriteLine("<p:Documento xmlns:p=\"urn:telvo:test\">");
    const char* values[] = {"Rossi & Figli <s.r.l.>", "O'Brien \"il grande\"", "caff\xE8 \xA9 \xDF",
                            "bell\x07" "a\x1B" "b\tc", "&#x41;&#x02;&#xZ;", "100 \xC3\x80"};
    int indent = QVXmlWriter::Indent(0);
    for (const char* value : values) {
        char text[512];
        std::snprintf(text, sizeof text, "%s", value);
        QVXmlWriter::PrepareText(text, sizeof text);
        std::string line;
        QVXmlWriter::AppendIndent(line, indent);
        line += "<Valore>";
        line += text;
        line += "</Valore>";
        writer.WriteLine(line.c_str());
    }
    std::string closing;
    QVXmlWriter::AppendIndent(closing, QVXmlWriter::Unindent(indent));
    closing += "</p:Documento>";
    writer.WriteLine(closing.c_str());
    return path;
}

TEST(QVXmlWriterTest, OutputIsWellFormed)
{
    ScratchFolder folder;
    std::string path = WriteDocument(folder);
    tinyxml2::XMLDocument document;
    ASSERT_EQ(document.LoadFile(path.c_str()), tinyxml2::XML_SUCCESS) << document.ErrorStr();
    std::vector<std::string> texts;
    for (tinyxml2::XMLElement* value : XmlHandle(document.RootElement()).Children("Valore"))
        texts.emplace_back(value->GetText() != nullptr ? value->GetText() : "");
    EXPECT_EQ(texts, (std::vector<std::string>{"Rossi & Figli <s.r.l.>", "O'Brien \"il grande\"",
                                               "caffe` \xC2\xA9 ss", "bellab\tc", "A&#xZ,", "100 EUR"}));
    if (std::system("command -v xmllint >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "xmllint is not installed";
    std::string command = "xmllint --noout '" + path + "' 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0);
}

// What the writer puts in a file, the readers take back as the program's own text.
TEST(QVXmlWriterTest, ValuesComeBackThroughTheReaders)
{
    ScratchFolder folder;
    std::string path = folder.File("round.xml");
    const std::string values[] = {"Caff\xE8 \x8Akoda \x80 12,50", "\x93Virgolette\x94 \x85 \x96 \x99",
                                  "\xC0\xC8\xCC\xD2\xD9 \xA7 \xAB\xBB", "Rossi & C. <s.n.c.>"};
    {
        QVXmlWriter writer(path.c_str(), false);
        writer.WriteLine("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
        writer.WriteLine("<Valori>");
        for (const std::string& value : values) {
            char text[512];
            std::snprintf(text, sizeof text, "%s", value.c_str());
            QVXmlWriter::PrepareText(text, sizeof text);
            writer.WriteLine(("  <Valore>" + std::string(text) + "</Valore>").c_str());
        }
        writer.WriteLine("</Valori>");
    }
    tinyxml2::XMLDocument document;
    ASSERT_EQ(document.LoadFile(path.c_str()), tinyxml2::XML_SUCCESS) << document.ErrorStr();
    std::vector<std::string> read;
    for (tinyxml2::XMLElement* element : XmlHandle(document.RootElement()).Children("Valore")) {
        char out[80];
        ASSERT_TRUE(FindXmlElementText(element, "Valore", out, 60));
        read.emplace_back(out);
    }
    // the accented small letters become letter and grave accent on the way out
    EXPECT_EQ(read, (std::vector<std::string>{"Caffe` \x8Akoda \x80 12,50", "\x93Virgolette\x94 \x85 \x96 \x99",
                                              "\xC0\xC8\xCC\xD2\xD9 \xA7 \xAB\xBB", "Rossi & C. <s.n.c.>"}));
}

TEST(QVXmlWriterTest, FindsTextAndReadsTagValuesBack)
{
    ScratchFolder folder;
    std::string path = folder.File("invoice.xml");
    QVXmlWriter writer(path.c_str(), false);
    writer.WriteLine("<Header>");
    writer.WriteLine("  <ProgressivoInvio>00A1Z</ProgressivoInvio>");
    writer.WriteLine("</Header>");
    writer.WriteLine("<Body><ImportoTotaleDocumento>122.00</ImportoTotaleDocumento></Body>");
    writer.WriteLine("<Body><ImportoTotaleDocumento>50.00</ImportoTotaleDocumento></Body>");
    EXPECT_EQ(writer.FindText("<Header>", 0), 0);
    EXPECT_EQ(writer.FindText("<ProgressivoInvio>", 0), 12);
    EXPECT_EQ(writer.FindText("<ProgressivoInvio>", 13), -1);
    EXPECT_EQ(writer.FindText("</Header>\r\n<Body>", 0), -1);
    EXPECT_EQ(writer.FindText("<Missing>", 0), -1);
    char value[512];
    const char* tag = "<ProgressivoInvio>";
    ASSERT_TRUE(writer.ReadTagValue(tag, value, sizeof value, 18));
    EXPECT_STREQ(value, "00A1Z");
    long position = 0;
    ASSERT_TRUE(writer.ReadTagValue("<ImportoTotaleDocumento>", value, sizeof value, 24, &position));
    EXPECT_STREQ(value, "122.00");
    ASSERT_TRUE(writer.ReadTagValue("<ImportoTotaleDocumento>", value, sizeof value, 24, &position));
    EXPECT_STREQ(value, "50.00");
    EXPECT_FALSE(writer.ReadTagValue("<Missing>", value, sizeof value, 9));
    char small[4];
    ASSERT_TRUE(writer.ReadTagValue(tag, small, sizeof small, 18));
    EXPECT_STREQ(small, "00A");
}

TEST(QVXmlWriterTest, AppendingWriterAddsToTheEnd)
{
    ScratchFolder folder;
    std::string path = folder.Write("a.xml", "<a>\r\n");
    {
        QVXmlWriter writer(path.c_str(), true);
        writer.WriteLine("</a>");
        EXPECT_EQ(writer.FindText("</a>", 0), 5);
    }
    EXPECT_EQ(folder.Read("a.xml"), "<a>\r\n</a>\r\n");
}

TEST(QVXmlWriterTest, UnopenedWriterWritesNothing)
{
    ScratchFolder folder;
    std::string path = folder.File("missing/x.xml");
    QVXmlWriter writer(path.c_str(), false);
    EXPECT_FALSE(writer.IsOpen());
    EXPECT_EQ(writer.WriteLine("<a/>"), -1);
    EXPECT_EQ(writer.FindText("<a/>", 0), -1);
    char value[16];
    EXPECT_FALSE(writer.ReadTagValue("<a/>", value, sizeof value, 4));
}

const char* const Received =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
    "<p:FatturaElettronica xmlns:p=\"urn:x\" versione=\"FPR12\">"
    "<FatturaElettronicaHeader><CedentePrestatore>"
    "<!-- a note --><Denominazione>  Caff\xC3\xA8 O'Brien &amp; C.  </Denominazione>"
    "<Numero>O'Brien</Numero><Vuoto/></CedentePrestatore></FatturaElettronicaHeader>"
    "<FatturaElettronicaBody><DatiBeniServizi>"
    "<DettaglioLinee><Importo>10.50</Importo></DettaglioLinee>"
    "<DettaglioLinee><Importo> 2.25xyz</Importo></DettaglioLinee>"
    "<DettaglioLinee><Importo>abc</Importo></DettaglioLinee>"
    "</DatiBeniServizi></FatturaElettronicaBody></p:FatturaElettronica>";

TEST(XmlReadingTest, ReadsTextsAndNumbers)
{
    tinyxml2::XMLDocument document;
    ASSERT_EQ(document.Parse(Received), tinyxml2::XML_SUCCESS);
    XmlHandle root(document.RootElement());
    EXPECT_TRUE(IsXmlElementNamed(root.ToNode(), "p:FatturaElettronica"));
    EXPECT_FALSE(IsXmlElementNamed(root.ToNode(), "FatturaElettronica"));
    EXPECT_FALSE(IsXmlElementNamed(nullptr, "x"));
    XmlHandle seller = root.Child("FatturaElettronicaHeader", 0).Child("CedentePrestatore", 0);

    char out[64] = "unchanged";
    // the comment before the element is skipped; the text comes out in Windows-1252
    ASSERT_TRUE(FindXmlElementText(seller.ToNode()->FirstChild(), "Denominazione", out, 40));
    EXPECT_STREQ(out, "Caff\xE8 O`Brien & C.");
    ASSERT_TRUE(FindXmlElementText(seller.Child("Numero", 0).ToNode(), "Numero", out, 4));
    EXPECT_STREQ(out, "O`Br");
    ASSERT_TRUE(FindXmlElementText(seller.Child("Vuoto", 0).ToNode(), "Vuoto", out, 10));
    EXPECT_STREQ(out, "");
    std::snprintf(out, sizeof out, "unchanged");
    EXPECT_FALSE(FindXmlElementText(seller.Child("Numero", 0).ToNode(), "Altro", out, 10));
    EXPECT_FALSE(FindXmlElementText(nullptr, "Numero", out, 10));
    EXPECT_STREQ(out, "unchanged");

    XmlHandle goods = root.Child("FatturaElettronicaBody", 0).Child("DatiBeniServizi", 0);
    std::vector<double> amounts;
    for (tinyxml2::XMLElement* line : goods.Children("DettaglioLinee")) {
        double amount = -1;
        EXPECT_TRUE(GetXmlElementNumber(line->FirstChildElement(), "Importo", amount));
        amounts.push_back(amount);
    }
    EXPECT_EQ(amounts, (std::vector<double>{10.5, 2.25, 0}));
    double untouched = 7;
    EXPECT_FALSE(GetXmlElementNumber(goods.ToNode(), "Importo", untouched));
    EXPECT_DOUBLE_EQ(untouched, 7);
    EXPECT_EQ(XmlHandle(goods.Child("DettaglioLinee", 1).ToNode()).Child("Importo", 0).Text(),
              std::string(" 2.25xyz"));
    EXPECT_EQ(goods.Child("DettaglioLinee", 3).ToNode(), nullptr);
    EXPECT_EQ(goods.Child("DettaglioLinee", 3).Child("Importo", 0).ToNode(), nullptr);
    int count = 0;
    for (tinyxml2::XMLElement* none : XmlHandle(nullptr).Children("DettaglioLinee")) {
        (void)none;
        ++count;
    }
    EXPECT_EQ(count, 0);
}

TEST(XmlReadingTest, StripsNamespaces)
{
    tinyxml2::XMLDocument document;
    ASSERT_EQ(document.Parse("<p:A xmlns:p=\"u\"><ns2:B><C/><!--c--><ds:D>t</ds:D></ns2:B></p:A>"),
              tinyxml2::XML_SUCCESS);
    StripXmlNamespaces(&document);
    EXPECT_STREQ(document.RootElement()->Name(), "p:A");
    StripXmlNamespaces(document.RootElement());
    XmlHandle root(document.RootElement());
    EXPECT_STREQ(root.ToElement()->Name(), "A");
    EXPECT_NE(root.Child("B", 0).Child("C", 0).ToNode(), nullptr);
    EXPECT_STREQ(root.Child("B", 0).Child("D", 0).Text(), "t");
}

TEST(XmlReadingTest, ExtractHashField)
{
    char out[32];
    ASSERT_TRUE(ExtractHashField("AB#CD#EF", out, sizeof out));
    EXPECT_STREQ(out, "CD");
    ASSERT_TRUE(ExtractHashField("X#  spaced out  #", out, sizeof out));
    EXPECT_STREQ(out, "spaced out");
    ASSERT_TRUE(ExtractHashField("X##", out, sizeof out));
    EXPECT_STREQ(out, "");
    EXPECT_FALSE(ExtractHashField("#CD#", out, sizeof out));
    EXPECT_FALSE(ExtractHashField("AB#CD", out, sizeof out));
    EXPECT_FALSE(ExtractHashField("ABCD", out, sizeof out));
    char small[3];
    ASSERT_TRUE(ExtractHashField("A#long field#", small, sizeof small));
    EXPECT_STREQ(small, "lo");
}

} // namespace
