#pragma once
#include "MenuFacts.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

// The condition of a menu entry, written in the menus' own terms joined by "&" (and), "|" (or),
// "!" (not) and parentheses; "&" binds closer than "|":
//   Rn        the user holds right n
//   Cn        company option n is on          Cn>0   company option n holds a number above zero
//   Cnset     company option n holds a text that is not blank
//   An        application option n is on         $Name  the program's switch of that name
//                                                (MenuFacts::Switch)
//   Vn        the electronic-invoice module's version is at least n
// An empty condition always holds.
class MenuCondition {
public:
    MenuCondition() = default;
    // Reads the text; false (and the condition holds nothing) when it is not well formed.
    bool Parse(const std::string& text);
    const std::string& Error() const { return error_; }
    bool IsEmpty() const { return root_ == nullptr; }

    bool Holds(const MenuFacts& facts) const;
    // Whether the rights alone let it through: every company and application term counts as met,
    // whether negated or not.
    bool RightsHold(const MenuFacts& facts) const;
    // The rights the condition names.
    std::set<int> Rights() const;

    struct Node {
        enum class Kind { Right, Option, OptionAboveZero, OptionSet, ApplicationOption, Switch, ZubVersionAtLeast, Not, And, Or };
        Kind kind = Kind::Right;
        long number = 0;
        std::string name;
        std::vector<std::shared_ptr<const Node>> operands;
    };

private:
    std::shared_ptr<const Node> root_;
    std::string error_;
};
