#pragma once
// The report link's PDF rendering as far as the scheduler relies on it: a PDF beside the dataset.
#include <fstream>
#include <string>

inline int RenderPdfStandIn(int command, const char* path, void*)
{
    if (command != 190)
        return 1;
    std::string pdf(path);
    pdf.replace(pdf.size() - 3, 3, "PDF");
    std::ofstream(pdf) << "%PDF-1.4 " << path;
    return 0;
}
