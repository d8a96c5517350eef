#include "ErrorSink.h"

#include <cstdio>

namespace {
ErrorSink::Handler& CurrentHandler() {
    static ErrorSink::Handler handler;
    return handler;
}
}

void ErrorSink::Post(const std::string& text) { Post(std::string(), text); }

void ErrorSink::Post(const std::string& caption, const std::string& text) {
    if (CurrentHandler()) {
        CurrentHandler()(caption, text);
        return;
    }
    if (caption.empty())
        std::fprintf(stderr, "%s\n", text.c_str());
    else
        std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
}

ErrorSink::Handler ErrorSink::SetHandler(Handler handler) {
    Handler previous = std::move(CurrentHandler());
    CurrentHandler() = std::move(handler);
    return previous;
}

ErrorSink::Handler ErrorSink::SetHandler(TextHandler handler) {
    if (!handler) return SetHandler(Handler());
    return SetHandler(Handler([text = std::move(handler)](const std::string&, const std::string& shown) { text(shown); }));
}

ErrorSink::Handler ErrorSink::SetHandler(std::nullptr_t) { return SetHandler(Handler()); }
