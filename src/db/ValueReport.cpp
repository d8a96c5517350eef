#include "ValueReport.h"

#include "ErrorSink.h"
#include "MessageCatalogue.h"
#include "platform/PrintfFormat.h"

#include <string>

void ValueReport::Post(Message message, const char* table, const char* column) {
    std::string where = table ? table : "";
    std::string text = GetMessageText(message);
    if (column) {
        if (text.empty()) text = "%s.%s";
        ErrorSink::Post(PrintfFormat::Format(text.c_str(), where, std::string(column)));
        return;
    }
    if (text.empty()) text = "%s";
    ErrorSink::Post(PrintfFormat::Format(text.c_str(), where));
}

void ValueReport::Post(Message message) {
    std::string text = GetMessageText(message);
    ErrorSink::Post(text.empty() ? std::to_string(static_cast<int>(message)) : text);
}

void ValueReport::PostCounter(const char* table, long code) {
    std::string text = GetMessageText(CounterNotANumber);
    if (text.empty()) text = "%s %ld";
    ErrorSink::Post(PrintfFormat::Format(text.c_str(), std::string(table ? table : ""), code));
}
