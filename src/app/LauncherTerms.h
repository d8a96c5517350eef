#pragma once
#include "LauncherValue.h"

#include <string>

// The evaluator of the terms that launcher rows are written in, read from the application state:
//   flag:N     company option N is on          appflag:N  application option N is on
//   number:N   company option N's number, without its decimals
//   text:N     company option N's text, trailing blanks removed
//   right:N    the signed-in user holds right N
//   office:P   1 when the switch of office program P is on, else 0; P is one of wordpad, paint,
//              word, excel, scanner, sounds
//   null       no value                         a whole number: that number
// and the terms of the launcher table (LauncherTableReader):
//   Cn, not Cn  company option n on, off (a switch)   Nn  its number, whole    Tn  its text
//   An          application option n (a switch)        Rn  the user holds right n (a switch)
//   N12         the number given to new customer and supplier codes (-1 when not automatic)
//   RO          the user's rights record                U   the user's code      Y  the year in use
//   UA          the user's code, blank for an administrator of the installation (the users
//               window keeps its maintenance mode for administrators)
//   K           "N" for numeric article codes, else "A"
//   Q           "T" when the interim balances are by quarter, else "S"
//   F           the lot field value                    M1, M2  the home-page and mail switches
//   G           the depth of the goods classification (0 to 2; 3 without goods groups)
//   H8          eight copies of the company database's highest character
//   RIGHTS      the user's report privilege              "text"  that text
//   P           the launcher's own parameter (the next of those handed to Evaluate)
// A condition is terms joined by "&"; it holds when every term is a flag that is on or a number
// other than 0; an empty condition holds. An unknown term is a null value and never holds. A
// condition written in menu terms (R37&C10000, with "|" and parentheses) is read as a menu
// condition.
class LauncherTerms {
public:
    static LauncherValue Evaluate(const std::string& term);
    static bool Holds(const std::string& condition);
};
