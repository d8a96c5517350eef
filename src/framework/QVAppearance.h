#pragma once
#include <string>

// The look of the program for one terminal: colour schema, version-2 look, flat or 3-D controls,
// bold and fixed-pitch fonts, the navigator panel and the PDF viewer. Kept in a profile file
// ("<user folder><terminal name>.CFG"). One object holds the values for the whole run.
class QVAppearance {
public:
    static constexpr size_t MaxFileName = 512;

    QVAppearance();

    // The defaults: schema 5, flat, everything else off, viewer type 0.
    void Reset();
    // On: schema 0, bold and fixed on, flat off. Off: the defaults.
    void SetVersion2Schema(bool on);
    bool IsVersion2Schema() const { return version2_; }
    // Schema n when it lies in 0..5, else 5; returns n.
    int SetColorSchema(int n);
    int GetColorSchema() const { return schema_; }
    unsigned GetBackgroundColor() const;
    unsigned GetFocusColor() const;
    // 1 when fixed-pitch is on, else 8.
    int GetFontFamilyCode() const { return fixed_ ? 1 : 8; }
    // 1 when bold is on, else 8.
    int GetFontStyleCode() const { return bold_ ? 1 : 8; }
    // A name of up to 512 characters is taken; a longer one empties the name and gives false.
    bool SetFileName(const char* name, size_t length);
    const std::string& GetFileName() const { return fileName_; }
    // Reads the file: false (with the defaults) when the name is blank or the file is missing or
    // unusable.
    bool Load();
    // Writes the file: false at the first write that fails.
    bool Save() const;
    // The start-up's reading: the file, else the older per-user setting (slot 555); then the file
    // is written so that it exists from then on. Returns what Load returned.
    bool LoadAtStartUp();
    // The values of the older per-user setting: "2" the version-2 look; "1" bold (second
    // character "1"), fixed (third "1"), schema (characters 4 to 7 when not blank), flat off;
    // anything else the defaults. The navigator from the eighth character.
    void TakeOldSetting(const char* text);
    // Takes every value of the other object.
    void CopyFrom(const QVAppearance& other);
    // Whether PDFs are shown with the program's own viewer: the company's setting for viewer type
    // 0, no for 1, yes for 2.
    bool ChoosePdfViewer(bool companySetting) const;

    bool IsBold() const { return bold_; }
    bool IsFixed() const { return fixed_; }
    bool IsFlat() const { return flat_; }
    bool IsNavigatorEnabled() const { return navigator_; }
    int GetPdfViewerType() const { return viewerType_; }
    void SetBold(bool on) { bold_ = on; }
    void SetFixed(bool on) { fixed_ = on; }
    void SetFlat(bool on) { flat_ = on; }
    void SetNavigator(bool on) { navigator_ = on; }
    void SetPdfViewerType(int type) { viewerType_ = type; }

private:
    std::string Read(const char* section, const char* key, const char* fallback) const;
    bool ReadYes(const char* section, const char* key, const char* fallback) const;
    bool Write(const char* section, const char* key, const char* value) const;

    int schema_ = 5;
    bool version2_ = false;
    std::string fileName_;
    bool bold_ = false;
    bool fixed_ = false;
    bool navigator_ = false;
    bool flat_ = true;
    int viewerType_ = 0;
};

// The one appearance object of the program.
extern QVAppearance Appearance;
