#pragma once

// The report link: renders a graphical report or document dataset with a command code (100 list
// preview, 110 list one-shot report, 150 list print, 160 list print with the printer dialog, 120
// document preview, 170 document print, 180 document print with the printer dialog, 140 document
// PDF for fax or e-mail, 190 dataset PDF). The report renderer installs itself here; until then the
// link answers that it is not present.
class ReportLink {
public:
    static constexpr int NotPresent = -1000;
    using Execute = int (*)(int command, const char* path, void* window);
    using Callback = long (*)(long code, const char* text);

    // What a renderer offers besides Execute; an entry left null answers NotPresent.
    struct Entries {
        Execute execute = nullptr;
        int (*initialize)(int code, const char* text) = nullptr;
        int (*countWindows)() = nullptr;
        int (*closeAllWindows)() = nullptr;
    };

    // 0 when the report was rendered; NotPresent without a renderer; any other value a failure.
    static int Run(int command, const char* path, void* window);
    static int Initialize(int code, const char* text);
    // The renderer's open windows; 0 without a renderer.
    static int CountWindows();
    static int CloseAllWindows();
    static bool IsPresent();
    // The user-report commands (400 to 500: design, print, exists, delete) go to the user-report
    // component when one is installed (null removes it); the renderer answers the others.
    static void InstallUserReports(Execute execute);
    static bool IsUserReportCommand(int command);
    // Installs the renderer (null removes it).
    static void Install(Execute execute);
    static void Install(const Entries& entries);

    // The program's callback, kept for the renderer (it calls nothing back yet).
    static void SetCallback(Callback callback);
    static Callback GetCallback();
};
