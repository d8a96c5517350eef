#pragma once
#include <string>
#include <vector>

// The lines of the box that tells a user why a new password breaks the secure-password rules, by
// the code of QVObjUTENTI::CheckPasswordRules. With the upper-case conversion switch on, passwords
// are stored in capitals and the rules ask no lower-case letter, which the text then leaves out.
// Empty for a valid password and for a code the rules never give.
std::vector<std::string> PasswordRuleMessage(int rule, bool upperCaseConversion);
