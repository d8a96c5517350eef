#pragma once
#include <string>

// A print line or cell text of the list records, made with a printf format of the program (at most
// 511 characters; the print cuts its lines to their width).
std::string LineText(const char* format, ...) __attribute__((format(printf, 1, 2)));
