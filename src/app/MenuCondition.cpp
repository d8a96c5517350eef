#include "MenuCondition.h"

#include <cctype>
#include <cstdlib>

namespace {

using Node = MenuCondition::Node;
using NodePtr = std::shared_ptr<const Node>;

class Reader {
public:
    explicit Reader(const std::string& text) {
        for (char c : text)
            if (c != ' ') text_ += c;
    }

    NodePtr Read(std::string& error) {
        if (text_.empty()) return nullptr;
        NodePtr node = Or();
        if (node != nullptr && at_ != text_.size()) Fail("unexpected text");
        if (!error_.empty()) {
            error = error_ + " at " + std::to_string(at_) + " of \"" + text_ + "\"";
            return nullptr;
        }
        return node;
    }

private:
    bool Take(char c) {
        if (at_ < text_.size() && text_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }
    void Fail(const char* what) {
        if (error_.empty()) error_ = what;
    }
    NodePtr Join(Node::Kind kind, NodePtr (Reader::*next)(), char op) {
        NodePtr first = (this->*next)();
        if (first == nullptr || at_ >= text_.size() || text_[at_] != op) return first;
        auto node = std::make_shared<Node>();
        node->kind = kind;
        node->operands.push_back(first);
        while (Take(op)) {
            NodePtr operand = (this->*next)();
            if (operand == nullptr) return nullptr;
            node->operands.push_back(operand);
        }
        return node;
    }
    NodePtr Or() { return Join(Node::Kind::Or, &Reader::And, '|'); }
    NodePtr And() { return Join(Node::Kind::And, &Reader::Factor, '&'); }
    NodePtr Factor() {
        if (Take('!')) {
            NodePtr operand = Factor();
            if (operand == nullptr) return nullptr;
            auto node = std::make_shared<Node>();
            node->kind = Node::Kind::Not;
            node->operands.push_back(operand);
            return node;
        }
        if (Take('(')) {
            NodePtr inner = Or();
            if (inner != nullptr && !Take(')')) {
                Fail("missing )");
                return nullptr;
            }
            return inner;
        }
        return Term();
    }
    NodePtr Term() {
        if (at_ >= text_.size()) {
            Fail("missing term");
            return nullptr;
        }
        char letter = text_[at_++];
        if (letter == '$') return Named();
        size_t start = at_;
        while (at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_]))) ++at_;
        if (at_ == start || at_ - start > 6) {
            Fail("missing number");
            return nullptr;
        }
        auto node = std::make_shared<Node>();
        node->number = std::strtol(text_.substr(start, at_ - start).c_str(), nullptr, 10);
        if (letter == 'R') {
            node->kind = Node::Kind::Right;
        } else if (letter == 'A') {
            node->kind = Node::Kind::ApplicationOption;
        } else if (letter == 'V') {
            node->kind = Node::Kind::ZubVersionAtLeast;
        } else if (letter == 'C') {
            node->kind = Node::Kind::Option;
            if (text_.compare(at_, 2, ">0") == 0) {
                node->kind = Node::Kind::OptionAboveZero;
                at_ += 2;
            } else if (text_.compare(at_, 3, "set") == 0) {
                node->kind = Node::Kind::OptionSet;
                at_ += 3;
            }
        } else {
            Fail("unknown term");
            return nullptr;
        }
        return node;
    }

    NodePtr Named() {
        size_t start = at_;
        while (at_ < text_.size() && std::isalpha(static_cast<unsigned char>(text_[at_]))) ++at_;
        if (at_ == start) {
            Fail("missing switch name");
            return nullptr;
        }
        auto node = std::make_shared<Node>();
        node->kind = Node::Kind::Switch;
        node->name = text_.substr(start, at_ - start);
        return node;
    }

    std::string text_;
    size_t at_ = 0;
    std::string error_;
};

bool Evaluate(const Node& node, const MenuFacts& facts, bool rightsOnly) {
    switch (node.kind) {
    case Node::Kind::Right:
        return facts.HasRight(static_cast<int>(node.number));
    case Node::Kind::Not:
        if (rightsOnly && node.operands[0]->kind != Node::Kind::Right) return true;
        return !Evaluate(*node.operands[0], facts, rightsOnly);
    case Node::Kind::And:
        for (const NodePtr& operand : node.operands)
            if (!Evaluate(*operand, facts, rightsOnly)) return false;
        return true;
    case Node::Kind::Or:
        for (const NodePtr& operand : node.operands)
            if (Evaluate(*operand, facts, rightsOnly)) return true;
        return false;
    default:
        break;
    }
    if (rightsOnly) return true;
    switch (node.kind) {
    case Node::Kind::Option:
        return facts.Option(node.number);
    case Node::Kind::OptionAboveZero:
        return facts.OptionNumber(node.number) > 0;
    case Node::Kind::OptionSet:
        return facts.OptionText(node.number).find_first_not_of(' ') != std::string::npos;
    case Node::Kind::ApplicationOption:
        return facts.ApplicationOption(node.number);
    case Node::Kind::Switch:
        return facts.Switch(node.name);
    case Node::Kind::ZubVersionAtLeast:
        return facts.ZubVersion() >= node.number;
    default:
        return false;
    }
}

void CollectRights(const Node& node, std::set<int>& rights) {
    if (node.kind == Node::Kind::Right) rights.insert(static_cast<int>(node.number));
    for (const NodePtr& operand : node.operands) CollectRights(*operand, rights);
}

}  // namespace

bool MenuCondition::Parse(const std::string& text) {
    error_.clear();
    Reader reader(text);
    root_ = reader.Read(error_);
    return error_.empty();
}

bool MenuCondition::Holds(const MenuFacts& facts) const {
    if (!error_.empty()) return false;
    return root_ == nullptr || Evaluate(*root_, facts, false);
}

bool MenuCondition::RightsHold(const MenuFacts& facts) const {
    if (!error_.empty()) return false;
    return root_ == nullptr || Evaluate(*root_, facts, true);
}

std::set<int> MenuCondition::Rights() const {
    std::set<int> rights;
    if (root_ != nullptr) CollectRights(*root_, rights);
    return rights;
}
