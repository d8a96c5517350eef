#pragma once
#include "framework/QVWindow.h"

#include <array>
#include <string>

class QVButton;
class QVCheckBox;
class QVListButton;
class QVRadioButton;

// The user's own preferences: font size, display variant, navigator panel, lookup buttons and the
// search defaults (page 0), the colour schema and fonts of the appearance file (page 1), the
// window size and the PDF viewer (page 2). It reads the per-user settings file and the appearance
// file when it opens; Salva writes both at once and closes, unless a write failed: that is said
// and the window stays open, so that nothing is taken for saved that is not.
class QVWUserSettings : public QVWindow {
public:
    static constexpr int SmallId = 11000, NormalId = 11001, LargeId = 11002;
    static constexpr int Variant0Id = 11100, Variant1Id = 11101;
    static constexpr int SchemaId = 11200, Version2Id = 11250, FlatId = 11251;
    static constexpr int OwnSizeId = 10200, MediumSizeId = 10210, LargeSizeId = 10220;
    static constexpr int SchemaButtons = 5;
    static constexpr unsigned short WriteFailed = 65302;

    // flags: the window flag byte the dispatcher hands to every window; navigatorLoaded: whether the
    // navigator panel library is loaded (its check box is disabled otherwise).
    QVWUserSettings(unsigned char flags, bool navigatorLoaded);

    void DoCommand(int id, long argument) override;
    void ResetForm() override;

    unsigned char Flags() const { return flags_; }
    QVRadioButton* FontButton(int i) const { return font_[i]; }
    QVRadioButton* VariantButton(int i) const { return variant_[i]; }
    QVRadioButton* SchemaButton(int i) const { return schema_[i]; }
    QVRadioButton* SizeButton(int i) const { return size_[i]; }
    QVCheckBox* NavigatorBox() const { return navigator_; }
    QVCheckBox* LookupBox() const { return lookup_; }
    QVCheckBox* SearchOptionBox() const { return searchOption_; }
    QVCheckBox* FlatBox() const { return flat_; }
    QVCheckBox* BoldBox() const { return bold_; }
    QVCheckBox* FixedBox() const { return fixed_; }
    QVCheckBox* Version2Box() const { return version2_; }
    QVCheckBox* KeepSizeBox() const { return keepSize_; }
    QVListButton* SearchModeList() const { return searchMode_; }
    QVListButton* PdfViewerList() const { return pdfViewer_; }

private:
    void BuildGeneralPage(bool navigatorLoaded);
    void BuildAppearancePage();
    void BuildWindowPage(int storedSchema);
    template <size_t N>
    static void Choose(const std::array<QVRadioButton*, N>& group, int chosen);
    template <size_t N>
    static int Chosen(const std::array<QVRadioButton*, N>& group);
    void Version2Changed();
    void FlatChanged();
    bool SaveAppearance();
    std::string WindowSizeText() const;
    void TakeWindowSizeNow(const std::string& text);
    void Save();

    unsigned char flags_;
    std::array<QVRadioButton*, 3> font_{};
    std::array<QVRadioButton*, 2> variant_{};
    std::array<QVRadioButton*, SchemaButtons> schema_{};
    std::array<QVRadioButton*, 3> size_{};
    QVCheckBox* navigator_ = nullptr;
    QVCheckBox* lookup_ = nullptr;
    QVCheckBox* searchOption_ = nullptr;
    QVCheckBox* flat_ = nullptr;
    QVCheckBox* bold_ = nullptr;
    QVCheckBox* fixed_ = nullptr;
    QVCheckBox* version2_ = nullptr;
    QVCheckBox* keepSize_ = nullptr;
    QVListButton* searchMode_ = nullptr;
    QVListButton* pdfViewer_ = nullptr;
};
