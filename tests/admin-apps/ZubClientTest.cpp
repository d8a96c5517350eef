#include "admin-apps/QVZubClient.h"
#include "platform/DynamicLibrary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
struct Call {
    int command;
    std::string block;
};
std::vector<Call> calls;
int answer = 0;

int RecordingService(int command, const char* block, int reserved) {
    calls.push_back({command, block});
    return reserved == 0 ? answer : -9999;
}
}

class ZubClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        calls.clear();
        answer = 0;
        DynamicLibrary::RegisterStandIn(QVZubClient::LibraryName,
                                        {{QVZubClient::EntryName, reinterpret_cast<void*>(&RecordingService)}});
    }
    void TearDown() override { DynamicLibrary::RemoveStandIn(QVZubClient::LibraryName); }

    std::string Last() const { return calls.empty() ? "<none>" : calls.back().block; }
};

TEST_F(ZubClientTest, BlocksOfEveryCommand) {
    QVZubClient client;
    answer = 5;
    EXPECT_EQ(client.ZubExecuteOutcomeS("/fe/IT01.xml   "), 5);
    EXPECT_EQ(calls.back().command, 100);
    EXPECT_EQ(Last(), "<PARAM><FILE>/fe/IT01.xml</FILE><ESITO>S</ESITO><WARN>S</WARN></PARAM>");
    EXPECT_EQ(client.ZubExecuteStatus("f.xml", "12", "345", "V", 3, "0002"), 5);
    EXPECT_EQ(Last(), "<PARAM><FILE>f.xml</FILE><TNUM>12     </TNUM><NUM>345    </NUM><REG>V </REG><STATUS>3</STATUS>"
                      "<POS>0002</POS></PARAM>");
    client.ZubExecuteStatusNoTNum("f.xml", "12345678", "V1X", 1, "0000");
    EXPECT_EQ(Last(), "<PARAM><FILE>f.xml</FILE><NUM>1234567</NUM><REG>V1</REG><STATUS>1</STATUS></PARAM>");
    client.ZubExecuteProtocol("f.xml", "1", "77", "20240110", "A", "", "");
    EXPECT_EQ(calls.back().command, 130);
    EXPECT_EQ(Last(), "<PARAM><FILE>f.xml</FILE><NUM>1      </NUM><PNUM>77     </PNUM><PDAT>20240110</PDAT>"
                      "<REG>A </REG></PARAM>");
    client.ZubExecuteFileNumber("f.xml", "9");
    EXPECT_EQ(Last(), "<PARAM><FILE>f.xml</FILE><NUM>9      </NUM></PARAM>");
    client.ZubExecuteTNumFile("", "f.xml", "3");
    EXPECT_EQ(Last(), "<PARAM><FILE>f.xml</FILE><NUM>3   </NUM></PARAM>");
    client.ZubExecuteTotalsCollected("IT1", "5", "6", "20240101", "V", "122.00", "20240102", "N1");
    EXPECT_EQ(calls.back().command, 160);
    EXPECT_EQ(Last(), "<PARAM><PIVA>IT1</PIVA><NUM>5      </NUM><PNUM>6      </PNUM><PDAT>20240101</PDAT><REG>V </REG>"
                      "<TOTF>122.00</TOTF><COLL>S</COLL><DDOC>20240102</DDOC><NDOC>N1</NDOC><BTEXP>N</BTEXP></PARAM>");
    client.ZubExecuteTotalsKind0("IT1", "5", "6", "20240101", "V", "122.00", "22.00", "8", "20240102", "N1");
    EXPECT_EQ(Last(), "<PARAM><PIVA>IT1</PIVA><NUM>5      </NUM><PNUM>6      </PNUM><PNUM2>8      </PNUM2>"
                      "<PDAT>20240101</PDAT><REG>V </REG><TOTF>122.00</TOTF><TOTI>22.00</TOTI><DDOC>20240102</DDOC>"
                      "<NDOC>N1</NDOC></PARAM>");
}

TEST_F(ZubClientTest, ViewCommandInFileAndNumberForms) {
    QVZubClient client;
    client.ZubExecuteFileXNum(3, "f.xml", "fatt.xsl");
    EXPECT_EQ(calls.back().command, 120);
    EXPECT_EQ(Last(), "<PARAM><FILE>f.xml</FILE><TYPE>X</TYPE><POS>0003</POS><XSL>fatt.xsl</XSL></PARAM>");
    client.ZubExecuteFileS("f.xml", "", "");
    EXPECT_EQ(Last(), "<PARAM><FILE>f.xml</FILE><TYPE>S</TYPE></PARAM>");
    client.ZubExecuteNumberQX("0000123");
    EXPECT_EQ(Last(), "<PARAM><TYPE>QX</TYPE><NUM>0000123</NUM></PARAM>");
    client.ZubExecuteTNumA("77");
    EXPECT_EQ(Last(), "<PARAM><TYPE>A</TYPE><TNUM>77</TNUM></PARAM>");
    // The service's -7 of this command means nothing to show.
    answer = -7;
    EXPECT_EQ(client.ZubExecuteTNumQA("77"), 0);
    answer = -8;
    EXPECT_EQ(client.ZubExecuteTNumQA("77"), -8);
    answer = -7;
    EXPECT_EQ(client.ZubExecuteOutcomeC("f.xml"), -7);
}

TEST_F(ZubClientTest, BlankRequiredValuesSendNothing) {
    QVZubClient client;
    struct Case { int result; int expected; };
    const Case cases[] = {
        {client.ZubExecuteOutcome("  ", "S", "S"), -1001},
        {client.ZubExecuteStatus("f", "", "1", "V", 0, ""), -1002},
        {client.ZubExecuteStatus("f", "2", "", "V", 0, ""), -1003},
        {client.ZubExecuteStatus("f", "2", "1", "", 0, ""), -1004},
        {client.ZubExecuteProtocol("f", "1", "", "20240101", "V", "", ""), -1005},
        {client.ZubExecuteTotals("", "1", "2", "20240101", "V", "", "", "", "", "", 0), -1006},
        {client.ZubExecuteTotals("IT", "1", "2", "", "V", "", "", "", "", "", 0), -1007},
        {client.ZubExecuteTotals("IT", "", "2", "20240101", "V", "", "", "", "", "", 0), -1003},
        {client.ZubExecuteNumberX(""), -1001},
        {client.ZubExecuteFileQA("", "0001", "x.xsl"), -1001},
        {client.ZubExecuteTNumFile("1", "", "2"), -1001}};
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i) EXPECT_EQ(cases[i].result, cases[i].expected) << i;
    EXPECT_TRUE(calls.empty());
}

TEST_F(ZubClientTest, MarkupInValuesArrivesEscapedAndLongValuesWhole) {
    QVZubClient client;
    client.ZubExecuteOutcome("/fe/R&D <1>/a\"b'.xml", "S", "N");
    EXPECT_EQ(Last(), "<PARAM><FILE>/fe/R&amp;D &lt;1&gt;/a&quot;b&apos;.xml</FILE><ESITO>S</ESITO><WARN>N</WARN></PARAM>");
    std::string path(700, 'p');
    client.ZubExecuteFileNumber(path.c_str(), "1");
    EXPECT_NE(Last().find(path + "</FILE>"), std::string::npos);
}

TEST(ZubClientAbsentTest, WithoutTheServiceNothingIsSent) {
    QVZubClient client;
    EXPECT_FALSE(EInvoiceServiceAvailable);
    EXPECT_EQ(client.ZubExecuteOutcomeS("f.xml"), QVZubClient::ServiceAbsent);
}
