#include "ErrorSink.h"

#include <cstdio>

namespace {
ErrorSink::Handler& CurrentHandler() {
    static ErrorSink::Handler handler;
    return handler;
}
}

void ErrorSink::Post(const std::string& text) {
    if (CurrentHandler()) {
        CurrentHandler()(text);
        return;
    }
    std::fprintf(stderr, "%s\n", text.c_str());
}

ErrorSink::Handler ErrorSink::SetHandler(Handler handler) {
    Handler previous = std::move(CurrentHandler());
    CurrentHandler() = std::move(handler);
    return previous;
}
