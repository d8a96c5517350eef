#include "MenuDescription.h"

#include <cctype>
#include <cstdlib>

namespace {

const std::string Dot = "\xC2\xB7";        // the entries' separator, " · "
const std::string Dash = "\xE2\x80\x94";   // a separator entry, "—"

std::string Trimmed(const std::string& text) {
    size_t first = text.find_first_not_of(" \n\t");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \n\t") - first + 1);
}

bool Number(const std::string& text, long& value) {
    if (text.empty() || text.size() > 9) return false;
    for (char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    value = std::strtol(text.c_str(), nullptr, 10);
    return true;
}

// Takes the marks in asterisks off the end of the text.
bool TakeMarks(std::string& text, MenuEntry& entry) {
    for (;;) {
        text = Trimmed(text);
        if (text.empty() || text.back() != '*') return true;
        size_t open = text.rfind('*', text.size() - 2);
        if (open == std::string::npos) return false;
        std::string mark = text.substr(open + 1, text.size() - open - 2);
        if (mark == "uncounted")
            entry.uncounted = true;
        else if (mark == "keeps the count")
            entry.keepsCount = true;
        else if (mark == "count reset before it")
            entry.countResetBefore = true;
        else if (mark == "always appended")
            entry.alwaysAppended = true;
        else if (mark == "created disabled")
            entry.createdDisabled = true;
        else
            return false;
        text.erase(open);
    }
}

bool ParseTitle(const std::string& text, MenuEntry& entry) {
    long value = 0;
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
        entry.fixedTitle = text.substr(1, text.size() - 2);
        return true;
    }
    size_t plus = text.find('+');
    if (!Number(text.substr(0, plus), value)) return false;
    entry.title = static_cast<int>(value);
    if (plus == std::string::npos) return true;
    std::string second = text.substr(plus + 1);
    if (Number(second, value)) {
        entry.secondTitle = static_cast<int>(value);
        return true;
    }
    // {condition?message:message}
    size_t question = second.find('?');
    size_t colon = second.find(':', question == std::string::npos ? 0 : question);
    if (second.size() < 2 || second.front() != '{' || second.back() != '}' || question == std::string::npos ||
        colon == std::string::npos)
        return false;
    long then = 0, otherwise = 0;
    if (!Number(second.substr(question + 1, colon - question - 1), then) ||
        !Number(second.substr(colon + 1, second.size() - colon - 2), otherwise))
        return false;
    entry.secondTitle = static_cast<int>(then);
    entry.secondTitleElse = static_cast<int>(otherwise);
    return entry.secondCondition.Parse(second.substr(1, question - 1));
}

}  // namespace

bool MenuDescription::ParseEntry(const std::string& source, MenuEntry& entry) {
    std::string text = Trimmed(source);
    if (!TakeMarks(text, entry)) return false;
    if (text.compare(0, Dash.size(), Dash) == 0) {
        entry.kind = MenuEntry::Kind::Separator;
        entry.key = ' ';
        std::string rest = Trimmed(text.substr(Dash.size()));
        if (rest.empty()) return true;
        if (rest.front() != '(' || rest.back() != ')') return false;
        return entry.condition.Parse(rest.substr(1, rest.size() - 2));
    }
    if (text.compare(0, 8, "submenu ") == 0) {
        entry.kind = MenuEntry::Kind::Submenu;
        text = Trimmed(text.substr(8));
    }
    // The title may be a quoted text holding blanks, or hold a chosen second message with a colon of
    // its own: the command follows the colon after it.
    size_t titleEnd = 0;
    if (!text.empty() && text.front() == '"') titleEnd = text.find('"', 1);
    else if (size_t brace = text.find('{'); brace != std::string::npos && brace < text.find('\'')) titleEnd = text.find('}', brace);
    if (titleEnd == std::string::npos) return false;
    size_t colon = text.find(':', titleEnd);
    size_t quote = colon == std::string::npos ? colon : text.find('\'', colon);
    if (quote == std::string::npos || quote + 2 >= text.size() || text[quote + 2] != '\'') return false;
    if (!ParseTitle(Trimmed(text.substr(0, colon)), entry)) return false;
    long tag = 0;
    if (!Number(Trimmed(text.substr(colon + 1, quote - colon - 1)), tag)) return false;
    entry.tag = tag;
    entry.key = static_cast<unsigned char>(text[quote + 1]);
    return entry.condition.Parse(text.substr(quote + 3));
}

bool MenuDescription::Parse(const std::string& text) {
    error_.clear();
    entries_.clear();
    submenus_.clear();
    size_t at = text.find('@');
    bool first = true;
    while (at != std::string::npos) {
        size_t next = text.find('@', at + 1);
        std::string section = text.substr(at + 1, next == std::string::npos ? std::string::npos : next - at - 1);
        at = next;
        size_t colon = section.find(':');
        if (colon == std::string::npos) {
            error_ = "section without colon: " + section.substr(0, 40);
            return false;
        }
        std::string head = Trimmed(section.substr(0, colon));
        long tag = 0;
        std::vector<MenuEntry>* target = nullptr;
        if (first) {
            // "20200 270 'n'"
            size_t blank = head.find(' ');
            size_t quote = head.find('\'');
            long title = 0;
            if (blank == std::string::npos || quote == std::string::npos || quote + 2 >= head.size() ||
                !Number(head.substr(0, blank), tag) || !Number(Trimmed(head.substr(blank, quote - blank)), title)) {
                error_ = "bad menu head: " + head;
                return false;
            }
            tag_ = tag;
            title_ = static_cast<int>(title);
            key_ = static_cast<unsigned char>(head[quote + 1]);
            target = &entries_;
            first = false;
        } else {
            if (!Number(head, tag)) {
                error_ = "bad submenu head: " + head;
                return false;
            }
            target = &submenus_[tag];
        }
        std::string body = section.substr(colon + 1);
        size_t start = 0;
        while (!Trimmed(body.substr(start)).empty()) {
            size_t dot = body.find(Dot, start);
            std::string part = body.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
            MenuEntry entry;
            if (!ParseEntry(part, entry)) {
                error_ = "bad entry in " + std::to_string(tag) + ": " + Trimmed(part);
                return false;
            }
            target->push_back(std::move(entry));
            if (dot == std::string::npos) break;
            start = dot + Dot.size();
        }
    }
    if (first) error_ = "no menu";
    return error_.empty();
}

const std::vector<MenuEntry>* MenuDescription::SubmenuEntries(long tag) const {
    auto found = submenus_.find(tag);
    return found == submenus_.end() ? nullptr : &found->second;
}
