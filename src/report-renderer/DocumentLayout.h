#pragma once
#include <string>
#include <vector>

class QVDbase;

// The graphical layout of a document as the renderer places it: the fields of its rows in the
// table DISDOCGR with their section, line and column on a character grid, the grid's font size,
// the body's first line and lines a page, and the pre-printed form drawn under every page.
struct DocumentLayoutField {
    char section = 'T';  // 'T' Testata, 'C' Corpo, 'P' Piede
    int number = 0;
    int row = 1;          // RIGA, from 1
    int column = 1;       // COLONNA, from 1
    int length = 0;       // LUNGHEZZA, characters; 0: as long as the value
    int decimals = -1;    // DECIMALI of a number field
    char type = 'C';      // 'C', 'D', 'N', 'O'
    bool printWhenEmpty = false;
};

class DocumentLayout {
public:
    static constexpr double DefaultFontSize = 10;

    // The active rows of the layout of that kind and number; false when it has none or they cannot
    // be read.
    bool Load(QVDbase* connection, char kind, int number);

    std::vector<DocumentLayoutField> fields;
    double fontSize = DefaultFontSize;
    std::string form;    // FINCATO: the form file drawn under every page; empty: none
    int bodyFirstRow = 0; // the first Corpo line; 0 when the layout has no body
    int bodyRows = 0;     // Corpo lines a page

    // The field of a dataset column's code (Testata n, Corpo 1000 + n, Piede 2000 + n), or null.
    const DocumentLayoutField* ByCode(int code) const;
};
