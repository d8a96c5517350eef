#include "DocumentLayout.h"

#include "QVObjDISDOCGR.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {
constexpr int MaxGrid = 999;

int Whole(double value, int low, int high) {
    if (!std::isfinite(value)) return low;
    return static_cast<int>(std::clamp(std::lround(value), static_cast<long>(low), static_cast<long>(high)));
}

int WholeText(const char* text, int low, int high) {
    return static_cast<int>(std::clamp(std::atol(text), static_cast<long>(low), static_cast<long>(high)));
}

std::string Trimmed(const char* text) {
    std::string value(text);
    while (!value.empty() && value.back() == ' ') value.pop_back();
    return value;
}
}  // namespace

bool DocumentLayout::Load(QVDbase* connection, char kind, int number) {
    *this = DocumentLayout();
    if (!connection || number < 0 || number > 99) return false;
    QVObjDISDOCGR rows(connection);
    rows.SetEffectKind(std::string(1, kind).c_str());
    if (rows.GetEffectKind() == '\0') return false;
    // The number as stored, two digits ("01"), else as written without them.
    char text[8];
    std::snprintf(text, sizeof text, "%02d", number);
    rows.SetLayoutNumber(text);
    bool found = rows.BrowseRange("", "", 0);
    if (!found) {
        std::snprintf(text, sizeof text, "%d", number);
        rows.SetLayoutNumber(text);
        found = rows.BrowseRange("", "", 0);
    }
    double font = 0;
    for (bool row = found; row; row = rows.Fetch()) {
        if (rows.STATO[0] == 'N') continue;
        DocumentLayoutField field;
        field.section = rows.FORMATO[0];
        if (field.section != 'T' && field.section != 'C' && field.section != 'P') continue;
        field.number = WholeText(rows.COD_CAMPO, 0, 9999);
        field.row = WholeText(rows.RIGA, 1, MaxGrid);
        field.column = WholeText(rows.COLONNA, 1, MaxGrid);
        field.length = Whole(rows.LUNGHEZZA, 0, MaxGrid);
        field.decimals = Whole(rows.DECIMALI, 0, 9);
        field.type = rows.TIPO[0] ? rows.TIPO[0] : 'C';
        field.printWhenEmpty = rows.NULLO[0] == 'S';
        if (font == 0 && std::isfinite(rows.FONT) && rows.FONT >= 4 && rows.FONT <= 30) font = rows.FONT;
        if (form.empty()) form = Trimmed(rows.FINCATO);
        if (field.section == 'C') {
            bodyFirstRow = bodyFirstRow == 0 ? field.row : std::min(bodyFirstRow, field.row);
            bodyRows = std::max(bodyRows, Whole(rows.NUM_RIGHE, 0, MaxGrid));
        }
        fields.push_back(field);
    }
    if (font > 0) fontSize = font;
    return !fields.empty();
}

const DocumentLayoutField* DocumentLayout::ByCode(int code) const {
    if (code <= 0 || code >= 3000) return nullptr;
    const char section = code >= 2000 ? 'P' : code >= 1000 ? 'C' : 'T';
    const int number = code % 1000;
    for (const DocumentLayoutField& field : fields)
        if (field.section == section && field.number == number) return &field;
    return nullptr;
}
