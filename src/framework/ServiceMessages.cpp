#include "ServiceMessages.h"

#include <cstdio>
#include <cstring>

namespace {
ServiceMessages::Sink sink = nullptr;
}

void ServiceMessages::SetSink(Sink newSink) {
    sink = newSink;
}

int ServiceMessages::Show(const std::string& caption, const std::string& text, Icon icon) {
    if (sink) return sink(caption.c_str(), text.c_str(), icon);
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
    return 1;
}

std::string ServiceMessages::SystemErrorText(int error) {
    char buffer[256];
    const char* text = strerror_r(error, buffer, sizeof buffer);
    return text ? std::string(text) : std::string();
}
