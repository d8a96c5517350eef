#include "ServiceMessages.h"

#include "ErrorSink.h"

#include <cstring>

int ServiceMessages::Show(const std::string& caption, const std::string& text) {
    ErrorSink::Post(caption, text);
    return 1;
}

std::string ServiceMessages::SystemErrorText(int error) {
    char buffer[256];
    const char* text = strerror_r(error, buffer, sizeof buffer);
    return text ? std::string(text) : std::string();
}
