#pragma once
#include "CButtonIcon.h"
#include "CImage.h"
#include <memory>
#include <string>

// A two-state control drawn as a small image with its caption beside it. A left click or the space
// bar flips the value, tells the window (its id, 0) and marks the form modified; SetValue does
// neither. Radio buttons are not grouped here: the window switches the others off.
class QVToggleButton : public CButtonIcon {
public:
    QVToggleButton(CView* parent, const CRect& frame, const std::string& caption, short value, int offImageId, int onImageId);

    short GetValue() const { return value_; }
    void SetValue(short value);
    int SetHelpText(const std::string& text);
    void SetHelpTopic(int topic) { helpTopic_ = topic; }
    const std::string& GetCaption() const { return caption_; }
    int GetOffImageId() const { return offImageId_; }
    int GetOnImageId() const { return onImageId_; }

    void OnMouseDown(const CPoint& where, int button, bool shift, bool control) override;
    void OnMouseUp(const CPoint& where, int button, bool shift, bool control) override;
    void OnDoubleClick(const CPoint&, int, bool, bool) override {}
    void OnKey(int key, bool shift, bool control) override;
    void OnFocusGained() override;
    void OnFocusLost() override;
    void Hide() override;
    void Draw(CPainter& painter) override;

private:
    void Flip();
    std::string caption_;
    std::string helpText_;
    int helpTopic_ = 0;
    short value_;
    int offImageId_;
    int onImageId_;
    std::unique_ptr<CImage> offImage_;
    std::unique_ptr<CImage> onImage_;
};
