#pragma once

class QVDbase;
class QVObject;

// The one gateway through which every save, deletion, price, discount and commission point of the
// programs offers its record to the customisation: the offer is logged, then answered by the
// framework library when it is loaded, else by the customisation plug-in.
//
// HookSaveObject and HookDeleteObject: false vetoes what the code announced. HookSetSconti,
// HookSetPrezzo and HookSetProvvigioni: true means the values behind the pointers were set.
// Code 405 passes the message catalogue's text buffer in place of the object.

bool HookSaveObject(void* object, int code);
bool HookDeleteObject(void* object, int code);
bool HookSetSconti(QVObject* o1, QVObject* o2, QVObject* o3, int code, double* s1, double* s2, double* s3,
                   double* s4, double* s5, double* s6, double* s7);
bool HookSetPrezzo(QVObject* o1, QVObject* o2, QVObject* o3, int code, double* price);
bool HookSetProvvigioni(QVObject* o1, QVObject* o2, QVObject* o3, int code, double* c1, double* c2);

// The plug-in's life: launch (loads the logging library and the plug-in, and offers the catalogue's
// texts to the save hook), shut-down, company opened and menu command (false swallows it).
void HookLaunch();
void HookStop();
void HookInit(const char* user, const char* date, const char* companyCode, const char* companyName,
              const char* configurationCode, const char* companyConnect, const char* commonConnect,
              QVDbase* company, QVDbase* common);
bool HookMenuCommand(int commandId);

// What the save hook needs of the print job, which the print engine installs: whether a document is
// being printed for fax or mail sending, the direct-output mode of the current print, and the
// report-data collector of documents. Unset members count as "not sending", mode 0, no collector.
struct HookPrintLink {
    bool (*sendingOutput)() = nullptr;
    short (*directOutputMode)() = nullptr;
    void (*collect)(void* object, int code) = nullptr;
};
void SetHookPrintLink(const HookPrintLink& link);
