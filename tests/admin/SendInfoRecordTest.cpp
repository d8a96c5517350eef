// The sending-information record: every byte of the three layouts, built from the same fields.
#include "admin/QVSendInfoRecord.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {
using Columns = std::vector<std::pair<int, std::string>>;

// A blank record with the given texts at their offsets.
std::string Expected(const Columns& columns) {
    std::string record(QVSendInfoRecord::Length, ' ');
    for (const auto& [offset, text] : columns) record.replace(offset, text.size(), text);
    return record;
}

std::string Bytes(const QVSendInfoRecord& record) {
    EXPECT_EQ(record.Data()[QVSendInfoRecord::Length], '\0');
    return std::string(record.Data(), QVSendInfoRecord::Length);
}

QVSendInfoRecord::FaxFields Typed() {
    QVSendInfoRecord::FaxFields fields;
    fields.faxNumber = "0215551234";
    fields.sendDate = "20261224";
    fields.sendTime = "09:45";
    fields.lines = {"Alla cortese attenzione", "Ufficio acquisti", "Riga tre", "Riga quattro",
                    "Una riga di testo molto lunga che supera i quaranta caratteri", "Riga sei"};
    fields.coverFile = "copertina_lunga.src";
    fields.senderCode = "MITTENTE";
    fields.reference = "RIF-42";
    fields.option = true;
    fields.flagA = true;
    return fields;
}

std::string Right(const std::string& text, int width) {
    std::string cut = text.substr(0, width);
    return std::string(width - cut.size(), ' ') + cut;
}
}

TEST(SendInfoRecordTest, ThreeLayoutsAtEveryOffset) {
    const QVSendInfoRecord::FaxFields fax = Typed();
    const Columns faxCommon = {
        {51, "24/12/26"}, {59, "0945"}, {63, Right(fax.lines[0], 40)}, {143, Right(fax.lines[2], 40)},
        {183, Right(fax.lines[3], 40)}, {223, Right(fax.lines[4], 40)}, {263, Right(fax.lines[5], 40)},
        {303, "SS"}, {305, "copertina_lu"}, {317, "    MITTENTE"}, {334, "      RIF-42"}, {358, "1"}, {371, "N"}};
    Columns faxWindow = faxCommon;
    faxWindow.push_back({31, Right("0215551234", 20)});
    faxWindow.push_back({103, Right("Ufficio acquisti", 40)});
    Columns printRun = faxCommon;
    printRun.push_back({103, "SN"});

    const std::string kept(QVSendInfoRecord::Length, 'k');
    const QVSendInfoRecord caller = QVSendInfoRecord::FromBuffer(kept.c_str());
    QVSendInfoRecord::MailFields mail;
    mail.subject = "Fattura 12/2026";
    mail.flagB = true;
    mail.compressed = true;
    mail.listFileWritten = true;
    mail.layoutFile = "FATTURA";
    const Columns mailColumns = {
        {63, Right(mail.subject, 40)}, {103, "NS"}, {143, mail.subject}, {305, std::string("FATTURA\0\0\0\0\0", 12)},
        {317, "kkkkkkkk"}, {358, "S"}, {359, "kkkkkkkk"}, {371, "S"}};

    struct Case {
        const char* layout;
        QVSendInfoRecord record;
        std::string expected;
    } cases[] = {
        {"fax window", QVSendInfoRecord::ForFaxWindow(fax), Expected(faxWindow)},
        {"print run", QVSendInfoRecord::ForPrintRun(fax), Expected(printRun)},
        {"mail", QVSendInfoRecord::ForMail(mail, caller), Expected(mailColumns)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        const std::string bytes = Bytes(c.record);
        for (int offset = 0; offset < QVSendInfoRecord::Length; ++offset)
            ASSERT_EQ(bytes[offset], c.expected[offset]) << "offset " << offset;
    }
}

TEST(SendInfoRecordTest, BlankFieldsGiveBlankColumns) {
    QVSendInfoRecord::FaxFields fields;
    fields.sendDate = "        ";
    fields.sendTime = "  :  ";
    const std::string bytes = Bytes(QVSendInfoRecord::ForFaxWindow(fields));
    EXPECT_EQ(bytes.substr(51, 12), "  /  /      ");
    EXPECT_EQ(bytes.substr(305, 12), std::string(12, ' '));  // no cover chosen
    EXPECT_EQ(bytes.substr(358, 1), "0");
    QVSendInfoRecord::MailFields mail;
    const std::string mailBytes = Bytes(QVSendInfoRecord::ForMail(mail, QVSendInfoRecord()));
    EXPECT_EQ(mailBytes.substr(305, 12), std::string(12, ' '));
    EXPECT_EQ(mailBytes.substr(358, 1), "N");
    EXPECT_EQ(mailBytes.substr(371, 1), "N");
}

TEST(SendInfoRecordTest, BufferRoundTrip) {
    char buffer[QVSendInfoRecord::Size];
    QVSendInfoRecord::ForPrintRun(Typed()).CopyTo(buffer);
    QVSendInfoRecord back = QVSendInfoRecord::FromBuffer(buffer);
    EXPECT_EQ(back.Column(103, 2), "SN");
    EXPECT_EQ(std::memcmp(back.Data(), buffer, QVSendInfoRecord::Size), 0);
}
