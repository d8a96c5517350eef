#include "LauncherTableReader.h"

#include "MenuCondition.h"

#include <cctype>
#include <cstdlib>
#include <map>
#include <sstream>

namespace {

const std::string Arrow = "\xE2\x86\x92";  // "→"

std::string Trimmed(const std::string& text) {
    size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool Digits(const std::string& text, size_t from = 0) {
    if (text.size() <= from || text.size() - from > 9) return false;
    for (size_t k = from; k < text.size(); ++k)
        if (!std::isdigit(static_cast<unsigned char>(text[k]))) return false;
    return true;
}

bool WholeNumber(const std::string& text, long& value) {
    if (!Digits(text, text.size() > 1 && text[0] == '-' ? 1 : 0)) return false;
    value = std::strtol(text.c_str(), nullptr, 10);
    return true;
}

const std::map<std::string, std::string>& Runs() {
    static const std::map<std::string, std::string> runs = {
        {"A", "C10800 N10801"},
        {"O", "C91050 C91051 C91052 C91053 C91055 C91055 C91054"},
        {"L", "N10501 T10502 T10503 T10504 T10505 T10506"},
        {"CC", "N10850 T10851 T10852 T10853 T10854 T10855 T10856"},
        {"IM", "N10870 T10871 T10872 T10873 T10874 T10875 T10876"},
        {"CF", "N11000 T11001 T11002 T11003 T11004"},
        {"WD", "N10600 C10604 C10009 N10550 L 1 O N10606 N10608 N10605 N10610 C10604 C10022 C10023 C10001 C10013 "
               "C10014 C10020 C91056 C10019 C10012 C10021 C10029 A C91057 M1 M2 C10039 C10043 C10040 C10044 C10046 "
               "C10047 C10027 C10025 C10026 1 C10027"},
    };
    return runs;
}

// The cell split into tokens: blanks separate them, except inside double quotes; "not" joins the
// term after it.
bool Tokens(const std::string& cell, std::vector<std::string>& tokens, std::string& error) {
    size_t at = 0;
    while (at < cell.size()) {
        if (cell[at] == ' ') {
            ++at;
            continue;
        }
        size_t end = 0;
        if (cell[at] == '"') {
            end = cell.find('"', at + 1);
            if (end == std::string::npos) {
                error = "unclosed text";
                return false;
            }
            ++end;
        } else {
            end = cell.find(' ', at);
            if (end == std::string::npos) end = cell.size();
        }
        std::string token = cell.substr(at, end - at);
        if (!tokens.empty() && tokens.back() == "not") tokens.back() += " " + token;
        else tokens.push_back(token);
        at = end;
    }
    return true;
}

// The condition of an extra command in menu terms: "and" becomes "&", "or" becomes "|".
std::string MenuTerms(const std::string& words) {
    std::istringstream in(words);
    std::string word, out;
    while (in >> word) {
        if (word == "and") out += "&";
        else if (word == "or") out += "|";
        else out += word;
    }
    return out;
}

bool ReadExtra(const std::string& text, LauncherExtraCommand& extra, std::string& error) {
    size_t arrow = text.find(Arrow);
    if (arrow == std::string::npos) {
        error = "extra command without arrow: " + text;
        return false;
    }
    std::string caption = Trimmed(text.substr(0, arrow));
    std::string rest = Trimmed(text.substr(arrow + Arrow.size()));
    size_t blank = rest.find(' ');
    std::string command = rest.substr(0, blank);
    long value = 0;
    if (!WholeNumber(command, value)) {
        error = "extra command without command: " + text;
        return false;
    }
    extra.command = static_cast<int>(value);
    if (caption.size() >= 2 && caption.front() == '"' && caption.back() == '"') {
        extra.text = caption.substr(1, caption.size() - 2);
    } else if (WholeNumber(caption, value)) {
        extra.message = static_cast<int>(value);
    } else {
        error = "extra command without caption: " + text;
        return false;
    }
    if (blank == std::string::npos) return true;
    std::string condition = Trimmed(rest.substr(blank));
    if (condition.compare(0, 3, "if ") != 0) {
        error = "extra command condition without if: " + text;
        return false;
    }
    extra.condition = MenuTerms(condition.substr(3));
    MenuCondition check;
    if (!check.Parse(extra.condition)) {
        error = "extra command condition: " + check.Error();
        return false;
    }
    return true;
}

}  // namespace

bool LauncherTableReader::KnownTerm(const std::string& term) {
    static const char* const words[] = {"N12", "RO", "U", "UA", "Y", "K", "Q", "F", "M1", "M2", "G", "H8", "P", "RIGHTS"};
    for (const char* word : words)
        if (term == word) return true;
    long value = 0;
    if (WholeNumber(term, value)) return true;
    if (term.size() >= 2 && term.front() == '"' && term.back() == '"') return true;
    std::string name = term.compare(0, 4, "not ") == 0 ? term.substr(4) : term;
    if (name.size() < 2 || !Digits(name, 1)) return false;
    if (name != term) return name[0] == 'C';
    return name[0] == 'C' || name[0] == 'N' || name[0] == 'T' || name[0] == 'A' || name[0] == 'R';
}

bool LauncherTableReader::ReadArguments(const std::string& cell, std::vector<std::string>& terms,
                                        std::string& error) {
    std::vector<std::string> tokens;
    if (!Tokens(cell, tokens, error)) return false;
    for (const std::string& token : tokens) {
        auto run = Runs().find(token);
        if (run != Runs().end()) {
            if (!ReadArguments(run->second, terms, error)) return false;
            continue;
        }
        if (!KnownTerm(token)) {
            error = "unknown term " + token;
            return false;
        }
        terms.push_back(token);
    }
    return true;
}

bool LauncherTableReader::ReadRow(const std::string& line, LauncherRow& row, std::string& error) {
    std::vector<std::string> cells;
    size_t start = 0;
    for (;;) {
        size_t bar = line.find('|', start);
        cells.push_back(Trimmed(line.substr(start, bar == std::string::npos ? std::string::npos : bar - start)));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    if (cells.size() < 6 || cells.size() > 7) {
        error = "a row has six or seven cells";
        return false;
    }
    long value = 0;
    if (!WholeNumber(cells[0], value)) {
        error = "no command";
        return false;
    }
    row = LauncherRow();
    row.command = static_cast<int>(value);
    row.windowClass = cells[1];
    for (int k : {2, 3}) {
        long number = 0;
        if (!cells[k].empty() && !WholeNumber(cells[k], number)) {
            error = "icon or help topic not a number";
            return false;
        }
        (k == 2 ? row.helpContext : row.helpTopic) = static_cast<int>(number);
    }
    if (!ReadArguments(cells[4], row.arguments, error)) return false;
    std::string extras = cells[5];
    while (!Trimmed(extras).empty()) {
        size_t semicolon = extras.find("; ");
        LauncherExtraCommand extra;
        if (!ReadExtra(Trimmed(extras.substr(0, semicolon)), extra, error)) return false;
        row.extraCommands.push_back(extra);
        if (semicolon == std::string::npos) break;
        extras = extras.substr(semicolon + 2);
    }
    if (cells.size() == 7) {
        const std::string& mark = cells[6];
        if (mark.size() < 3 || mark.front() != '{' || mark.back() != '}') {
            error = "behaviour not in braces";
            return false;
        }
        row.behaviour = mark.substr(1, mark.size() - 2);
    }
    return true;
}

bool LauncherTableReader::Read(const std::string& text, std::vector<LauncherRow>& rows, std::string& error) {
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (Trimmed(line).empty()) continue;
        LauncherRow row;
        if (!ReadRow(line, row, error)) {
            error = "line " + std::to_string(number) + ": " + error;
            return false;
        }
        rows.push_back(std::move(row));
    }
    return true;
}
