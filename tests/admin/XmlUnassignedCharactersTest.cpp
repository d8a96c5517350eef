#include "admin/XmlReading.h"

#include <gtest/gtest.h>
#include <string>
#include <tinyxml2.h>

// A received file may hold the C1 controls whose bytes Windows-1252 leaves unassigned (PostgreSQL
// cannot store them): they become '?', the characters beside them stay.
TEST(XmlReadingTest, UnassignedCharactersNeverReachARecord)
{
    struct Case {
        const char* utf8;
        const char* expected;
    } cases[] = {
        {"a\xC2\x81" "b", "a?b"},
        {"\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D", "????"},
        {"\xE2\x82\xAC \xC5\x92 \xC3\xA8", "\x80 \x8C \xE8"},
    };
    for (const Case& c : cases) {
        tinyxml2::XMLDocument document;
        std::string xml = std::string("<Nome>") + c.utf8 + "</Nome>";
        ASSERT_EQ(document.Parse(xml.c_str()), tinyxml2::XML_SUCCESS);
        char out[32] = "";
        ASSERT_TRUE(FindXmlElementText(document.RootElement(), "Nome", out, 20));
        EXPECT_STREQ(out, c.expected) << c.utf8;
    }
}
