#pragma once
#include <map>
#include <string>

class QVObjConfigTable;

// The options of one configuration table (the company's QVCONFIG or the application's QVAPPCON),
// read once into memory: per numeric code a flag (STATO "S"), a number (NDATA) and a text (DATA).
// A code without a row is off, 0 and empty.
class ConfigOptions {
public:
    struct Value {
        bool flag = false;
        double number = 0;
        std::string text;
    };

    // Replaces what is held with every row of the table; false when the table could not be read
    // (what was held is then cleared).
    bool Load(QVObjConfigTable& table);
    void Clear() { values_.clear(); }
    void Set(long code, const Value& value) { values_[code] = value; }
    void SetFlag(long code, bool on) { values_[code].flag = on; }
    void SetNumber(long code, double number) { values_[code].number = number; }
    void SetText(long code, const std::string& text) { values_[code].text = text; }

    // Whether the table has a row of the code, whatever it holds.
    bool Has(long code) const { return values_.count(code) != 0; }
    bool Flag(long code) const;
    double Number(long code) const;
    // The text with its trailing blanks removed.
    std::string Text(long code) const;

private:
    std::map<long, Value> values_;
};
