// The explanation of a refused password: the lines of each rule code, with and without the
// upper-case conversion, and nothing for a valid password or a code the rules never give.
#include "admin/QVObjUTENTI.h"
#include "admin-apps/PasswordRuleMessage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
using Lines = std::vector<std::string>;

Lines ClassLines(const char* second) {
    return {"La password deve contenere almeno un ", second, "e almeno uno speciale tra questi:", "@.!;*:-_$()",
            "LA PWD DEVE ESSERE 8 CARATTERI"};
}
}  // namespace

TEST(PasswordRuleMessageTest, EachRuleHasItsLines) {
    struct Case {
        int rule;
        bool upperCase;
        Lines lines;
    } cases[] = {
        {QVObjUTENTI::Valid, false, {}},
        {QVObjUTENTI::TooShort, false, {"La password deve essere lunga", "8 caratteri"}},
        {QVObjUTENTI::TooShort, true, {"La password deve essere lunga", "8 caratteri"}},
        {QVObjUTENTI::EqualsUserCode, false, {"La password non puo' essere", "uguale al codice utente"}},
        {QVObjUTENTI::ClassMissing, false, ClassLines("carattere maiuscolo, minuscolo, numerico")},
        {QVObjUTENTI::ClassMissing, true, ClassLines("maiuscolo, numerico e almeno un")},
        {-1, true, {}},
        {5, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rule << " " << c.upperCase);
        EXPECT_EQ(PasswordRuleMessage(c.rule, c.upperCase), c.lines);
    }
}
