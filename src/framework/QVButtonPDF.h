#pragma once
#include "QVButton.h"
#include <array>
#include <string>

class CWindow;

// The "PDF" button of a record: its indicator tells whether the record's PDF exists in the
// documents folder, a press shows it, and the import dialog copies a PDF chosen on disk under the
// record's name. In collect mode it gathers up to 1000 chosen files for a window that attaches
// several documents at once. Removing the record's PDF asks first.
class QVButtonPDF : public QVButton {
public:
    static constexpr int Command = 20041;
    static constexpr int MaxEntries = 1000;
    static constexpr int Copied = -1000;
    static constexpr int Cancelled = -999;
    static constexpr int CollectAnew = -8000;
    static constexpr int Nothing = -1;

    QVButtonPDF(CView* parent, const CRect& rect, bool alternateImage = false);

    // A blank folder means the company's document folder.
    int SetFolder(const std::string& folder);
    void SetImportOwner(CWindow* owner) { importOwner_ = owner; }
    void SetPdfExtension(bool pdf) { pdfExtension_ = pdf; }
    // The record's file: folder, separator, key and ".PDF" (or ".DCX").
    std::string RecordPath(const std::string& key) const;
    bool HasPdf(const std::string& key) const;
    // Shows the record's PDF with the desktop's viewer.
    void LeggiPDF(const std::string& key);
    // Runs the import dialog (or, in collect mode with index -8000, begins the list with the text);
    // see the result constants and the entry index.
    int AcquirePdf(bool collect, const std::string& text, int index);
    void ShowEntry(int n);
    bool StoreEntry(int n, const std::string& key);
    void ResetEntries();
    int GetEntryCount() const { return count_; }
    const std::string& GetEntry(int n) const { return entries_[static_cast<size_t>(n)]; }

    // Written by the import dialog.
    std::string& ChosenFile() { return chosen_; }
    void RequestDelete() { deleteRequested_ = true; }
    void RequestCancel() { cancelled_ = true; }

    short rightButtonClick = 0;
    short leftButtonClick = 0;

    void OnMouseDown(const CPoint& where, int button, bool shift, bool control) override;
    void OnDoubleClick(const CPoint& where, int button, bool shift, bool control) override;
    void OnMouseUp(const CPoint& where, int button, bool shift, bool control) override;

private:
    int NextFreeEntry() const;
    int DeleteRequested(bool collect, const std::string& key, int index);

    std::array<std::string, MaxEntries> entries_;
    int count_ = 0;
    int requested_ = -1;
    CWindow* importOwner_ = nullptr;
    std::string chosen_;
    std::string folder_;
    bool pdfExtension_ = true;
    bool deleteRequested_ = false;
    bool cancelled_ = false;
};
