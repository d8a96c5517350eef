#include "PasswordRuleMessage.h"

#include "admin/QVObjUTENTI.h"

std::vector<std::string> PasswordRuleMessage(int rule, bool upperCaseConversion) {
    switch (rule) {
        case QVObjUTENTI::TooShort:
            return {"La password deve essere lunga", "8 caratteri"};
        case QVObjUTENTI::EqualsUserCode:
            return {"La password non puo' essere", "uguale al codice utente"};
        case QVObjUTENTI::ClassMissing:
            return {"La password deve contenere almeno un ",
                    upperCaseConversion ? "maiuscolo, numerico e almeno un" : "carattere maiuscolo, minuscolo, numerico",
                    "e almeno uno speciale tra questi:", "@.!;*:-_$()", "LA PWD DEVE ESSERE 8 CARATTERI"};
        default:
            return {};
    }
}
