#include "ArticleSearchList.h"

#include "framework/CustomisationHooks.h"
#include "vat/ExtraDescriptionLines.h"

#include <cstdio>
#include <cstring>

ArticleSearchList::ArticleSearchList(const CodeFormat& code, const Columns& columns) : code_(code), columns_(columns) {}

bool ArticleSearchList::OfferedToPlugin(int key, const char* value) {
    char offer[2048];
    std::snprintf(offer, sizeof offer, "%2d%s", key, value ? value : "");
    fromDatabase_ = true;
    if (HookSaveObject(offer, 218)) return false;
    fromDatabase_ = false;
    return true;
}

bool ArticleSearchList::PluginFetch() { return HookSaveObject(nullptr, 220); }

bool ArticleSearchList::PluginLine(char* buffer) {
    std::memset(pluginLine_, 0, sizeof pluginLine_);
    bool answer = HookSaveObject(pluginLine_, 219);
    pluginLine_[128] = '\0';
    std::snprintf(buffer, 80, "%-79.79s", pluginLine_);
    std::snprintf(buffer + 80, 80, "%s", std::strlen(pluginLine_) > 80 ? pluginLine_ + 80 : "");
    return answer;
}

bool ArticleSearchList::Line(char* buffer, int key) {
    if (!fromDatabase_) return PluginLine(buffer);
    int length = code_.Length();
    const char* code = code_.Shown(columns_.code);
    if (key == 2) {
        std::snprintf(buffer, 80, "%.*s %30.30s %18.18s", length, code, columns_.search, columns_.description);
        std::snprintf(buffer + 80, 80, "%.*s", length, code);
        return true;
    }
    if (key != 0 && key != 1) return false;
    std::snprintf(buffer + 80, 80, "%.*s", length, code);
    if (extraLine_ == 0)
        std::snprintf(buffer, 80, "%.*s %s", length, code, columns_.description);
    else
        std::snprintf(buffer, 80, "%*s%-40.40s", length + 1, "", extraLine_ == 1 ? columns_.line1 : columns_.line2);
    ++extraLine_;
    if (CountExtraDescriptionLines(columns_.shown, columns_.line1, columns_.line2) < extraLine_) {
        extraLine_ = 0;
        return true;
    }
    return false;
}
