#pragma once
#include "db/CodeFormat.h"

#include <cstddef>

// The search list of an article record, shared by the article classes: the protocol by which the
// customisation plug-in may supply the list (save-hook events 218, 219 and 220), and the list lines
// of an article with its additional description lines (one call per line; false while more lines
// of the same article follow).
class ArticleSearchList {
public:
    // The article's buffers that the lines show.
    struct Columns {
        const char* code;         // CODICE in its stored form
        const char* description;  // DESCRIZION
        const char* search;       // CODICERICE
        const char* line1;        // DESCRART01
        const char* line2;        // DESCRART02
        const char* shown;        // the description in use (DESCRIZION or DESARCOMPL)
    };

    ArticleSearchList(const CodeFormat& code, const Columns& columns);

    // Offers a browse to the plug-in: true when the plug-in supplies its rows.
    bool OfferedToPlugin(int key, const char* value);
    bool FromDatabase() const { return fromDatabase_; }
    // The plug-in's next row: true while it has one.
    bool PluginFetch();
    // The list line of the current row (from position 0) and the code handed back (from 80).
    bool Line(char* buffer, int key);
    void Reset() { extraLine_ = 0; }
    void ClearPluginLine() { pluginLine_[0] = '\0'; }

private:
    bool PluginLine(char* buffer);

    const CodeFormat& code_;
    Columns columns_;
    bool fromDatabase_ = true;
    int extraLine_ = 0;
    char pluginLine_[400] = "";
};
