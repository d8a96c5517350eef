#pragma once
#include "ReportLink.h"

// The entries of the report link as the print job, the start-up, the scheduler and the shell call
// them. Each forwards to the renderer installed in ReportLink.
int KORMARPTLNKStart(int electronicInvoices);
int KORMARPTLNKSetCallbackFunction(ReportLink::Callback callback);
int KORMARPTLNKInitialize(int code, const char* text);
int KORMARPTLNKExecute(int command, const char* text, void* window);
int KORMARPTLNKCountWindows();
int KORMARPTLNKCloseAllWindows();
int KORMARPTLNKStop();
