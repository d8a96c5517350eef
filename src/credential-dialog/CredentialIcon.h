#pragma once
#include "CPainter.h"
#include "CView.h"

// The 32 x 32 pictures of kmxpwd, drawn rather than loaded: the program's own (a key), and the
// marks of its error and information boxes.
class CredentialIcon : public CView {
public:
    enum class Picture { Program, Error, Information };
    static constexpr int Size = 32;

    // A picture with its top-left corner at a point of the parent.
    CredentialIcon(CView* parent, const CPoint& origin, Picture picture);
    Picture GetPicture() const { return picture_; }
    void Draw(CPainter& painter) override;

private:
    void DrawKey(CPainter& painter) const;
    void DrawMark(CPainter& painter, KColor disc, bool cross) const;
    Picture picture_;
};
