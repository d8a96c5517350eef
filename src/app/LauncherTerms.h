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
// A condition is terms joined by "&"; it holds when every term is a flag that is on or a number
// other than 0; an empty condition holds. An unknown term is a null value and never holds.
class LauncherTerms {
public:
    static LauncherValue Evaluate(const std::string& term);
    static bool Holds(const std::string& condition);
};
