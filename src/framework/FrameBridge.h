#pragma once

class QVDbase;
class QVObject;

// The optional framework library KMXFRAME, loaded by name at start-up. Every caller tests
// FrameLoaded before it calls a forwarding function (only FrameExit, FrameDisconnect and
// FrameSetColorSchema test it themselves; the others do nothing and let the operation through
// when the library is not there). A missing library or required entry, or a failing
// initialisation, leaves the library off without a message.

extern unsigned char FrameLoaded;
// The library's version text, filled when it is loaded.
extern char FrameVersion[32];

using FrameGetFieldFcn = bool (*)(QVObject* object, const char* column, char* value);
using FrameSetFieldFcn = bool (*)(QVObject* object, const char* column, const char* value);
using FrameCallKMXFcn = int (*)(long action, char* p1, char* p2, char* p3, char* p4, char* p5);
using FramePrintLockFcn = bool (*)(const char* text1, const char* text2);

// The table layer's GetFieldValue in the form the library takes (FrameSetGetFieldFcn): the text of
// a column of the first table, by name, into the library's output, which holds the value.
// SetFieldValue has that form already (FrameSetSetFieldFcn).
bool FrameGetFieldValue(QVObject* object, const char* column, char* value);

// Loads and initialises the library; true only when everything succeeded.
bool FrameLoad(void* mainWindow);
int FrameExit();
int FrameDisconnect();
int FrameSetColorSchema(int schema, int bold, int fixed);

void FrameSetDate(const char* date);
void FrameSetTerminalName(const char* name);
bool FrameComuniConnect(const char* connectString);
bool FrameDittaConnect(const char* connectString);
void FrameSetDittaData(const char* companyCode, const char* companyName);
void FrameSetUser(const char* userCode);
void FrameSetEsercizio(const char* yearCode);
void FrameSetEsercizioFlag(int qvf3, int qvf4, int qvf1, int qvf2);
bool FrameDoMenuCommand(int commandId);
void FrameSetGetFieldFcn(FrameGetFieldFcn fcn);
void FrameSetSetFieldFcn(FrameSetFieldFcn fcn);
void FrameSetPrintFlag(short setting1, short setting2, unsigned char printSwitch);
void FrameSetVersion(const char* version);
bool FrameSaveObject(void* object, int code);
bool FrameDeleteObject(void* object, int code);
bool FrameSetSconti(QVObject* o1, QVObject* o2, QVObject* o3, int code, double* s1, double* s2, double* s3,
                    double* s4, double* s5, double* s6, double* s7);
bool FrameSetPrezzo(QVObject* o1, QVObject* o2, QVObject* o3, int code, double* price);
bool FrameSetProvvigioni(QVObject* o1, QVObject* o2, QVObject* o3, int code, double* c1, double* c2);
int FrameCountWindows();
void FrameCloseAll();
void FrameSetCallKMX(FrameCallKMXFcn fcn);
void FrameInitKMXServ(QVDbase* common, QVDbase* company);
void FrameSetApplicationName(const char* name);
void FrameUnlockPrn(const char* text1, const char* text2);
void FrameSetLockPrn(FramePrintLockFcn fcn);
void FrameSetArchiviaPrn(FramePrintLockFcn fcn);
