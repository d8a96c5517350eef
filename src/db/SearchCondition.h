#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// The condition of a selection run under a search mode of the search window: the key comparison
// "COLUMN>='value'" that the table's browse wrote becomes an up-to, begins-with or contains
// comparison on the same column; every other condition before and after it and the ORDER BY or
// GROUP BY stay as written.
//
// In "begins with" and "contains" the typed value is literal: '%', '_' and the escape character
// are escaped and the LIKE carries its ESCAPE clause. The letters A to Z match whatever their case
// on every database (SQLite's LIKE already does; elsewhere the column and the value are compared in
// capitals); accented letters and every other character match only as typed.
class SearchCondition {
public:
    enum Mode { None = 0, UpTo = 1, BeginsWith = 2, Contains = 3 };
    enum class Dialect { SQLite, PostgreSQL, MySQL, Other };
    static constexpr char LikeEscape = '!';

    // The parts of a condition around its key comparison.
    struct Parts {
        std::string_view before;  // the conditions before the column
        std::string_view column;  // the column expression compared
        std::string value;        // the quoted value, unquoted
        std::string_view after;   // everything after the quoted value
    };
    enum class Found { NoComparison, NoQuotedValue, Comparison };
    // Finds the first ">=" outside quoted literals and the quoted value right after it.
    static Found Split(std::string_view condition, Parts& parts);

    // The comparison of the mode on the column (mode 1 to 3); in mode 1 trailing spaces of the value
    // become the high character.
    static std::string Comparison(const Parts& parts, int mode, Dialect dialect, char highCharacter);
    // The typed value as a literal LIKE pattern: '%', '_', '[' and the escape character escaped.
    static std::string EscapeLike(std::string_view value);
};
