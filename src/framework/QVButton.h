#pragma once
#include "CButtonIcon.h"
#include "CPainter.h"
#include "CImage.h"
#include "QVButtonDescription.h"
#include <memory>
#include <string>

// Raised by a list's double click once it has opened something: the release that follows on a
// button then sends no command; the next press on a button clears it.
extern short DoubleClickFlag;

// The push button of every window: an image (and, in the flat look, its caption), pressed by the
// mouse or the space bar. A press first sends the field exit of the field being left (unless the
// button is one that leaves without saving), and is dropped when that field refuses its value.
class QVButton : public CButtonIcon {
public:
    static constexpr int MaxCaption = 31;

    explicit QVButton(const QVButtonDescription& description);
    // A button of the standard family: its command id is also its control id.
    QVButton(const QVButtonDescription& description, int command);
    ~QVButton() override;

    // Shows or hides the small mark in the corner; the first call turns the mark on for good.
    void SetIndicator(short state);
    bool IsIndicatorMode() const { return indicatorMode_; }
    short GetIndicator() const { return indicatorState_; }
    // Document buttons: whether the record's file found (or looked for last) is of the newer kind.
    void SetNewerKind(short newer) { newerKind_ = newer; }
    short GetNewerKind() const { return newerKind_; }
    void SetHelpText(const std::string& text) { helpText_ = text; }
    void SetHelpTopic(int topic) { helpTopic_ = topic; }
    const std::string& GetCaption() const { return caption_; }
    // The resource ids the images were asked for (after the office-suite replacement).
    int GetImageId() const { return imageId_; }
    int GetAlternateImageId() const { return alternateImageId_; }
    bool IsShownPressed() const { return shownPressed_; }
    // How often the button asked to be redrawn because its look changed.
    int GetRedrawCount() const { return redraws_; }
    // The letter of the Ctrl shortcut marked in the caption, or 0.
    static char AcceleratorOf(int command);
    // A press by the window's keyboard shortcut, for the buttons that act in their own mouse handlers
    // (Cerca, Guida, Cerca+): the view that held the focus is passed on. Sends the command.
    virtual void PressByKey(CView* focused);
    bool IsImageOnly() const { return imageOnly_; }

    void OnMouseDown(const CPoint& where, int button, bool shift, bool control) override;
    void OnMouseMove(const CPoint& where, int button, bool shift, bool control) override;
    void OnMouseUp(const CPoint& where, int button, bool shift, bool control) override;
    void OnDoubleClick(const CPoint&, int, bool, bool) override {}
    void OnKey(int key, bool shift, bool control) override;
    void OnFocusGained() override;
    void OnFocusLost() override;
    void Draw(CPainter& painter) override;

protected:
    void SetImageOnly(bool on) { imageOnly_ = on; }
    void SetShownPressed(bool on) { shownPressed_ = on; }
    void SetTracking(bool on) { tracking_ = on; }
    bool IsTrackingPress() const { return tracking_; }
    void RequestRedraw();
    void DrawClassic(CPainter& painter);
    void DrawFlat(CPainter& painter);
    void DrawImageCentred(CPainter& painter, const CImage* image, int shift);
    void DrawCaption(CPainter& painter, int indent = 0);
    void DrawImageAndCaption(CPainter& painter, const CImage* image, int shift);
    void HatchImageArea(CPainter& painter, KColor color);
    // Whether a press of this button sends the field exit of the field being left first.
    bool ExitsFieldOnPress() const;

private:
    void ApplyOfficeSuite(int& imageId, int& alternateId);
    std::string caption_;
    std::string helpText_;
    int helpTopic_ = 0;
    int imageId_ = 0;
    int alternateImageId_ = 0;
    std::unique_ptr<CImage> image_;
    std::unique_ptr<CImage> alternateImage_;
    bool shownPressed_ = false;
    bool tracking_ = false;
    bool indicatorMode_ = false;
    short indicatorState_ = 0;
    short newerKind_ = 0;
    bool clearsSuppression_ = true;
    int redraws_ = 0;
    bool imageOnly_ = false;
};
