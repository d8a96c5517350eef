#pragma once

class QVObject;

// The optional logging library KORPPLOG, loaded by name at start-up. It hears of the program's
// start and end, the company opened, every menu command, every record hook and free-text events.
// While it is not loaded every call does nothing.

extern unsigned char LogLoaded;

bool LogLoad();
bool LogUnload();
// The connect strings are passed with their password values masked.
void LogCompanyOpened(const char* user, const char* date, const char* companyCode, const char* companyName,
                      const char* configurationCode, const char* companyConnect, const char* commonConnect);
void LogMenuCommand(int commandId);
void LogSaveObject(void* object, int code);
void LogDeleteObject(void* object, int code);
void LogSetSconti(QVObject* o1, QVObject* o2, QVObject* o3, int code, double* s1, double* s2, double* s3,
                  double* s4, double* s5, double* s6, double* s7);
void LogSetPrezzo(QVObject* o1, QVObject* o2, QVObject* o3, int code, double* price);
void LogSetProvvigioni(QVObject* o1, QVObject* o2, QVObject* o3, int code, double* c1, double* c2);
// 0 when the library is not loaded, else its answer.
int LogEvent(const char* text, int code);
