#pragma once
#include "QVWLinesBox.h"

#include <string>
#include <vector>

// The about box of menu command 1003: the product's image of the colour schema, three lines naming
// the product, its maker and its release, an extract of the terms of use and the button "Ok". A
// line passed as null is left out and leaves its place empty.
class QVWAbout : public QVWLinesBox {
public:
    static constexpr int FirstImage = 7202;
    static constexpr int TermsFirstMessage = 64610;
    static constexpr int TermsLines = 26;

    QVWAbout(CWindow* parent, const char* line1, const char* line2, const char* line3, const char* title);
    void Draw(CPainter& painter) override;
    int ImageId() const { return image_; }
    // The terms-of-use extract, one catalogue message a line.
    static std::vector<std::string> Terms();

private:
    int image_ = FirstImage;
};
