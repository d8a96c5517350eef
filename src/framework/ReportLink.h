#pragma once

// The report link: renders a graphical report or document dataset with a command code (100 list
// preview, 110 list one-shot report, 150 list print, 160 list print with the printer dialog, 120
// document preview, 170 document print, 180 document print with the printer dialog, 140 document
// PDF for fax or e-mail). The report renderer installs itself here; until then the link answers
// that it is not present.
class ReportLink {
public:
    static constexpr int NotPresent = -1000;
    using Execute = int (*)(int command, const char* path, void* window);

    // 0 when the report was rendered; NotPresent without a renderer; any other value a failure.
    static int Run(int command, const char* path, void* window);
    static bool IsPresent();
    // Installs the renderer (null removes it).
    static void Install(Execute execute);
};
