#pragma once
#include <string>
#include <string_view>

// A word-processor document in RTF built from print text: one fixed-pitch font, portrait or
// landscape A4, a header of up to four lines, then the text, a page break at every form feed. The
// document declares code page 1252, so the program's bytes go in as they are (bytes above 127 as
// RTF's hexadecimal escapes).
class RtfDocument {
public:
    void SetLandscape(bool landscape) { landscape_ = landscape; }
    // Size in points (10 when not above 0).
    void SetFont(const std::string& name, int size, bool bold, bool italic);
    void SetHeader(const std::string& line1, const std::string& line2, const std::string& line3,
                   const std::string& line4);
    // Appends print text: lines ended by LF or CR LF; a form feed starts a new page (a line that
    // holds only the form feed is the page break itself).
    void AppendText(std::string_view text);
    // The whole document.
    std::string Text() const;

    // Program text as RTF text: \ { } escaped, tab as \tab, bytes above 127 as \'hh, other control
    // characters left out.
    static std::string Escape(std::string_view text);

private:
    bool landscape_ = false;
    std::string fontName_ = "Courier New";
    int fontSize_ = 10;
    bool bold_ = false;
    bool italic_ = false;
    std::string header_[4];
    std::string body_;
};
