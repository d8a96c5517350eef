#pragma once

class QVDbase;
class QVObject;

// The customisation plug-in "kormaplusdll". The program carries a built-in stand-in that answers
// as an installation without customisations: every save, deletion and menu command is accepted and
// no price, discount or commission is set. A real plug-in, the library of that name with all nine
// entries, takes the stand-in's place when Load finds it.
class CustomisationPlugin {
public:
    // Loads the library; false (and the stand-in stays) when it or one of its entries is missing.
    static bool Load();
    // Back to the stand-in.
    static void Unload();
    static bool IsLoaded();

    static bool SaveObject(void* object, int code);
    static bool DeleteObject(void* object, int code);
    static bool SetSconti(QVObject* o1, QVObject* o2, QVObject* o3, int code, double* s1, double* s2, double* s3,
                          double* s4, double* s5, double* s6, double* s7);
    static bool SetPrezzo(QVObject* o1, QVObject* o2, QVObject* o3, int code, double* price);
    static bool SetProvvigioni(QVObject* o1, QVObject* o2, QVObject* o3, int code, double* c1, double* c2);
    static void Start();
    static void Stop();
    static void Init(const char* user, const char* date, const char* companyCode, const char* companyName,
                     const char* configurationCode, const char* companyConnect, const char* commonConnect,
                     QVDbase* company, QVDbase* common);
    static bool DoMenuCommand(int commandId);
    // The financial year in use, told at every opening and change of year.
    static void SetYear(const char* year);
    // The next entry of the customisation menu: its command in id and its text (at most 127
    // characters) in text; false when there is none (the stand-in has none). A plug-in without
    // these two entries keeps the stand-in's.
    static bool GetMenuItem(int* id, char* text128);
};
