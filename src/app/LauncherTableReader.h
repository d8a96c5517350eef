#pragma once
#include "LauncherRow.h"

#include <string>
#include <vector>

// Reads launcher rows written as the launcher table is specified, one row a line:
//   command | window class | icon | help topic | arguments | extra commands [| {behaviour}]
// Arguments are terms separated by blanks (Cn, not Cn, Nn, Tn, N12, An, Rn, RO, U, Y, K, Q, F, M1,
// M2, G, H8, P, RIGHTS, whole numbers and texts in double quotes) and the runs A, O, L, CC, IM, CF
// and WD, which stand for the terms they abbreviate. Extra commands are separated by "; ", each
// 246→1004 if R37 and C10000 (a message or a text in double quotes, the arrow, the command, and a
// condition with "and", "or" and parentheses).
class LauncherTableReader {
public:
    // False, with the line and what was wrong, at the first row that does not read.
    static bool Read(const std::string& text, std::vector<LauncherRow>& rows, std::string& error);
    static bool ReadRow(const std::string& line, LauncherRow& row, std::string& error);
    // The terms of an argument cell, the runs written out.
    static bool ReadArguments(const std::string& cell, std::vector<std::string>& terms, std::string& error);
    // Whether a single term is one the evaluator knows.
    static bool KnownTerm(const std::string& term);
};
