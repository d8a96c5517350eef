#include "ConfigOptions.h"

#include "admin/QVObjConfigTable.h"

bool ConfigOptions::Load(QVObjConfigTable& table) {
    values_.clear();
    if (!table.Select("", false)) return table.GetErrorCode() == 0;
    do {
        Value value;
        value.flag = table.STATO[0] == 'S';
        value.number = table.NDATA;
        value.text = table.DATA;
        values_[table.CODICE] = value;
    } while (table.Fetch());
    return true;
}

bool ConfigOptions::Flag(long code) const {
    auto found = values_.find(code);
    return found != values_.end() && found->second.flag;
}

double ConfigOptions::Number(long code) const {
    auto found = values_.find(code);
    return found == values_.end() ? 0 : found->second.number;
}

std::string ConfigOptions::Text(long code) const {
    auto found = values_.find(code);
    if (found == values_.end()) return {};
    std::string text = found->second.text;
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}
